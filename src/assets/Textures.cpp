#include "assets/Textures.h"

#include "assets/GeneratedPicture.h"
#include "platform/core/Runtime.h"

#include <array>

namespace brimlux::assets {

namespace {

/// In the order of `Texture`.
constexpr std::array<const char*, TEXTURE_COUNT> FILES{
    "Vignette.jpg",  "VignetteBlue.jpg", "Noise.jpg",    "Shine.png",  "CoffeeStain.png",
    "AgedPaper.jpg", "CreasedPaper.jpg", "Dirty.jpg",    "Dirty2.jpg", "PaintDrops.jpg",
    "SpyCam.png",    "Spill.png",        "InkRoller.jpg"};

/// Room for the four that the looks share and two more. All thirteen would take some 75 MB.
struct TextureCache : RecentPictures {
    TextureCache() : RecentPictures(6) {}
};

}

Ref<const Bitmap> texture(Texture which) {
    return runState<TextureCache>().load(QString("textures/") + FILES.at(static_cast<std::size_t>(which)));
}

}
