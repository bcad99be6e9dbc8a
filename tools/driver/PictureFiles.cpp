/*
 * Encodes a bitmap as PNG and replaces the file only once the encoding has succeeded.
 */
#include "driver/PictureFiles.h"

#include "platform/graphics/Codecs.h"
#include "platform/storage/Files.h"

namespace brimlux::tools {

Result<> writePng(const Bitmap& picture, const QString& path) {
    const Result<QByteArray> bytes = encodePng(picture);
    return bytes ? replaceFile(path, *bytes) : bytes.error();
}

}
