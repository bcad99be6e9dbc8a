#pragma once

#include "app/menus/tiles/TileMenu.h"

#include <QStringList>

namespace brimlux::app {

/// A full-height grid whose tiles each show the open picture as one entry of a catalogue would leave it.
class ThumbnailMenu : public TileMenu {
public:
    [[nodiscard]] bool isFullHeight() const override { return true; }

    /// Replaces the tiles with a notice, and makes new ones once the menu has had time to slide in.
    void createThumbs(const Bitmap& picture) override;
    void clearThumbs();

    void updateLayout() override;

protected:
    struct Thumb {
        Ref<Bitmap> picture;
        /// The number of columns that its tile spans.
        int gridSize = 1;
    };

    /// The catalogue's names, in the order of their tiles.
    [[nodiscard]] virtual QStringList tileList() const = 0;
    /// `sourceThumb` is a cut-out of the picture, as large as a tile shows it.
    [[nodiscard]] virtual Thumb createThumb(const QString& name, const Bitmap& sourceThumb) const;
    /// `data` starts out as a copy of `sourceThumb`.
    virtual void applyFilter(const QString& name, Bitmap& data, const Bitmap& sourceThumb) const = 0;

private:
    void build() override;
    void positionTiles() override;
    /// The stage of `createThumbs` after its delay: one tile for each name of the catalogue.
    void buildTiles(const Bitmap& picture);
    void showThumbs();

    [[nodiscard]] int columnCount() const;
    [[nodiscard]] int cellSide() const { return static_cast<int>(viewWidth()) / columnCount(); }

    Ref<Node> closeButton_;
    Ref<Node> loadingText_;
    /// In the order of the tiles.
    std::vector<int> gridSizes_;
    ScopedConnection pendingThumbs_;
};

}
