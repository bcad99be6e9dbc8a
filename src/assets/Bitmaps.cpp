/*
 * Turns a picture's name into a bitmap, by rasterising an embedded SVG or decoding a generated
 * file.
 */
#include "assets/Bitmaps.h"

#include "assets/GeneratedPicture.h"
#include "platform/display/ArtClip.h"
#include "platform/display/Rendering.h"

namespace brimlux::assets {

Ref<Bitmap> Picture::load() const {
    return load(height_);
}

Ref<Bitmap> Picture::load(int height) const {
    if (!isDrawn())
        return loadGenerated(QString("ui/") + name_);
    const Ref<ArtClip> drawing = ArtClip::load(QString(":/art/icons/%1.svg").arg(name_));
    const QSizeF size = drawing->bounds().size();
    // The width follows the drawing's proportions: 32 by 16 at height 25 gives 50 by 25.
    return rasterize(*drawing, {qRound(height * size.width() / size.height()), height});
}

}
