/*
 * Finds the file of a texture, chooses between its full picture and its miniature by the size to
 * be drawn, and keeps what it has loaded in a cache that all the lookups share.
 */
#include "assets/Textures.h"

#include "assets/GeneratedPicture.h"
#include "platform/core/Runtime.h"
#include "platform/core/Trace.h"

#include <array>
#include <map>

namespace brimlux::assets {

namespace {

/// In the order of `Texture`.
constexpr std::array<const char*, TEXTURE_COUNT> FILES{
    "Vignette.jpg",  "VignetteBlue.jpg", "Noise.jpg",    "Shine.png",  "CoffeeStain.png",
    "AgedPaper.jpg", "CreasedPaper.jpg", "Dirty.jpg",    "Dirty2.jpg", "PaintDrops.jpg",
    "SpyCam.png",    "Spill.png",        "InkRoller.jpg"};

struct TextureCache {
    std::map<QString, Ref<const Bitmap>> picturesByPath;
};

QString fileOf(Texture which) {
    return FILES.at(static_cast<std::size_t>(which));
}

// The folder is part of the key, so a miniature and a full picture with the same file name are
// held apart. `picture` refers to the map's own slot, so assigning it is what stores the bitmap
// for later calls.
Ref<const Bitmap> cached(const QString& folder, const QString& file) {
    const QString path = folder + '/' + file;
    Ref<const Bitmap>& picture = runState<TextureCache>().picturesByPath[path];
    if (!picture) {
        picture = loadGenerated(path);
        TRACE << "Create: " << file;
    }
    return picture;
}

}

Ref<const Bitmap> texture(Texture which) {
    return cached("textures", fileOf(which));
}

Ref<const Bitmap> texture(Texture which, QSize size) {
    return fitsMiniature(size) ? cached("miniature-textures", fileOf(which)) : texture(which);
}

Ref<const Bitmap> grain(QSize size) {
    return fitsMiniature(size) ? cached("miniature-textures", "Grain.jpg") : texture(Texture::Noise);
}

}
