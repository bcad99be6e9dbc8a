/*
 * Gathers the patterns of all families and adds each to the catalogue as a picture, plus one
 * sampler that combines a few. A Pattern holds a name and a `render` closure: either it draws
 * shapes on a wrapped canvas, or it computes each pixel with a shader. Nothing is rendered while
 * the catalogue is filled; that happens when an artwork is made.
 */
#include "art/patterns/Pattern.h"

#include "art/Catalogue.h"

namespace brimlux::tools {

namespace {

constexpr int DRAWN_SIDE = 180;
constexpr int SHADED_SIDE = 256;
constexpr int OVERSAMPLING = 4;

Patterns allPatterns() {
    Patterns all;
    for (const auto family :
         {playfulPatterns, retroPatterns, wovenPatterns, ornamentPatterns, naturePatterns, materialPatterns})
        std::ranges::move(family(), std::back_inserter(all));
    return all;
}

/// The picture for a menu tile twice as wide as high: slanted strips of a few patterns.
QImage sampler(const Patterns& patterns) {
    constexpr int STRIP = 128;
    constexpr int HEIGHT = 320;
    constexpr int SLANT = 40;
    const QStringList shown{"fun16", "retro4", "fun3", "pat15", "wood0"};
    const int count = static_cast<int>(shown.size());

    QImage image(count * STRIP, HEIGHT, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 6));
    for (int index = 0; index < count; ++index) {
        // Each strip reaches past the right edge and the next one covers it, so only left borders
        // show. The first starts outside the image to hide its own border, and the 10 above and
        // below hide the horizontal lines.
        const double left = index == 0 ? -STRIP : index * STRIP;
        const double right = (count + 1) * STRIP;
        // Each name in `shown` has to belong to a pattern, since the result of the search is used
        // directly.
        painter.setBrush(std::ranges::find(patterns, shown[index], &Pattern::name)->render());
        painter.drawPath(
            polygon({{left + SLANT, -10}, {right, -10}, {right, HEIGHT + 10}, {left - SLANT, HEIGHT + 10}}));
    }
    return image;
}

}

Pattern::Pattern(const char* tileName, QRgb ground, std::function<void(Canvas&)> draw)
    : name(tileName), render([ground, draw = std::move(draw)] {
          // Drawn at 720 pixels and scaled down to 180, which smooths edges and fine lines.
          QImage image(DRAWN_SIDE * OVERSAMPLING, DRAWN_SIDE * OVERSAMPLING, QImage::Format_RGB32);
          image.fill(QColor(ground));
          Canvas canvas(std::move(image), Canvas::Edges::Wrapped);
          draw(canvas);
          return canvas.finish().scaledToWidth(DRAWN_SIDE, Qt::SmoothTransformation);
      }) {}

Pattern::Pattern(const char* tileName, Shader shader)
    : name(tileName), render([shader = std::move(shader)] {
          return shade({SHADED_SIDE, SHADED_SIDE}, shader);
      }) {}

void addPatterns(Catalogue& catalogue) {
    const Patterns patterns = allPatterns();
    for (const Pattern& pattern : patterns)
        catalogue.push_back(picture(QString("patterns/%1.png").arg(pattern.name), pattern.render));
    // The closure keeps its own copy of the patterns, because it runs after this function has
    // returned.
    catalogue.push_back(picture("ui/framesPreview.png", [patterns] { return sampler(patterns); }));
}

}
