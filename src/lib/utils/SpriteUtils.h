#pragma once

#include "platform/display/Container.h"
#include "platform/graphics/Bitmap.h"

namespace brimlux::inline lib {

/// Turns nodes into bitmaps, and makes plain rectangles.
class SpriteUtils {
public:
    /// A transparent bitmap of the node's own bounds, `scale` pixels to its unit. The node is left at the
    /// scale of 1 that it is drawn at.
    [[nodiscard]] static Ref<Bitmap> draw(Node& target, double scale = 1);

    /// A filled rectangle. It takes touches even at alpha 0.
    [[nodiscard]] static Ref<Container> getUnderlay(Rgb color = BLACK, double alpha = 0.5, double width = 10,
                                                    double height = 10);
};

}
