#pragma once

#include "lib/view/GridCells.h"
#include "platform/display/Container.h"

namespace brimlux::inline lib {

/// The content of a scrolling grid: its first child is a backing that takes touches wherever the grid
/// shows, and the others are the tiles, in the order of their cells. A touch that meets the backing alone,
/// in a gap or a margin, goes to the tile whose cell it lies nearest; past the end of the last row it stays
/// with the backing, and can only scroll.
class TileGridLayer final : public Container {
public:
    /// Where the first cell lies in the layer, and how the cells are laid out. The owner places the tiles.
    void setCells(QPointF origin, const GridCells& cells) {
        origin_ = origin;
        cells_ = cells;
    }

protected:
    [[nodiscard]] Node* hitContent(QPointF point) override;

private:
    QPointF origin_;
    GridCells cells_;
};

}
