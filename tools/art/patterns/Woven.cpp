// Patterns of cloth: stripes, checks, weaves and stitches.

#include "art/kit/Noise.h"
#include "art/patterns/Layout.h"
#include "art/patterns/Pattern.h"

namespace brimlux::tools {

namespace {

// Makes cloth tiles in two ways and lists them in one table. The drawn ones lay bands, strokes and
// boxes over a ground colour, often see-through so that crossing threads deepen. The shaders work
// out a brightness or a mix of two inks from x and y alone, and repeat because their waves and
// weaves fit a whole number of times into the tile. None keeps state between calls.
constexpr QRgb WHITE = 0xFFFFFF;
constexpr QRgb IVORY = 0xF6EFDF;

/// The same stripe in the warp and in the weft.
void check(Canvas& canvas, double position, double width, Paint paint) {
    // A see-through paint is laid twice where the bands cross. With the 0.52 of the gingham, the
    // crossings reach 1 - 0.48 * 0.48, about 0.77.
    canvas.fill(rowBand(position, width), paint);
    canvas.fill(columnBand(position, width), paint);
}

void polkaDots(Canvas& canvas) {
    for (const Cell& cell : staggered(4, 8))
        canvas.fill(circle(cell.centre, 4.6), WHITE);
}

void awning(Canvas& canvas) {
    for (const Cell& cell : grid(4, 1)) {
        canvas.fill(columnBand(cell.centre.x(), 13), 0x27508F);
        for (const double side : {-9.5, 9.5})
            canvas.fill(columnBand(cell.centre.x() + side, 1.4), 0x6F9BD1);
    }
}

void gingham(Canvas& canvas) {
    for (const Cell& cell : grid(6, 1))
        check(canvas, cell.centre.x(), 10, {0xD9283A, 0.52});
}

void tartan(Canvas& canvas) {
    // Broad dark bands go first and thin bright lines last, or the lines would be dulled. The
    // stripes at 78 and 102 lie evenly about the white line at 90.
    check(canvas, 30, 40, {0x0E3B2A, 0.65});
    check(canvas, 30, 12, {0x101A40, 0.6});
    for (const double position : {78, 102})
        check(canvas, position, 6, {0x101A40, 0.55});
    check(canvas, 90, 2, {WHITE, 0.7});
    check(canvas, 30, 1.4, {0xF2C94C, 0.8});
    // Fine slanted shadows over the finished checks give the look of twill.
    for (const Cell& cell : grid(40, 1))
        canvas.fill(slantBand(cell.centre.x(), 1.2), {0x000000, 0.16});
}

void chevrons(Canvas& canvas) {
    for (const Cell& cell : grid(1, 6))
        canvas.stroke(zigzag(cell.centre.y(), 6, 4), cell.row % 2 ? 0x2BB3A8 : 0x3E4A5C, 7.5, Qt::FlatCap);
}

void herringbone(Canvas& canvas) {
    for (const Cell& cell : grid(8, 16)) {
        // Neighbouring columns slope opposite ways. The column count must stay even for the slopes
        // to alternate across the seam.
        const double rise = cell.column % 2 ? 5.5 : -5.5;
        canvas.stroke(line({cell.at(-6, rise), cell.at(6, -rise)}),
                      cell.anyOf({0xCFCAC0, 0xB3AEA5, 0xE0DBD0}), 2.7);
    }
}

void basket(Canvas& canvas) {
    for (const Cell& cell : grid(6, 6)) {
        for (int reed = -1; reed <= 1; ++reed) {
            // Turns the reed and its highlight together, so that odd cells run across the even
            // ones.
            const auto laid = [&](const QPainterPath& path) {
                return turned(path, cell.centre, cell.isOdd() ? 90 : 0);
            };
            // Passing the reed's number gives the three reeds of a cell a draw, and so a shade, of
            // their own.
            canvas.fill(laid(box(cell.at(0, 6.5 * reed), 19.6, 5.6, 1.4)),
                        cell.chance(reed) < 0.5 ? 0xD2A45F : 0xC3924C);
            canvas.fill(laid(oval(cell.at(0, 6.5 * reed - 0.7), 7.5, 1.2)), {0xF3D79E, 0.6});
        }
    }
}

void chequers(Canvas& canvas) {
    for (const Cell& cell : grid(8, 8)) {
        if (cell.isOdd())
            canvas.fill(box(cell.centre, 15, 15), 0x1C1C20);
    }
}

void deckchair(Canvas& canvas) {
    double top = 0;
    int index = 0;
    // The heights add up to 120, the height of the tile; widening one stripe means narrowing
    // another. Eighteen stripes over seven colours end on the fourth colour, which differs from
    // the first across the seam.
    for (const double height : {14, 3, 7, 2, 12, 5, 3, 16, 4, 2, 9, 6, 13, 3, 5, 8, 2, 6}) {
        canvas.fill(rowBand(top + height / 2, height),
                    nth({0xF08A6C, IVORY, 0x2F7F93, 0xF4C95D, 0x9AD1C8, IVORY, 0x364A6B}, index++));
        top += height;
    }
}

void graphPaper(Canvas& canvas) {
    // Columns 2, 7, 12 and 17 are heavy. Twenty is a multiple of five, so the spacing holds across
    // the edge.
    for (const Cell& cell : grid(20, 1))
        check(canvas, cell.centre.x(), cell.column % 5 == 2 ? 1 : 0.5,
              {WHITE, cell.column % 5 == 2 ? 0.7 : 0.3});
}

void crosses(Canvas& canvas) {
    for (const Cell& cell : staggered(4, 8)) {
        canvas.fill(box(cell.centre, 11, 3.4), WHITE);
        canvas.fill(box(cell.centre, 3.4, 11), WHITE);
    }
}

void arrowFeathers(Canvas& canvas) {
    for (const Cell& cell : grid(6, 4)) {
        const QPainterPath vane =
            polygon({cell.at(0.6, -15), cell.at(10, -25), cell.at(10, 5), cell.at(0.6, 15)});
        if (cell.isOdd()) {
            canvas.fill(vane, 0x6A3478);
            // Mirrors the vane about the cell's centre line: with the centre at x = 30, a point at
            // 40 moves to -40 + 60 = 20.
            canvas.fill(QTransform(-1, 0, 0, 1, 2 * cell.centre.x(), 0).map(vane), 0x6A3478);
        } else {
            canvas.fill(box(cell.centre, 1.2, 30), 0x6A3478);
        }
    }
}

void kilim(Canvas& canvas) {
    for (const Cell& cell : staggered(3, 2)) {
        for (int ring = 0; ring < 3; ++ring) {
            const int steps = 6 - 2 * ring;
            // Overlapping boxes grow narrower and taller, from 37.2 by 3.5 to 6.2 by 38.5 in the
            // outer ring, and together form a stepped diamond.
            for (int step = 0; step < steps; ++step)
                canvas.fill(box(cell.centre, 6.2 * (steps - step), 3.5 + 7 * step),
                            nth({IVORY, 0x1F4A5A, 0xE8A93A}, ring));
        }
    }
    for (const double y : {0, 60}) {
        canvas.fill(rowBand(y, 13), 0x2A1E1C);
        canvas.stroke(zigzag(y, 2.6, 10), 0xE8A93A, 1.8);
    }
}

void mudCloth(Canvas& canvas) {
    for (const Cell& cell : grid(10, 6)) {
        // A nudge of 0.6 in a drawn direction makes the marks look set by hand.
        const QPointF centre = cell.centre + polar(0.6, 360 * cell.chance());
        const auto mark = [&](const QPainterPath& path) {
            canvas.stroke(path.translated(centre), IVORY, 1.4);
        };
        if (cell.row % 3 == 0) {
            mark(line({{-3, -5}, {3, 0}, {-3, 5}}));
        } else if (cell.row % 3 == 1) {
            mark(line({{-3.5, -4}, {3.5, 4}}));
            mark(line({{-3.5, 4}, {3.5, -4}}));
        } else {
            // The pen is 1.4 wide, so a circle of radius 0.6 closes into a dot.
            mark(circle({}, cell.column % 2 ? 3.6 : 0.6));
        }
        mark(line({{-6.3, 10}, {6.3, 10}}));
    }
}

void knitting(Canvas& canvas) {
    for (const Cell& cell : grid(8, 12)) {
        for (const double side : {-1, 1}) {
            canvas.fill(petal(cell.at(7 * side, -8), cell.at(0, 8), 4.8),
                        cell.row % 6 < 2 ? 0xEBDDC2 : 0x6FA39A);
            canvas.stroke(line({cell.at(4.9 * side, -3.5), cell.at(2.4 * side, 2.5)}), {WHITE, 0.25}, 1.2);
        }
    }
}

void hatching(Canvas& canvas) {
    for (const Cell& cell : grid(4, 4)) {
        canvas.within(box(cell.centre, 27, 27), [&] {
            // Strokes of 40 outreach the diagonal of the 27 box, about 38, so slanted ones still
            // meet the clip.
            for (int stroke = -4; stroke <= 4; ++stroke)
                canvas.fill(turned(box(cell.at(0, 4.4 * stroke), 40, 1.5), cell.centre,
                                   45 * ((cell.column + 2 * cell.row) % 4)),
                            0xE9F0FA);
        });
    }
}

Ink denim(double x, double y) {
    const double twill =
        0.2 * std::sin(48 * TURN * (x + y)) + 0.2 * Noise{1, 100, 10, 2}(x, y) + 0.14 * Noise{2, 128}(x, y);
    return mix(ink(0x1B3560), ink(0x86A6CF), 0.33 + twill + 0.07 * Noise{3, 3, 3, 2}(x, y));
}

Ink linen(double x, double y) {
    // Two noises with their scales swapped stand for the threads of either direction.
    const double threads = Noise{4, 110, 5, 2}(x, y) + Noise{5, 5, 110, 2}(x, y);
    return ink(0xDDD0B8) * (1 + 0.065 * threads + 0.035 * std::sin(64 * TURN * x) * std::sin(64 * TURN * y));
}

Ink carbonFibre(double x, double y) {
    // Must stay a multiple of four, the length of the weave's cycle, for the tile to join.
    constexpr int TOWS = 24;
    const int column = static_cast<int>(x * TOWS);
    const int row = static_cast<int>(y * TOWS);
    const int phase = (column + row) % 4;
    const bool isWarp = phase < 2;
    // A tow stays on top for two cells, and phase % 2 tells which half this is. Halfway through
    // the second cell, along is (1 + 0.5) / 2 = 0.75. Brightness falls to its lowest at both ends,
    // where the tow dips under.
    const double along = (phase % 2 + fraction((isWarp ? y : x) * TOWS)) / 2;
    const double across = fraction((isWarp ? x : y) * TOWS);
    return ink(0x5A5E68) *
           (0.16 + (isWarp ? 0.85 : 0.4) * std::sin(PI * along) * std::sqrt(std::sin(PI * across)));
}

Ink buttonedVelvet(double x, double y) {
    const double u = fraction(3 * (x + y));
    // x - y is negative over half the tile. The fraction has to lie between 0 and 1, as std::pow
    // below gives no number for a negative base.
    const double v = fraction(3 * (x - y));
    const double puff = std::pow(std::sin(PI * u) * std::sin(PI * v), 0.4);
    // Buttons sit where u and v are both whole, so the distance is taken to the nearer side: u =
    // 0.9 counts as 0.1.
    const double fromButton = length(std::min(u, 1 - u), std::min(v, 1 - v));
    const Ink velvet = ink(0x9C1F3C) * (0.35 + puff * (0.7 + 0.55 * (v - u)) + 0.04 * Noise{6, 100}(x, y));
    // The limits fall, so the gold is full within 0.085 of a button and gone beyond 0.115.
    return mix(velvet, ink(0xE8C070) * (1.1 - 4 * fromButton), ramp(0.115, 0.085, fromButton));
}

}

Patterns wovenPatterns() {
    return {
        {"pat1", 0xD92F3E, polkaDots},
        {"pat2", 0xFAF7F0, awning},
        {"pat3", WHITE, gingham},
        {"pat4", 0xB3222C, tartan},
        {"pat5", WHITE, chevrons},
        {"pat6", 0x45464B, herringbone},
        {"pat7", 0x5A3A1A, basket},
        {"pat8", 0xF7F7F4, chequers},
        {"pat9", IVORY, deckchair},
        {"pat10", 0x1F5AA6, graphPaper},
        {"pat22", 0xE5B23A, crosses},
        {"pat28", IVORY, arrowFeathers},
        {"pat29", 0xB5402C, kilim},
        {"pat30", 0x2B2420, mudCloth},
        {"pat50", denim},
        {"pat51", linen},
        {"pat52", carbonFibre},
        {"pat58", 0x28453F, knitting},
        {"pat59", buttonedVelvet},
        {"pat62", 0x243B6B, hatching},
    };
}

}
