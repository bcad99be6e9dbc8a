#include "assets/GeneratedPicture.h"

namespace brimlux::assets {

Ref<Bitmap> loadGenerated(const QString& path) {
    QImage image(":/generated/" + path);
    if (image.isNull())
        qFatal("The picture %s is not embedded", qPrintable(path));
    return Bitmap::fromImage(std::move(image));
}

}
