// Any bytes as a picture file, opened as a photograph is: JPEG, PNG, GIF and WebP alike, one program for the
// seeds of each.

#include "Fuzzer.h"
#include "platform/graphics/Codecs.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

namespace brimlux::fuzz {
namespace {

constexpr int MAX_LONG_SIDE = 2048;
/// Larger claims are left alone: they are read the same way, only slower, and an interlaced PNG or a
/// progressive JPEG of that size holds more than the run allows in one allocation.
constexpr qint64 MOST_PIXELS = qint64{1} << 23;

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

    QBuffer buffer;
    buffer.setData(input);
    const QSize claimed = QImageReader(&buffer).size();
    if (qint64{claimed.width()} * claimed.height() > MOST_PIXELS)
        return;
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
