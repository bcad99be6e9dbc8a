/*
 * Lists the frames in tile order and renders each thumbnail by applying its frame to the copy that
 * ThumbnailMenu hands over.
 */
#include "app/menus/thumbnails/BordersMenu.h"

#include "assets/Bitmaps.h"
#include "lib/image/ImageBorders.h"

namespace brimlux::app {

QStringList BordersMenu::tileList() const {
    return {ImageBorders::PATTERNS, ImageBorders::FEATHERED, ImageBorders::AURA,
            ImageBorders::TORN_4,   ImageBorders::TORN_3,    ImageBorders::TORN_2,
            ImageBorders::TORN,     ImageBorders::GRUNGE,    ImageBorders::GRUNGE_2,
            ImageBorders::GRUNGE_3, ImageBorders::GRUNGE_4,  ImageBorders::POLAROID_CLEAN};
}

ThumbnailMenu::Thumb BordersMenu::createThumb(const QString& name, const Bitmap& sourceThumb) const {
    // The patterns entry shows a stored preview instead of a rendered one and spans two columns.
    // As the first entry it starts at column 0, where that span fits.
    if (name == ImageBorders::PATTERNS)
        return {.picture = assets::Bitmaps::framesPreview.load(), .gridSize = 2};
    return ThumbnailMenu::createThumb(name, sourceThumb);
}

void BordersMenu::applyFilter(const QString& name, Bitmap& data, const Bitmap& /*sourceThumb*/) const {
    ImageBorders::apply(name, data);
}

}
