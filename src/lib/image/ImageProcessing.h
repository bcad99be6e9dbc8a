#pragma once

#include "platform/graphics/Bitmap.h"

#include <QPointF>

namespace brimlux::inline lib {

/// The pixel operations that the filters and the tools share. Strengths run from 0 to 1. Where there is a
/// target and a source, the target is overwritten, and the two may be one bitmap.
class ImageProcessing {
public:
    static void highContrast(Bitmap& target, const Bitmap& source, double strength = 0.5);
    /// The strength sets the contrast of the greys; 0.5 keeps it.
    static void blackAndWhite(Bitmap& target, const Bitmap& source, double strength = 0.5);
    /// The strength is how much colour is left: none at 0, half at 1.
    static void lowSaturation(Bitmap& target, const Bitmap& source, double strength = 0.5);
    static void highSaturation(Bitmap& target, const Bitmap& source, double strength = 0.5);

    /// A pop raises the contrast of one or two channels.
    static void popRed(Bitmap& target, const Bitmap& source, double strength = 0.5);
    static void popGreen(Bitmap& target, const Bitmap& source, double strength = 0.5);
    static void popBlue(Bitmap& target, const Bitmap& source, double strength = 0.5);
    static void popYellow(Bitmap& target, const Bitmap& source, double strength = 0.5);
    static void popPurple(Bitmap& target, const Bitmap& source, double strength = 0.5);

    /// A grey of `contrast` times the sum of the channels, warmed by `tone` levels of red and `offset` of
    /// green.
    static void sepia(Bitmap& target, int tone, double contrast = 0.33, double offset = 20);
    /// Faded colours under film grain and a vignette. `noise` may exceed 1.
    static void vintage(Bitmap& target, double age = 0.15, double vignette = 0.25, double noise = 0.45);

    /// Lays a colour over the whole picture.
    static void wash(Bitmap& target, Rgb color, double opacity);

    /// These four leave every pixel opaque.
    static void emboss(Bitmap& target);
    static void invert(Bitmap& target);
    static void autoBrightness(Bitmap& target);
    static void autoContrast(Bitmap& target);

    /// Covers a disc with a soft patch of its own average colour. `position` is the top-left corner of the
    /// disc's bounding square. A radius below 1, or a disc off the picture, changes nothing. The very centre
    /// is left out of the average; `magnification` widens it, to repeat a fix on a larger copy of the
    /// picture.
    static void fixBlemish(Bitmap& picture, QPointF position, int radius, double strength = 0.5,
                           double magnification = 1);

    /// `vertical` swaps top and bottom, `horizontal` left and right.
    static void flipBitmap(Bitmap& target, bool vertical = true, bool horizontal = true);
    /// A new bitmap, turned clockwise by `rotateCount` quarter turns. A negative count is no turn.
    [[nodiscard]] static Ref<Bitmap> rotateBy90(int rotateCount, const Bitmap& source);
    /// The bitmap itself if neither side exceeds `maxSize`; otherwise a shrunken copy on white.
    [[nodiscard]] static Ref<Bitmap> capSize(const Ref<Bitmap>& bitmap, int maxSize);
};

}
