#include "lib/utils/ImageWriter.h"

#include "lib/utils/DeviceUtils.h"
#include "lib/utils/GUID.h"
#include "platform/device/Device.h"
#include "platform/graphics/Codecs.h"
#include "platform/storage/Files.h"

namespace brimlux::inline lib {
namespace {

QString endingOf(const QString& path) {
    return path.section('/', -1).section('.', 1).section('.', -1).toLower();
}

// An ending that promises a format we do not write gets ".jpg" after it. The user has agreed to replace only
// the file that they named, so the longer name must be a free one.
QString withTruthfulEnding(const QString& path) {
    if (QStringList{"", "png", "jpg", "jpeg"}.contains(endingOf(path)))
        return path;
    QString longer = path + ".jpg";
    for (int copy = 2; fileExists(longer); ++copy)
        longer = path + '-' + QString::number(copy) + ".jpg";
    return longer;
}

Result<> writeEncoded(const Result<QByteArray>& bytes, const QString& path) {
    return bytes ? replaceFile(path, *bytes) : bytes.error();
}

Result<> writeToGallery(const Bitmap& picture, const QString& path, int quality) {
    const Result<> written = endingOf(path) == "png" ? ImageWriter::writePNG(picture, path)
                                                     : ImageWriter::writeJPG(picture, path, quality);
    if (GalleryIndex* gallery = Device::current().galleryIndex(); written && gallery)
        gallery->index(path);
    return written;
}

// The file itself, so that every kind of save names its place the same way.
Result<QString> naming(const QString& path, const Result<>& written) {
    return written ? Result<QString>(DeviceUtils::shownPath(path)) : written.error();
}

}

void ImageWriter::write(const Bitmap& picture, const std::optional<QString>& target, int quality,
                        const Completion& done) {
    Device& device = Device::current();
    if (target) {
        const QString path = withTruthfulEnding(*target);
        done(naming(path, writeToGallery(picture, path, quality)));
    } else if (DeviceUtils::onAndroid() || DeviceUtils::onAmazon()) {
        const QString path = productFolder_ + '/' + uniqueBaseName() + ".jpg";
        done(naming(path, writeToGallery(picture, path, BEST_QUALITY)));
    } else if (PhotoLibrary* library = device.photoLibrary()) {
        library->add(picture, {*this, [done](const Result<>& added) {
                                   done(added ? Result<QString>(" your Camera Roll.") : added.error());
                               }});
    } else {
        const QString path = imagesFolder() + '/' + uniqueBaseName() + ".png";
        done(naming(path, writePNG(picture, path)));
    }
}

Result<> ImageWriter::writePNG(const Bitmap& picture, const QString& path) {
    return writeEncoded(encodePng(picture), path);
}

Result<> ImageWriter::writeJPG(const Bitmap& picture, const QString& path, int quality) {
    return writeEncoded(encodeJpeg(picture, quality), path);
}

QString ImageWriter::imagesFolder() {
    return Device::current().folders().desktop + "/Images";
}

QString ImageWriter::uniqueBaseName(int numDigits) {
    return "Brimlux-" + GUID::create().remove('-').left(numDigits);
}

}
