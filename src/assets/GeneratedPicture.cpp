/*
 * Decodes embedded pictures and decides by size whether a miniature will do.
 */
#include "assets/GeneratedPicture.h"

#include "platform/graphics/Codecs.h"

#include <QResource>

namespace brimlux::assets {

Ref<Bitmap> loadGenerated(const QString& path) {
    const Result<Ref<Bitmap>> picture = decodePicture(QResource(":/generated/" + path).uncompressedData());
    if (!picture)
        qFatal("The embedded picture %s does not load: %s", qPrintable(path),
               qPrintable(picture.error().message));
    return *picture;
}

bool fitsMiniature(QSize size) {
    constexpr int MINIATURE_SIDE = 360;
    // The longer side decides: 360 by 200 fits, 200 by 361 does not.
    return std::max(size.width(), size.height()) <= MINIATURE_SIDE;
}

}
