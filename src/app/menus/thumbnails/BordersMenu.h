#pragma once

#include "app/menus/thumbnails/ThumbnailMenu.h"

namespace brimlux::app {

/// The grid of frames.
class BordersMenu final : public ThumbnailMenu {
public:
    /// The edit screen makes a new grid at every opening.
    [[nodiscard]] bool isReusable() const override { return false; }

private:
    [[nodiscard]] QStringList tileList() const override;
    [[nodiscard]] Thumb createThumb(const QString& name, const Bitmap& sourceThumb) const override;
    void applyFilter(const QString& name, Bitmap& data, const Bitmap& sourceThumb) const override;
};

}
