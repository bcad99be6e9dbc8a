#include "assets/Textures.h"

#include "assets/GeneratedPicture.h"
#include "platform/core/Runtime.h"
#include "platform/core/Trace.h"

#include <array>

namespace brimlux::assets {

namespace {

/// In the order of `Texture`.
constexpr std::array<const char*, TEXTURE_COUNT> FILES{
    "Vignette.jpg",  "VignetteBlue.jpg", "Noise.jpg",    "Shine.png",  "CoffeeStain.png",
    "AgedPaper.jpg", "CreasedPaper.jpg", "Dirty.jpg",    "Dirty2.jpg", "PaintDrops.jpg",
    "SpyCam.png",    "Spill.png",        "InkRoller.jpg"};

struct TextureCache {
    std::array<Ref<const Bitmap>, TEXTURE_COUNT> pictures;
};

}

Ref<const Bitmap> texture(Texture which) {
    const auto index = static_cast<std::size_t>(which);
    Ref<const Bitmap>& picture = runState<TextureCache>().pictures.at(index);
    if (!picture) {
        picture = loadGenerated(QString("textures/") + FILES.at(index));
        TRACE << "Create: " << FILES.at(index);
    }
    return picture;
}

}
