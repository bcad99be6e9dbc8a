/*
 * Redirects a touch that met only the backing to the tile of the nearest cell, by moving the point
 * into that cell and testing the tile again.
 */
#include "lib/components/scrolling/TileGridLayer.h"

#include <algorithm>

namespace brimlux::inline lib {

Node* TileGridLayer::hitContent(QPointF point) {
    Node* hit = Container::hitContent(point);
    if (!hit || children().empty() || hit != children().front().get())
        return hit;
    const std::optional<int> index = cells_.tileAt(point - origin_);
    // Tile `index` is child `index + 1`, since the backing is child 0. A cell without a tile
    // leaves the touch with the backing.
    if (!index || *index + 1 >= numChildren() || cells_.isPastTheEnd(point - origin_))
        return hit;

    // The point moves into the tile's cell, where the tile takes it as its own.
    Node& tile = *children()[*index + 1];
    const QRectF cell = cells_.place(*index).translated(origin_);
    // A cell spanning 100 to 150 turns x = 155 into 149, since its right edge already lies outside
    // it.
    const QPointF inside(std::clamp(point.x(), cell.left(), cell.right() - 1),
                         std::clamp(point.y(), cell.top(), cell.bottom() - 1));
    bool isInvertible = false;
    const QTransform toTile = tile.transform().inverted(&isInvertible);
    Node* tileHit = isInvertible ? tile.hitTest(toTile.map(inside)) : nullptr;
    return tileHit ? tileHit : hit;
}

}
