/*
 * Stores a generated picture, compares the file with the AMF3 encoding of the record it should
 * hold, then reads the picture back and compares the pixels.
 */
#include "app/data/ScratchData.h"

#include "platform/graphics/Channels.h"
#include "platform/storage/Amf3.h"
#include "platform/storage/Files.h"

#include <QTemporaryDir>

namespace brimlux::app {
namespace {

// The pixels are written a run at a time, so the picture spans several runs and ends in part of one.
TEST(ScratchData, ALargePictureIsStoredAsOneRecordOfItsWholeBytes) {
    const QSize size(701, 503);
    const auto picture = Bitmap::create(size);
    const auto pixels = picture->editPixels();
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        const auto alpha = static_cast<int>(index % 256);
        // Pixel 300 gets alpha 300 % 256 = 44 and a second channel of 300 / 256 = 1 before
        // premultiplying, so neighbouring pixels differ and a shifted or dropped one shows in the
        // comparison.
        pixels[index] = qPremultiply(packArgb(alpha, static_cast<int>(index / 256 % 256), 77, 200));
    }

    const QTemporaryDir folder;
    const QString path = folder.filePath("scratch.dat");
    ASSERT_TRUE(ScratchData::write(path, *picture));
    const amf3::Record expected{
        "scratch", {{"width", size.width()}, {"height", size.height()}, {"bytes", toArgbBytes(*picture)}}};
    EXPECT_EQ(*readFile(path), *amf3::encode(expected));
    const auto back = ScratchData::read(path, size.width());
    ASSERT_TRUE(back);
    EXPECT_TRUE(std::ranges::equal((*back)->pixels(), picture->pixels()));
}

}
}
