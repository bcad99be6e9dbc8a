#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BlendMode.h"

#include <QTransform>

#include <optional>

namespace brimlux::inline platform {

/// How one bitmap is drawn onto another.
struct DrawOptions {
    /// From the source's pixels to the target's.
    QTransform transform{};
    /// Replaces the source's red, green and blue and keeps its alpha.
    std::optional<Rgb> tint{};
    /// Multiplies the source's alpha. It may exceed 1; the product stops at opaque.
    double alpha = 1;
    BlendMode blendMode = BlendMode::Normal;
    /// Interpolates when enlarging and averages the area when shrinking; otherwise takes the nearest pixel.
    bool smooth = true;
};

/// Draws `source` over `target`; they may be one bitmap. A source whose edges stay level and upright covers
/// the pixels whose centres it contains, without a soft rim. Erasing an opaque target darkens it to black.
void draw(Bitmap& target, const Bitmap& source, const DrawOptions& options = {});

/// Replaces pixels of `target`, alpha included, with those of `source`, whose top-left corner goes to `at`.
void copyPixels(Bitmap& target, const Bitmap& source, QPoint at = {});

/// Makes each pixel target x (1 - a) + source x a, where a is the opacity of `mask` there. The three bitmaps
/// share their top-left corner; what `source` or `mask` does not reach stays as it is.
void copyThroughMask(Bitmap& target, const Bitmap& source, const Bitmap& mask);

/// Gives `color` to the pixel at `start` and to every pixel of the same colour that joins it side by side.
void floodFill(Bitmap& target, QPoint start, Argb color);

}
