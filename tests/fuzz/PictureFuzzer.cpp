// Any bytes as a picture file, opened as a photograph is: every format that decodePicture reads, one program
// for the seeds of each. Whatever size a file claims is tried: the decoders' own limits keep each input
// within the run's memory limit, which scripts/fuzz sets at their bound.

#include "Fuzzer.h"
#include "platform/graphics/Codecs.h"

#include <QCoreApplication>

namespace brimlux::fuzz {
namespace {

constexpr int MAX_LONG_SIDE = 2048;

bool isPremultiplied(std::uint32_t pixel) {
    const auto alpha = pixel >> 24;
    return (pixel >> 16 & 0xFF) <= alpha && (pixel >> 8 & 0xFF) <= alpha && (pixel & 0xFF) <= alpha;
}

}

void consume(const QByteArray& input) {
    // For the plugins that read GIF and WebP.
    static int argc = 1;
    static char name[] = "fuzz_pictures";
    static char* argv[] = {name, nullptr};
    static const QCoreApplication APPLICATION(argc, argv);

    const Result<Ref<Bitmap>> picture = decodePicture(input, {.maxLongSide = MAX_LONG_SIDE});
    if (!picture)
        return;
    const Bitmap& bitmap = **picture;
    require(std::max(bitmap.width(), bitmap.height()) <= MAX_LONG_SIDE, "the picture is within the cap");
    require(std::ranges::all_of(bitmap.pixels(), isPremultiplied), "every pixel is premultiplied");
    require(!bitmap.isOpaque() ||
                std::ranges::all_of(bitmap.pixels(), [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; }),
            "an opaque picture has no transparent pixel");
}

}
