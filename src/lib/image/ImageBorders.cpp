/*
 * Draws a frame inside a picture in one of three ways. `apply` looks the name up in two tables: a
 * plain recipe goes on to `borderOverlay`, which lays a coloured ring straight onto the picture,
 * and an art recipe to `drawArtFrame`, which shrinks the picture and lays stock art over it.
 * `borderUnderlay` is called directly, with the caller's own tiles. The ring and the tiles get
 * their opening from the same `windowMask`. Art and tiles are composed in a second bitmap and
 * assigned back at the end, because the picture is still being read until then.
 */
#include "lib/image/ImageBorders.h"

#include "assets/Frames.h"
#include "platform/graphics/Blur.h"
#include "platform/graphics/Compositing.h"
#include "platform/graphics/Graphics.h"

namespace brimlux::inline lib {
namespace {

using assets::Frame;

constexpr int BLUR_PASSES = 3;
/// The diameter of the roundest corner of a plain frame, in frame widths.
constexpr double ROUNDEST_PLAIN_CORNER = 5;
// Together with the constant above, this makes the corner circles of the plain recipes 2.5 frame
// widths across.
constexpr double PLAIN_CORNER_RADIUS = 0.5;
/// The same for a patterned frame, as a share of the shorter side.
constexpr double ROUNDEST_PATTERN_CORNER = 0.5;
/// The width of the widest patterned frame, as a share of the longer side.
constexpr double WIDEST_PATTERN = 0.1;

struct PlainRecipe {
    QLatin1String name;
    // A share of the shorter side, so a frame looks equally wide on a small and a large copy.
    double margin;
    // A share of the longer side; 0 keeps the edge of the window sharp.
    double blurAmount;
};

constexpr PlainRecipe PLAIN_RECIPES[]{
    {ImageBorders::THIN, 0.05, 0},
    {ImageBorders::THICK, 0.1, 0},
    {ImageBorders::AURA, 0.05, 0.1},
    {ImageBorders::FEATHERED, 0.065, 0.02},
};

enum class Coloring { Own, Tinted };

struct ArtRecipe {
    QLatin1String name;
    Frame art;
    /// How far the picture shrinks to fit the art's window.
    double pictureScale;
    // Fills the new bitmap before the picture is drawn, so it is what lies behind the art in the
    // margin around a shrunken picture.
    Rgb background;
    Coloring coloring = Coloring::Own;
};

constexpr ArtRecipe ART_RECIPES[]{
    {ImageBorders::POLAROID_CLEAN, Frame::CleanPolaroid, 0.9, WHITE},
    {ImageBorders::POLAROID_DIRTY, Frame::DirtyPolaroid1, 0.9, WHITE},
    {ImageBorders::OLD_PAPER1, Frame::DirtyFrame1, 0.95, WHITE},
    {ImageBorders::OLD_PAPER2, Frame::DirtyFrame2, 0.95, WHITE},
    {ImageBorders::CLASSIC_WHITE, Frame::ClassicWhite, 0.9, WHITE},
    {ImageBorders::CLASSIC_RED, Frame::ClassicRed, 0.8, WHITE},
    {ImageBorders::CLASSIC_BLACK, Frame::ClassicBlack, 0.8, WHITE},
    {ImageBorders::TORN, Frame::Torn1, 1, BLACK, Coloring::Tinted},
    {ImageBorders::TORN_2, Frame::Torn2, 1, BLACK, Coloring::Tinted},
    {ImageBorders::TORN_3, Frame::Torn3, 1, BLACK, Coloring::Tinted},
    {ImageBorders::TORN_4, Frame::Torn4, 1, BLACK, Coloring::Tinted},
    {ImageBorders::GRUNGE, Frame::Grunge1, 0.95, BLACK},
    {ImageBorders::GRUNGE_2, Frame::Grunge2, 1, BLACK},
    {ImageBorders::GRUNGE_3, Frame::Grunge3, 1, BLACK},
    {ImageBorders::GRUNGE_4, Frame::Grunge4, 1, BLACK},
    {ImageBorders::CARTOON, Frame::Cartoon1, 0.55, BLACK},
    {ImageBorders::LEAVES, Frame::Leaves, 0.65, BLACK},
    {ImageBorders::BALLOONS, Frame::Balloons, 0.97, BLACK},
};

int shorterSide(const Bitmap& bitmap) {
    return std::min(bitmap.width(), bitmap.height());
}

int longerSide(const Bitmap& bitmap) {
    return std::max(bitmap.width(), bitmap.height());
}

/// Opaque inside a rounded window and transparent around it. A frame wide enough closes the window.
Ref<Bitmap> windowMask(QSize size, double frameWidth, double cornerDiameter) {
    auto mask = Bitmap::create(size);
    const QRectF window = QRectF(mask->rect()).adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
    // On a 100 x 60 picture a frame 30 wide leaves a height of 0, so nothing is drawn and the mask
    // stays transparent.
    if (!window.isEmpty()) {
        Graphics shape;
        shape.beginFill(SolidFill{});
        shape.drawRoundRect(window, cornerDiameter);
        shape.endFill();
        shape.drawInto(*mask);
    }
    return mask;
}

void fillWithTiles(Bitmap& target, const Bitmap& tile, double tileScale) {
    Graphics tiles;
    tiles.beginFill(BitmapFill{tile.clone(), QTransform::fromScale(tileScale, tileScale)});
    tiles.drawRect(target.rect());
    tiles.endFill();
    tiles.drawInto(target);
}

void drawArtFrame(Bitmap& data, const ArtRecipe& recipe, Rgb color) {
    const QSizeF size = data.size();
    const double scale = recipe.pictureScale;
    // Half of what the shrinking frees goes to each side, which centres the picture: at 0.9, one
    // of 1000 x 800 is drawn 900 x 720 at (50, 40).
    const QSizeF inset = size * (1 - scale) / 2;
    const auto framed = Bitmap::create(data.size(), data.alpha(), opaque(recipe.background));
    draw(*framed, data, {.transform = QTransform(scale, 0, 0, scale, inset.width(), inset.height())});

    // The art need not have the picture's size, so it is stretched to fit, each axis by its own
    // factor. It is drawn after the picture so that it covers the picture's edges.
    const auto art = assets::frame(recipe.art, data.size());
    draw(*framed, *art,
         {.transform = QTransform::fromScale(size.width() / art->width(), size.height() / art->height()),
          .tint = recipe.coloring == Coloring::Tinted ? std::optional(color) : std::nullopt});
    data.assign(*framed);
}

}

void ImageBorders::apply(const QString& type, Bitmap& data, Rgb color) {
    const auto* plain = std::ranges::find(PLAIN_RECIPES, type, &PlainRecipe::name);
    const auto* art = std::ranges::find(ART_RECIPES, type, &ArtRecipe::name);
    if (plain != std::end(PLAIN_RECIPES))
        borderOverlay(data, PLAIN_CORNER_RADIUS, color, plain->margin, plain->blurAmount);
    else if (art != std::end(ART_RECIPES))
        drawArtFrame(data, *art, color);
}

// Art answers by its recipe's colouring, and a plain frame always takes a colour. A name in
// neither table, `PATTERNS` included, gives false.
bool ImageBorders::takesColor(const QString& type) {
    if (const auto* art = std::ranges::find(ART_RECIPES, type, &ArtRecipe::name);
        art != std::end(ART_RECIPES))
        return art->coloring == Coloring::Tinted;
    return std::ranges::find(PLAIN_RECIPES, type, &PlainRecipe::name) != std::end(PLAIN_RECIPES);
}

void ImageBorders::borderOverlay(Bitmap& target, double cornerRadius, Rgb color, double margin,
                                 double blurAmount) {
    // For a margin of 0.05 and a corner radius of 0.5, a picture of 1000 x 800 gets a frame 40
    // wide with corner circles 100 across.
    const double width = shorterSide(target) * margin;
    const double cornerDiameter = std::trunc(width * ROUNDEST_PLAIN_CORNER * cornerRadius);
    const double blurSize = longerSide(target) * blurAmount;

    // Starts as a full white sheet, from which the opaque part of the mask erases the window; only
    // the ring is left to be tinted.
    const auto frame = Bitmap::create(target.size(), Alpha::Transparent, opaque(WHITE));
    draw(*frame, *windowMask(target.size(), width, cornerDiameter), {.blendMode = BlendMode::Erase});
    // The blur must follow the erasing, since it is the edge of the window that it softens.
    blur(*frame, *frame, {blurSize, blurSize, BLUR_PASSES});
    draw(target, *frame, {.tint = color});
}

void ImageBorders::borderUnderlay(Bitmap& data, const Bitmap& borderData, double padding, double scale,
                                  double cornerRadius) {
    // Padding 1 on a picture of 1000 x 800 gives a frame 100 wide. At padding 4 the frame is 400
    // wide, half the height, and the window closes.
    const double width = longerSide(data) * padding * WIDEST_PATTERN;
    const double cornerDiameter = shorterSide(data) * ROUNDEST_PATTERN_CORNER * cornerRadius;

    const auto framed = Bitmap::create(data.size(), data.alpha());
    fillWithTiles(*framed, borderData, 1 / scale);
    // The picture is laid over a copy of the tiles, so that its translucent parts show the pattern
    // inside the window too.
    const auto pictureOverPattern = framed->clone();
    draw(*pictureOverPattern, data);
    copyThroughMask(*framed, *pictureOverPattern, *windowMask(data.size(), width, cornerDiameter));
    data.assign(*framed);
}

}
