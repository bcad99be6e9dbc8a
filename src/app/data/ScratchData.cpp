#include "app/data/ScratchData.h"

#include "platform/graphics/Channels.h"
#include "platform/storage/Amf3.h"
#include "platform/storage/Files.h"

namespace brimlux::app::ScratchData {
namespace {

constexpr auto ALIAS = "scratch";
constexpr qint64 BYTES_PER_PIXEL = 4;

}

Result<> write(const QString& path, const Bitmap& picture) {
    const amf3::Record record{
        ALIAS, {{"width", picture.width()}, {"height", picture.height()}, {"bytes", toArgbBytes(picture)}}};
    const QByteArrayList pieces = amf3::encodeInPieces(record);
    return replaceFile(path, std::vector<QByteArrayView>(pieces.begin(), pieces.end()));
}

Result<Ref<Bitmap>> read(const QString& path) {
    const Result<QByteArray> content = readFile(path);
    const Result<amf3::Value> stored = content ? amf3::decode(*content) : content.error();
    if (!stored)
        return stored.error();
    const auto* record = stored->as<amf3::Record>();
    if (!record || record->alias != ALIAS)
        return Error{"Not a scratch record"};

    const QSize size((*record)["width"].toInt().value_or(-1), (*record)["height"].toInt().value_or(-1));
    const amf3::Value pixels = (*record)["bytes"];
    const auto* bytes = pixels.as<QByteArray>();
    if (!bytes || !Bitmap::isPossibleSize(size) ||
        bytes->size() != BYTES_PER_PIXEL * size.width() * size.height())
        return Error{"The scratch record's size and bytes disagree"};
    return fromArgbBytes(size, *bytes);
}

}
