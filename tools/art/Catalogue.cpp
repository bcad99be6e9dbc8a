#include "art/Catalogue.h"

#include <QBuffer>

namespace brimlux::tools {

namespace {

/// From 91 up Qt keeps colour at full resolution.
constexpr int JPEG_QUALITY = 91;
/// For PNG, Qt turns quality into effort; this is a light one, as harder packing saves little on grain.
constexpr int PNG_QUALITY = 66;

}

Artwork picture(const QString& path, std::function<QImage()> draw) {
    return {path, [isJpeg = path.endsWith(".jpg"), draw = std::move(draw)] {
                QBuffer buffer;
                const bool isSaved =
                    draw().save(&buffer, isJpeg ? "JPEG" : "PNG", isJpeg ? JPEG_QUALITY : PNG_QUALITY);
                return isSaved ? buffer.data() : QByteArray();
            }};
}

}
