#include "art/Catalogue.h"

#include <QBuffer>

namespace brimlux::tools {

namespace {

/// From 91 up Qt keeps colour at full resolution.
constexpr int JPEG_QUALITY = 91;
/// For PNG, Qt turns quality into effort; this is a light one, as harder packing saves little on grain.
constexpr int PNG_QUALITY = 66;

bool isJpegFile(const QString& path) {
    return path.endsWith(".jpg");
}

QByteArray encode(const QImage& image, bool isJpeg) {
    QBuffer buffer;
    const bool isSaved = image.save(&buffer, isJpeg ? "JPEG" : "PNG", isJpeg ? JPEG_QUALITY : PNG_QUALITY);
    return isSaved ? buffer.data() : QByteArray();
}

}

Artwork picture(const QString& path, std::function<QImage()> draw) {
    return {path, [isJpeg = isJpegFile(path), draw = std::move(draw)] { return encode(draw(), isJpeg); }};
}

QByteArray miniature(const QString& path, const QByteArray& stored) {
    const QImage whole = QImage::fromData(stored);
    return encode(whole.scaled(MINIATURE_SIZE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                  isJpegFile(path));
}

void addWithMiniatures(Catalogue& catalogue, Catalogue pictures) {
    for (Artwork& artwork : pictures) {
        artwork.miniaturePath = "miniature-" + artwork.path;
        catalogue.push_back(std::move(artwork));
    }
}

}
