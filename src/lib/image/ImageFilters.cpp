/*
 * Holds the recipes of the looks and a table that finds them by name. Every recipe has the same
 * signature, so `apply` can call whichever it finds; simple looks point straight at an
 * `ImageProcessing` function. The composed looks work in layers on `target`: a recolouring, where
 * there is one, and textures drawn over the result. A step that reads `source` has to come first,
 * because it overwrites `target` and with it any layer already there.
 */
#include "lib/image/ImageFilters.h"

#include "geom/ColorMatrix.h"
#include "lib/image/ImageProcessing.h"
#include "lib/image/TextureFilters.h"

namespace brimlux::inline lib {
namespace {

using geom::ColorMatrix;
using enum BlendMode;

constexpr Rgb MORNING_ORANGE = 0xFFA311;

void awake(Bitmap& target, const Bitmap& source, double strength) {
    ColorMatrix matrix;
    matrix.adjustBrightness(-0.1 * strength);
    matrix.adjustContrast(0.5 + 0.3 * strength);
    matrix.adjustSaturation(0.8 - 0.3 * strength);
    // The matrix gathers the three changes and is applied once, so colours are not rounded or
    // clipped between them.
    applyColorMatrix(target, source, matrix.filter());
    ImageProcessing::wash(target, MORNING_ORANGE, 0.15 + 0.1 * strength);
    TextureFilters::apply(TextureFilters::VIGNETTE, target, 0.15 + 0.35 * strength, Multiply);
    TextureFilters::apply(TextureFilters::SHINE, target, 0.2 * strength, Normal);
}

// Works on `target` in place. The strength moves the colours and the shine, while the noise stays
// at 0.35.
void roma(Bitmap& target, const Bitmap& /*source*/, double strength) {
    ColorMatrix matrix;
    matrix.adjustContrast(0.2 + 0.2 * strength);
    matrix.adjustBrightness(-(5 + 10 * strength));
    matrix.adjustSaturation(1.02 + 0.03 * strength);
    applyColorMatrix(target, target, matrix.filter());
    TextureFilters::apply(TextureFilters::SHINE, target, 0.2 + 0.1 * strength, Normal);
    TextureFilters::apply(TextureFilters::NOISE, target, 0.35, Overlay);
}

void faira(Bitmap& target, const Bitmap& source, double strength) {
    ImageProcessing::popPurple(target, source, 0.35 * strength);
    // Reads `target`, not `source`, since the pop is already in it and would otherwise be lost.
    applyColorMatrix(target, target, ColorMatrix().adjustSaturation(1 + 0.1 * strength).filter());
    TextureFilters::apply(TextureFilters::NOISE, target, 0.5, Overlay);
}

void mora(Bitmap& target, const Bitmap& source, double strength) {
    ImageProcessing::popYellow(target, source, strength);
    TextureFilters::apply(TextureFilters::SHINE, target, 0.35 + 0.55 * strength, Normal);
    // Comes after the shine, so the shine is brightened along with the picture.
    applyColorMatrix(
        target, target,
        ColorMatrix().adjustContrast(0.1 * strength).adjustBrightness(5 + 10 * strength).filter());
}

// Has no recolouring; both textures are simply laid on what `target` holds, at equal opacity, from
// 0.25 up to 0.6.
void husk(Bitmap& target, const Bitmap& /*source*/, double strength) {
    TextureFilters::apply(TextureFilters::VIGNETTE_BLUE, target, 0.25 + 0.35 * strength, Overlay);
    TextureFilters::apply(TextureFilters::NOISE, target, 0.25 + 0.35 * strength, Overlay);
}

// The recolouring is the same at any strength; only the vignettes grow, the blue one from 0.15 to
// 0.4 and the other from 0.1 to 0.2.
void proX2(Bitmap& target, const Bitmap& source, double strength) {
    applyColorMatrix(target, source, ColorMatrix().adjustContrast(0.2).adjustBrightness(-20).filter());
    TextureFilters::apply(TextureFilters::VIGNETTE_BLUE, target, 0.15 + 0.25 * strength, Overlay);
    TextureFilters::apply(TextureFilters::VIGNETTE, target, 0.1 + 0.1 * strength, Multiply);
}

void lomo(Bitmap& target, const Bitmap& /*source*/, double strength) {
    ColorMatrix matrix;
    // Sets the channels apart, with more contrast in green, less in blue and red left alone; the
    // next call then raises all three together.
    matrix.adjustContrast(0, 0.5, -0.15);
    matrix.adjustContrast(0.05 + strength / 3);
    matrix.adjustSaturation(0.5);
    matrix.adjustBrightness(10 + 10 * strength);
    applyColorMatrix(target, target, matrix.filter());
    TextureFilters::apply(TextureFilters::NOISE, target, 0.25, Overlay);
}

// Only the green pop and the vignette follow the strength. The noise goes on last, so the grain
// also lies over the darkened edges.
void lomo2(Bitmap& target, const Bitmap& source, double strength) {
    ImageProcessing::popGreen(target, source, 0.5 * strength);
    TextureFilters::apply(TextureFilters::SHINE, target, 0.25, Normal);
    TextureFilters::apply(TextureFilters::VIGNETTE, target, 0.05 + 0.25 * strength, Multiply);
    TextureFilters::apply(TextureFilters::NOISE, target, 0.65, Overlay);
}

// At the default strength of 0.85 this passes an age of 0.7225, a vignette of 0.2125 and a noise
// of 1.275.
void vintage(Bitmap& target, const Bitmap& /*source*/, double strength) {
    ImageProcessing::vintage(target, 0.85 * strength, 0.25 * strength, 1.5 * strength);
}

void sepia(Bitmap& target, const Bitmap& /*source*/, double strength) {
    // The tone is cut to a whole level: strength 0.85 gives 35.5, hence 35.
    ImageProcessing::sepia(target, static_cast<int>(10 + 30 * strength));
}

void emboss(Bitmap& target, const Bitmap& /*source*/, double /*strength*/) {
    ImageProcessing::emboss(target);
}

void negative(Bitmap& target, const Bitmap& /*source*/, double /*strength*/) {
    ImageProcessing::invert(target);
}

struct Recipe {
    QLatin1String name;
    // A call through this pointer cannot use the default strengths of `ImageProcessing`, so the
    // strength is always passed on.
    void (*draw)(Bitmap& target, const Bitmap& source, double strength);
};

// A new look needs an entry here as well as its name in the class, or `apply` ignores it.
constexpr Recipe RECIPES[]{
    {ImageFilters::WAKE, awake},
    {ImageFilters::ROMA, roma},
    {ImageFilters::FAIRA, faira},
    {ImageFilters::MORA, mora},
    {ImageFilters::HUSK, husk},
    {ImageFilters::GO_PRO, proX2},
    {ImageFilters::LOMO, lomo},
    {ImageFilters::LOMO2, lomo2},
    {ImageFilters::VINTAGE, vintage},
    {ImageFilters::SEPIA, sepia},
    {ImageFilters::STRONG_YELLOW, ImageProcessing::popYellow},
    {ImageFilters::STRONG_RED, ImageProcessing::popRed},
    {ImageFilters::DARK_POP, ImageProcessing::popPurple},
    // It is the green pop that turns shadows purple.
    {ImageFilters::DEEP_PURPLE, ImageProcessing::popGreen},
    {ImageFilters::STRONG_BLUE, ImageProcessing::popBlue},
    {ImageFilters::HIGH_CONTRAST, ImageProcessing::highContrast},
    {ImageFilters::LOW_SATURATION, ImageProcessing::lowSaturation},
    {ImageFilters::HIGH_SATURATION, ImageProcessing::highSaturation},
    {ImageFilters::EMBOSS, emboss},
    {ImageFilters::BW, ImageProcessing::blackAndWhite},
    {ImageFilters::INVERT, negative},
};

}

void ImageFilters::apply(const QString& effect, Bitmap& target, const Bitmap& source, double strength) {
    const auto* recipe = std::ranges::find(RECIPES, effect, &Recipe::name);
    if (recipe != std::end(RECIPES))
        recipe->draw(target, source, strength);
}

}
