/*
 * Fills in the two hooks that ThumbnailMenu leaves abstract and keeps its default way of making a
 * thumbnail.
 */
#pragma once

#include "app/menus/thumbnails/ThumbnailMenu.h"

namespace brimlux::app {

/// The grid of looks.
class FiltersMenu final : public ThumbnailMenu {
private:
    [[nodiscard]] QStringList tileList() const override;
    void applyFilter(const QString& name, Bitmap& data, const Bitmap& sourceThumb) const override;
};

}
