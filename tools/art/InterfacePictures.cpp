// The computed pictures of the interface: backgrounds, palette, ripple and the stand-by pictures.

#include "art/Catalogue.h"
#include "art/kit/Shading.h"

#include <QImageReader>
#include <QPainter>

#include <array>

namespace brimlux::tools {

namespace {

constexpr int TILE_SIDE = 48;
constexpr int RIPPLE_SIDE = 85;
constexpr int RIPPLE_FRAMES = 29;

// The glow sits a little above the middle. The farthest corner is about 0.78 away, short of 0.85,
// so the pure rim colour is not quite reached. Dithering hides the steps of so gentle a gradient.
QImage fade(QRgb centre, QRgb rim) {
    const auto glow = [=](double x, double y) {
        return mix(ink(centre), ink(rim), ramp(0, 0.85, length(x - 0.5, y - 0.4)));
    };
    return shade({768, 768}, glow, Rounding::Dithered);
}

QImage grid(QRgb ground, QRgb line) {
    constexpr int PITCH = TILE_SIDE / 4;
    return shade({TILE_SIDE, TILE_SIDE}, [=](double x, double y) {
        const auto weight = [](double position) {
            // Whole pixels from the middle of the tile. Pixel 24 gets the full line, and 0, 12 and
            // 36 the faint one. Pixel 47 gets none, so tiles laid side by side do not double the
            // line where they meet.
            const int fromCentre = static_cast<int>(position * TILE_SIDE) - TILE_SIDE / 2;
            return fromCentre == 0 ? 1 : fromCentre % PITCH == 0 ? 0.45 : 0;
        };
        return mix(ink(ground), ink(line), std::max(weight(x), weight(y)));
    });
}

QImage dots(QRgb ground, QRgb dot) {
    constexpr int DOTS = 3;
    return shade({TILE_SIDE, TILE_SIDE}, [=](double x, double y) {
        // The distance in pixels from the nearest dot's middle. Three dots divide 48 into pitches
        // of 16, so the pattern runs on across tiles.
        const double pixels = length(fraction(x * DOTS) - 0.5, fraction(y * DOTS) - 0.5) * TILE_SIDE / DOTS;
        return mix(ink(ground), ink(dot), ramp(2.2, 1, pixels));
    });
}

/// A column per hue from tint to shade, and a last row of greys from white to black.
QImage palette() {
    constexpr int PITCH = 30;
    constexpr int CELL = 28;
    constexpr std::array HUES{0, 22, 40, 56, 85, 130, 168, 194, 220, 258, 290, 328};
    constexpr std::array LIGHTNESSES{0.91F, 0.8F, 0.66F, 0.5F, 0.41F, 0.32F, 0.23F, 0.14F};
    constexpr int COLUMNS = HUES.size();
    constexpr int GREY_ROW = LIGHTNESSES.size();

    // A hairline inside each cell, darker than a light cell and lighter than a dark one, lets white read as a
    // colour on the light dialog and black on the dark one. A pick reads well inside it.
    constexpr float EDGE_DARKENING = 0.3F;
    constexpr float EDGE_LIGHTENING = 0.3F;
    const auto paintCell = [](QPainter& painter, int x, int y, const QColor& color) {
        painter.fillRect(x, y, CELL, CELL, color);
        const float lightness = color.lightnessF();
        // `darker` takes a percentage to divide by: 100 / 0.7 gives 142, which leaves about 0.7 of
        // the brightness. The other branch moves 0.3 of the way to white, so black gets an edge of
        // lightness 0.3. Greys have no hue and report -1, which `fromHslF` does not accept, hence
        // the `max`.
        const QColor edge = lightness > 0.5F
                                ? color.darker(static_cast<int>(100 / (1 - EDGE_DARKENING)))
                                : QColor::fromHslF(std::max(color.hslHueF(), 0.0F), color.hslSaturationF(),
                                                   lightness + (1 - lightness) * EDGE_LIGHTENING);
        painter.setPen(edge);
        // An outline one pixel wide covers one pixel more than the size given, so this stays
        // inside the cell.
        painter.drawRect(x, y, CELL - 1, CELL - 1);
    };

    // The last column and row need no gap after them: 11 * 30 + 28 = 358 wide and 8 * 30 + 28 =
    // 268 high.
    QImage image((COLUMNS - 1) * PITCH + CELL, GREY_ROW * PITCH + CELL, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (int column = 0; column < COLUMNS; ++column) {
        const float hue = static_cast<float>(HUES[column]) / 360;
        for (int row = 0; row < GREY_ROW; ++row)
            paintCell(painter, column * PITCH, row * PITCH, QColor::fromHslF(hue, 1, LIGHTNESSES[row]));
        // Runs from 255 in the first column to exactly 0 in the last.
        const int level = 255 - 255 * column / (COLUMNS - 1);
        paintCell(painter, column * PITCH, GREY_ROW * PITCH, QColor(level, level, level));
    }
    return image;
}

/// A disc that fills its cell, opens into a ring and fades. The frames stand in one row, because every whole
/// cell of the sheet counts as a frame and their number is prime.
QImage ripple() {
    return shade({RIPPLE_SIDE * RIPPLE_FRAMES, RIPPLE_SIDE}, [](double x, double y) {
        constexpr double RADIUS = RIPPLE_SIDE / 2.0;
        // The same for a whole cell: 0 in the first frame and, dividing by one less than the
        // count, exactly 1 in the last.
        const double time = std::floor(x * RIPPLE_FRAMES) / (RIPPLE_FRAMES - 1);
        const double distance = length(fraction(x * RIPPLE_FRAMES) - 0.5, y - 0.5) * RIPPLE_SIDE;
        // Starts at -5, which leaves the disc whole, and ends at 41.5 of a radius of 42.5. The
        // cube makes it open fast and then slow down.
        const double hole = (RADIUS + 4) * (1 - std::pow(1 - time, 3)) - 5;
        const double ring = unit(RADIUS - distance + 0.5) * ramp(hole - 5, hole + 1, distance + 1);
        // The power brings the last frame to full transparency, so the ripple ends without a jump.
        return grey(1).withAlpha(ring * std::pow(1 - time, 1.5));
    });
}

// Takes its numbers from the constants that `ripple` draws with, so the sheet and its description
// agree. Frames count from 0, so the last is 28.
QByteArray rippleDescription() {
    return QString(R"({
  "images": ["TouchAnimation.png"],
  "frames": {"width": %1, "height": %1, "count": %2, "regX": 0, "regY": 0},
  "animations": {"all": [0, %3]}
}
)")
        .arg(RIPPLE_SIDE)
        .arg(RIPPLE_FRAMES)
        .arg(RIPPLE_FRAMES - 1)
        .toUtf8();
}

QImage photograph(const QString& path) {
    constexpr int LONGER_SIDE = 1600;
    QImageReader reader(path);
    // Must come before `read`, as it lets the decoder produce the smaller picture directly. A
    // photograph of 4000 by 3000 becomes 1600 by 1200. One that cannot be read gives a null image,
    // for which `encode` returns no bytes.
    reader.setScaledSize(reader.size().scaled(LONGER_SIDE, LONGER_SIDE, Qt::KeepAspectRatio));
    return reader.read();
}

QImage transparent() {
    return shade({256, 256}, [](double, double) { return Ink{.alpha = 0}; });
}

}

void addInterfacePictures(Catalogue& catalogue, const QString& photographPath) {
    // These go straight into the catalogue, so none gets a small copy. The description is text and
    // bypasses `picture`, which would encode an image.
    catalogue.insert(catalogue.end(),
                     {
                         picture("ui/testImage.jpg", [=] { return photograph(photographPath); }),
                         picture("ui/transparent.png", transparent),

                         picture("ui/colorPanel.png", palette),
                         picture("ui/bgWhiteTileFade.png", [] { return fade(0xFBFBFC, 0xDEE0E4); }),
                         picture("ui/bgWhiteTileGrid.png", [] { return grid(0xF4F5F6, 0xE3E5E8); }),
                         picture("ui/bgWhiteTileDots.png", [] { return dots(0xF4F5F6, 0xDCDEE2); }),
                         picture("ui/bgBlackTileFade.png", [] { return fade(0x2A2C30, 0x0A0A0C); }),
                         picture("ui/bgBlackTileGrid.png", [] { return grid(0x141517, 0x232528); }),
                         picture("ui/bgBlackTileDots.png", [] { return dots(0x141517, 0x2B2D31); }),
                         picture("ui/TouchAnimation.png", ripple),
                         Artwork{"ui/TouchAnimation.json", rippleDescription},
                     });
}

}
