#pragma once

#include "platform/graphics/Color.h"

#include <QPointF>

namespace brimlux::app {

/// The values that an editor remembers from one use to the next.
struct EditorState {
    double value1 = 0;
    double value2 = 0;
    QPointF pt1{};
    QPointF pt2{};
    Rgb color1 = BLACK;
    Rgb color2 = BLACK;
};

}
