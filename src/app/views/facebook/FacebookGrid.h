#pragma once

#include "app/views/facebook/FacebookTiles.h"
#include "platform/core/Tween.h"

namespace brimlux::inline lib {
class MaskedTouchScroller;
class TileGridLayer;
}

namespace brimlux::app {

/// One page of the photo browser: square tiles in rows that scroll up and down, where a tap in a gap or a
/// margin takes the nearest tile. It slides in and out.
class FacebookGrid final : public SizableView {
public:
    /// Replaces the tiles with one for each record. They appear one after another.
    template <std::derived_from<FacebookTile> Tile, class Record>
    void fill(const std::vector<Record>& records) {
        clear();
        for (const Record& record : records)
            addTile(make<Tile>(record, delayOfNextTile()));
        updateLayout();
    }
    void clear();

    void slideIn();
    /// The grid takes no more touches from the start of the slide.
    void slideOut();

    /// Takes effect at the next layout.
    void setTileSide(int side) { tileSide_ = std::max(side, 1); }
    /// Above the first row and below the last, inside the scrolled area. Takes effect at the next layout.
    void setMargin(double margin) { margin_ = margin; }
    void updateLayout() override;

    /// Carries the tile's id. The click that ends a drag is not reported.
    Signal<const QString&> tileClicked;

private:
    void build() override;
    [[nodiscard]] Duration delayOfNextTile() const;
    void addTile(const Ref<FacebookTile>& tile);

    Ref<Container> page_;
    Ref<MaskedTouchScroller> scroller_;
    Ref<TileGridLayer> rows_;
    /// Measures the rows as they will be once every tile has risen.
    Ref<Node> extent_;
    std::vector<Ref<FacebookTile>> tiles_;
    int tileSide_ = 1;
    double margin_ = 0;
    ScopedTween slide_;
};

}
