/*
 * Draws a node into a bitmap through a short-lived picture `Renderer`, limited to the pixels that
 * the node can reach.
 */
#include "platform/display/Rendering.h"

#include "platform/display/Renderer.h"
#include "platform/graphics/Bitmap.h"

namespace brimlux::inline platform {

void drawNode(Bitmap& target, const Node& node, const QTransform& transform) {
    const QRectF reach = transform.mapRect(node.paintBounds()).adjusted(-1, -1, 1, 1) & QRectF(target.rect());
    Renderer(target, reach.toAlignedRect(), Renderer::Purpose::Picture).drawContent(node, transform);
}

Ref<Bitmap> rasterize(const Node& node, QSize size) {
    Ref<Bitmap> bitmap = Bitmap::create(size);
    // Empty bounds would divide by zero, so the bitmap stays transparent. Bounds 50 wide from x =
    // -5 fill 100 pixels at scale 2, with -5 landing on 0.
    if (const QRectF bounds = node.bounds(); !bounds.isEmpty()) {
        drawNode(*bitmap, node,
                 QTransform::fromScale(bitmap->width() / bounds.width(), bitmap->height() / bounds.height())
                     .translate(-bounds.x(), -bounds.y()));
    }
    return bitmap;
}

}
