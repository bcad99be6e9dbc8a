/*
 * Swaps a piece of art for a bitmap of it when the sprite is built.
 */
#include "lib/display/CachedSprite.h"

#include "platform/display/BitmapNode.h"
#include "platform/display/Rendering.h"

namespace brimlux::inline lib {

void CachedSprite::build() {
    // Moving it out gives up the sprite's hold on the art on either way out of here.
    const Ref<Node> target = std::move(target_);
    if (!target || target->bounds().isEmpty())
        return;

    // Leaves room for the smoothing of the art's edges.
    constexpr QMarginsF MARGIN(1, 1, 1, 1);
    const QRectF area = target->bounds() + MARGIN;
    const Ref<Bitmap> pixels = Bitmap::create(
        {static_cast<int>(area.width() * rasterScale_), static_cast<int>(area.height() * rasterScale_)});
    // Art that starts at (10, 5) has its area start at (9, 4), which is moved to the bitmap's
    // corner before scaling.
    drawNode(*pixels, *target,
             QTransform::fromScale(rasterScale_, rasterScale_).translate(-area.x(), -area.y()));
    add<BitmapNode>(pixels)->setScale(1 / rasterScale_);
}

}
