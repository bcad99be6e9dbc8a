#pragma once

#include "platform/graphics/Color.h"

#include <QImage>
#include <QLineF>

namespace brimlux::inline platform::kernels {

/// A straight line with round ends, in pixels.
struct Segment {
    QLineF line;
    /// At least 1.
    double width;
    Rgb color;
    /// From 0 to 1.
    double alpha;
};

/// Draws the segment, anti-aliased, over 32-bit premultiplied pixels. A sketch is made of these by the
/// hundred thousand, and stroking each as a path takes many times as long.
void drawSegment(QImage& image, const Segment& segment);

}
