/*
 * Names the looks in the order of their tiles and renders each through `ImageFilters::apply`,
 * timing it for the trace. Each look keeps the default span of one column, so 25 names in two
 * columns make 13 rows, the last with a single tile.
 */
#include "app/menus/thumbnails/FiltersMenu.h"

#include "lib/image/ImageFilters.h"
#include "lib/image/TextureFilters.h"
#include "platform/core/Trace.h"

#include <QElapsedTimer>

namespace brimlux::app {

QStringList FiltersMenu::tileList() const {
    // Two names come from `TextureFilters`, yet they are applied by the same `ImageFilters::apply`
    // call as the rest.
    return {ImageFilters::WAKE,          ImageFilters::ROMA,           ImageFilters::FAIRA,
            ImageFilters::MORA,          ImageFilters::HUSK,           ImageFilters::GO_PRO,
            ImageFilters::LOMO,          ImageFilters::LOMO2,          ImageFilters::VINTAGE,
            ImageFilters::TEXTURE,       ImageFilters::SEPIA,          ImageFilters::NOISE,
            TextureFilters::VIGNETTE,    ImageFilters::STRONG_YELLOW,  ImageFilters::STRONG_RED,
            ImageFilters::DARK_POP,      ImageFilters::DEEP_PURPLE,    ImageFilters::STRONG_BLUE,
            ImageFilters::HIGH_CONTRAST, ImageFilters::LOW_SATURATION, ImageFilters::HIGH_SATURATION,
            ImageFilters::EMBOSS,        TextureFilters::SPY_CAM,      ImageFilters::BW,
            ImageFilters::INVERT};
}

void FiltersMenu::applyFilter(const QString& name, Bitmap& data, const Bitmap& sourceThumb) const {
    QElapsedTimer stopwatch;
    stopwatch.start();
    // `data` is changed in place, so `sourceThumb` is passed along as the untouched picture.
    ImageFilters::apply(name, data, sourceThumb);
    TRACE << "Applied: " << name << " in " << stopwatch.elapsed() << "ms";
}

}
