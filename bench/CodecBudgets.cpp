// Writing and reading picture files, against QImage with its default settings.

#include "Fixtures.h"
#include "platform/graphics/Codecs.h"

#include <QBuffer>

namespace brimlux::bench {
namespace {

constexpr QSize SAVED_SIZE{2000, 1500};
constexpr int CAMERA_QUALITY = 92;

QByteArray pngByQt(const Bitmap& bitmap) {
    QBuffer buffer;
    bitmap.image().save(&buffer, "png");
    return buffer.data();
}

Contender sizeOf(std::string name, const QByteArray& file) {
    return {std::move(name), [size = file.size()] { return static_cast<double>(size) / 1024; }, "KiB"};
}

std::vector<Budget> budgets() {
    const auto saved = photograph(SAVED_SIZE);
    const QByteArray jpeg = *encodeJpeg(*photograph(TWELVE_MEGAPIXELS), CAMERA_QUALITY);
    const auto writePng = timed("writing a PNG", [=] { std::ignore = *encodePng(*saved); });
    const QByteArray png = *encodePng(*photograph(TWELVE_MEGAPIXELS));
    const auto decodedTo2048 = [](std::string name, const QByteArray& file) {
        return timed(std::move(name),
                     [=] { std::ignore = *decodePicture(file, {.maxLongSide = WORKING_SIZE.width()}); });
    };
    const auto wholeByQt = [](const QByteArray& file, const char* format) {
        return timed("QImage, whole", [=] { QImage::fromData(file, format); });
    };
    return {
        {writePng, {timed("QImage", [=] { pngByQt(*saved); })}, 0.25},
        {sizeOf("size of a PNG", *encodePng(*saved)), {sizeOf("QImage", pngByQt(*saved))}, 1.15},
        {decodedTo2048("decoding 12 megapixels to 2048", jpeg), {wholeByQt(jpeg, "jpeg")}, 0.85},
        {decodedTo2048("decoding a PNG of 12 megapixels to 2048", png), {wholeByQt(png, "png")}, 1},
    };
}

const BudgetTable TABLE{"codecs", budgets};

}
}
