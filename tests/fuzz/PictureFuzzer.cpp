// Any bytes as a picture file, opened as a photograph is: every format that decodePicture reads, one program
// for the seeds of each. A picture is refused beyond a small number of pixels before any is read, as a
// server's thumbnail is, and kept smaller still: so each input takes a few milliseconds, and the reductions
// of every decoder are explored in place of sizes that only the tests can afford to read.

#include "Fuzzer.h"
#include "platform/graphics/Codecs.h"

#include <QCoreApplication>

namespace brimlux::fuzz {
namespace {

constexpr int MAX_LONG_SIDE = 48;
constexpr qint64 MAX_PIXELS = qint64{1} << 18;

bool isPremultiplied(std::uint32_t pixel) {
    const auto alpha = pixel >> 24;
    return (pixel >> 16 & 0xFF) <= alpha && (pixel >> 8 & 0xFF) <= alpha && (pixel & 0xFF) <= alpha;
}

}

// A decoder may hold a few bytes of every pixel at once, and libjpeg and libwebp some tables besides.
const Allowance ALLOWANCE{.perInputByte = 64, .besides = 16 * MAX_PIXELS + (std::int64_t{4} << 20)};

void consume(const QByteArray& input) {
    // For the plugins that read GIF and WebP.
    static int argc = 1;
    static char name[] = "fuzz_pictures";
    static char* argv[] = {name, nullptr};
    static const QCoreApplication APPLICATION(argc, argv);

    const Result<Ref<Bitmap>> picture =
        decodePicture(input, {.maxLongSide = MAX_LONG_SIDE, .maxPixels = MAX_PIXELS});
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
