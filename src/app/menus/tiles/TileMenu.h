#pragma once

#include "lib/components/scrolling/PendingTap.h"
#include "lib/events/ChangeEvent.h"
#include "lib/view/SizableView.h"

namespace brimlux::inline platform {
class Bitmap;
}

namespace brimlux::inline lib {
class BaseButton;
class MaskedTouchScroller;
}

namespace brimlux::assets {
struct Skin;
}

namespace brimlux::app {

class TileMenuBackground;

/// The base of every strip and grid of tiles. The tiles scroll by touch, and a tap that no drag interrupted
/// is reported by the tile's text.
class TileMenu : public SizableView {
public:
    /// Whether the edit screen gives the menu all the height above its bar, rather than a strip.
    [[nodiscard]] virtual bool isFullHeight() const { return false; }
    /// Whether the edit screen keeps the menu for its next opening.
    [[nodiscard]] virtual bool isReusable() const { return true; }
    /// Called at every opening with the picture on show, for a menu that previews its tools on it.
    virtual void createThumbs(const Bitmap& /*picture*/) {}

    [[nodiscard]] double height() const override { return viewHeight(); }
    void updateLayout() override;

    ChangeSignal<QString> changed;
    Signal<> closeClicked;

protected:
    void build() override;
    /// Fills the menu through `addTile`. All the menu's other parts exist by then.
    virtual void createTiles() {}
    /// By default makes one row of tiles about `tileWidth` wide. Where they hold more than the strip shows,
    /// their width gives a little, so that the strip ends across a tile and plainly goes on.
    virtual void positionTiles();
    /// The width that the strip's tiles are laid out at, before the strip's end is fitted: their height.
    [[nodiscard]] virtual double tileWidth() const { return viewHeight(); }

    /// Appends a tile that reports `text`.
    void addTile(const QString& text, const Ref<BaseButton>& tile);
    /// The same for a `ToolTileButton` labelled with the text.
    void addToolTile(const QString& text, const assets::Skin& icon);
    void clearTiles();
    [[nodiscard]] const std::vector<Ref<BaseButton>>& buttonList() const { return buttonList_; }

    [[nodiscard]] TileMenuBackground& bg() const { return *bg_; }
    /// Holds the tiles, and is what the scroller moves.
    [[nodiscard]] Container& container() const { return *container_; }
    /// Horizontal at first. It may be moved right to make room for a fixed tile.
    [[nodiscard]] MaskedTouchScroller& scroller() const { return *scroller_; }
    /// Puts the tab that sends `closeClicked` on the menu, for the caller to size and place.
    Ref<Node> addCloseButton();

private:
    Ref<TileMenuBackground> bg_;
    Ref<Container> container_;
    Ref<MaskedTouchScroller> scroller_;
    std::vector<Ref<BaseButton>> buttonList_;
    std::map<const BaseButton*, QString> typesByButton_;
    PendingTap pendingTap_;
};

}
