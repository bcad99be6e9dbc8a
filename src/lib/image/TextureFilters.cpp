#include "lib/image/TextureFilters.h"

#include "assets/Textures.h"
#include "platform/graphics/Compositing.h"

namespace brimlux::inline lib {
namespace {

using assets::Texture;

struct Entry {
    QLatin1String name;
    Texture texture;
};

constexpr Entry TEXTURES[]{
    {TextureFilters::VIGNETTE, Texture::Vignette},
    {TextureFilters::VIGNETTE_BLUE, Texture::VignetteBlue},
    {TextureFilters::NOISE, Texture::Noise},
    {TextureFilters::SHINE, Texture::Shine},
    {TextureFilters::COFFEE_STAIN, Texture::CoffeeStain},
    {TextureFilters::AGED_PAPER, Texture::AgedPaper},
    {TextureFilters::CREASED_PAPER, Texture::CreasedPaper},
    {TextureFilters::DIRT, Texture::Dirty},
    {TextureFilters::SLUDGE, Texture::Dirty2},
    {TextureFilters::PAINT, Texture::PaintDrops},
    {TextureFilters::SPY_CAM, Texture::SpyCam},
    {TextureFilters::SPILL, Texture::Spill},
    {TextureFilters::INK_ROLLER, Texture::InkRoller},
};

QTransform placement(QSizeF picture, QSizeF target, bool maintainAspectRatio) {
    const QSizeF placed =
        maintainAspectRatio ? picture.scaled(target, Qt::KeepAspectRatioByExpanding) : target;
    return QTransform::fromTranslate(target.width() - placed.width(), target.height() - placed.height())
        .scale(placed.width() / picture.width(), placed.height() / picture.height());
}

}

void TextureFilters::apply(const QString& type, Bitmap& target, double strength, BlendMode blendMode,
                           bool maintainAspectRatio) {
    const auto* entry = std::ranges::find(TEXTURES, type, &Entry::name);
    if (entry == std::end(TEXTURES))
        return;
    const auto picture = assets::texture(entry->texture, target.size());
    draw(target, *picture,
         {.transform = placement(picture->size(), target.size(), maintainAspectRatio),
          .alpha = strength,
          .blendMode = blendMode});
}

}
