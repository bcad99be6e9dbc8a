/*
 * Decodes one photograph at the first request, hands out resized pictures of it, and times a plain
 * memcpy of one.
 */
#include "Fixtures.h"

#include "platform/graphics/Resample.h"

#include <cstring>

namespace brimlux::bench {
namespace {

/// From the package lomiri-wallpapers-16.04.
constexpr auto PHOTOGRAPH_PATH = "/usr/share/backgrounds/picosdeeuropa_by_Aitzol_Berasategi.jpg";

}

Ref<Bitmap> photograph(QSize size) {
    static const QImage original(PHOTOGRAPH_PATH);
    if (original.isNull())
        qFatal("Cannot read %s", PHOTOGRAPH_PATH);
    return resized(*Bitmap::fromImage(original), size);
}

Contender oneCopy() {
    // Both bitmaps are made before the clock starts and share one size, so the copy fits.
    return timed("a copy", [from = photograph(), to = Bitmap::create(WORKING_SIZE)] {
        std::memcpy(to->editPixels().data(), from->pixels().data(), from->pixels().size_bytes());
    });
}

}
