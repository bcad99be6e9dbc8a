// Patterns after the wallpapers and cloths of the 1920s to the 1980s.

#include "art/patterns/Layout.h"
#include "art/patterns/Pattern.h"

namespace brimlux::tools {

namespace {

// Paints tiles from flat shapes, largely in one small shared palette, and lists them in one table.
// The drawing functions walk over the cells of a layout and lay shapes from back to front on the
// ground colour given in the table, so the order of calls decides what stays visible. Many hand a
// shape built around the origin to nest, which turns it into concentric rings. One pattern is a
// shader instead, computed from x and y without a canvas.
constexpr QRgb CREAM = 0xF7EBCF;
constexpr QRgb MUSTARD = 0xE9AE2B;
constexpr QRgb ORANGE = 0xE2702A;
constexpr QRgb RUST = 0xB23F22;
constexpr QRgb BROWN = 0x54301E;
constexpr QRgb OLIVE = 0x868F34;
constexpr QRgb TEAL = 0x23807F;
constexpr QRgb MINT = 0x9CD1BF;
constexpr QRgb CORAL = 0xF0806A;
constexpr QRgb NAVY = 0x1F3350;
constexpr QRgb CHARCOAL = 0x28262B;
constexpr QRgb GOLD = 0xD9B45E;

/// Fills ever smaller copies of a shape, one in each colour.
void nest(Canvas& canvas, QPointF centre, const QPainterPath& shape, std::initializer_list<QRgb> colors) {
    // Four colours give scales of 1, 0.75, 0.5 and 0.25, so the rings are equally wide and the
    // last copy keeps some size. Large copies go first or they would hide the small ones. Scaling
    // works about the origin, so the shape must be built there and moved afterwards.
    double scale = 1;
    for (const QRgb color : colors) {
        canvas.fill(QTransform::fromScale(scale, scale).map(shape).translated(centre), color);
        scale -= 1.0 / static_cast<double>(colors.size());
    }
}

void ogees(Canvas& canvas) {
    const QPainterPath onion = curve([](double t) {
        // Height climbs from -1 to 1 in the first half of t and falls back in the second. The half
        // width is 0 at both tips and 28 in the middle, so changing sides at t = 0.5 leaves no
        // jump. Half widths of adjoining rows add up to 28 at any height, against a pitch of 30,
        // which leaves an even seam.
        const double y = 1 - std::abs(4 * t - 2);
        return QPointF((t < 0.5 ? 14 : -14) * (1 + std::cos(PI * y)), 30 * y);
    });
    for (const Cell& cell : staggered(2, 4))
        nest(canvas, cell.centre, onion, {cell.row % 2 ? ORANGE : MUSTARD, CREAM, RUST, BROWN});
}

void targets(Canvas& canvas) {
    for (const Cell& cell : grid(4, 4))
        nest(canvas, cell.centre, circle({}, 14),
             {cell.isOdd() ? TEAL : CORAL, CREAM, cell.isOdd() ? MUSTARD : NAVY, CREAM});
}

void quarterCircles(Canvas& canvas) {
    for (const Cell& cell : grid(6, 6)) {
        const std::initializer_list<QRgb> colors{0xD9402B, CREAM, NAVY, MUSTARD, 0x3D7FB8};
        // Both the ground and the quarter take their colour from the same five. The quarter's
        // index lies 1 to 4 past the ground's, so after wrapping it cannot match: ground 3 with a
        // draw of 2 gives 6, which is colour 1.
        const int ground = cell.choice(5);
        canvas.fill(box(cell.centre, 20, 20), nth(colors, ground));
        // The sector sits in a corner with a radius equal to the cell's side; quarter turns about
        // the centre carry it to the other corners.
        canvas.fill(turned(sector(cell.at(-10, -10), 20, 0, 90), cell.centre, 90 * cell.choice(4, 1)),
                    nth(colors, ground + 1 + cell.choice(4, 2)));
    }
}

void groovyWaves(Canvas& canvas) {
    for (const Cell& cell : grid(1, 10)) {
        QPainterPath band = wave(cell.centre.y(), 11, 2);
        // The lower edge is joined on backwards so the outline runs round the band; joined
        // forwards, it would cross itself. The drop of 12 equals the row pitch, so bands meet
        // without gaps.
        band.connectPath(wave(cell.centre.y() + 12, 11, 2).toReversed());
        canvas.fill(band, nth({BROWN, RUST, ORANGE, MUSTARD, CREAM}, cell.row));
    }
}

void starbursts(Canvas& canvas) {
    for (const Cell& cell : satin(2)) {
        for (int ray = 0; ray < 12; ++ray) {
            const QPointF tip = cell.centre + polar(ray % 2 ? 11 : 17, 30 * ray);
            canvas.stroke(line({cell.centre, tip}), CHARCOAL, 0.7);
            canvas.fill(circle(tip, 1.9), ray % 2 ? CREAM : RUST);
        }
        // The small star stands about 38 from the centre, well clear of the burst, whose longest
        // rays and beads end at about 19.
        canvas.fill(star(cell.at(36, 12), 8, 1.8, 4), CREAM);
    }
}

void boomerangs(Canvas& canvas) {
    for (const Cell& cell : satin(4))
        canvas.stamp({"boomerang", nth({CORAL, MINT, CREAM, MUSTARD}, cell.index)}, cell.centre, 26,
                     cell.index * 137);
}

void flowerPower(Canvas& canvas) {
    for (const Cell& cell : satin(3)) {
        // Petals of radius 6.4 sit 10.5 apart and overlap into one flower. The centre is painted
        // after them to cover the join.
        for (int petal = 0; petal < 6; ++petal)
            canvas.fill(circle(cell.centre + polar(10.5, 60 * petal + 17 * cell.index), 6.4),
                        nth({ORANGE, CREAM, MUSTARD, CORAL, CREAM}, cell.index));
        nest(canvas, cell.centre, circle({}, 6.5), {BROWN, MUSTARD});
    }
}

void screens(Canvas& canvas) {
    for (const Cell& cell : grid(3, 4))
        nest(canvas, cell.centre, box({}, 36, 26, 9),
             {cell.anyOf({OLIVE, MUSTARD, ORANGE}), BROWN, CREAM, OLIVE});
}

void decoFans(Canvas& canvas) {
    for (const Cell& cell : staggered(3, 6)) {
        const QPainterPath fan = fishScale(cell.centre, 20);
        // The clip keeps ribs and arc inside the scale. The outline is stroked after it ends, so
        // its full width shows.
        canvas.within(fan, [&] {
            for (int rib = -3; rib <= 3; ++rib)
                canvas.stroke(line({cell.at(0, 20), cell.centre + polar(16, 270 + 24 * rib)}), GOLD, 0.7);
            canvas.stroke(circle(cell.centre, 16), GOLD, 0.7);
        });
        canvas.stroke(fan, GOLD, 1.4);
    }
}

void harlequin(Canvas& canvas) {
    for (const Cell& cell : grid(6, 3)) {
        // Adding column and row lays the colours in diagonals. Six columns and three rows are both
        // multiples of three, so the cycle also fits at the seam.
        canvas.fill(diamond(cell.centre, 10, 20), nth({TEAL, RUST, MUSTARD}, cell.column + cell.row));
        canvas.fill(circle(cell.at(0, -20), 2), CHARCOAL);
    }
}

void arches(Canvas& canvas) {
    // The arch has its foot at y = 0, so the scaled copies in nest stand on one baseline. It is 28
    // tall, and the shift of 14 when it is placed centres it in the cell.
    QPainterPath arch = arc({0, -10}, 18, 180, 180);
    arch.connectPath(line({{18, 0}, {-18, 0}}));
    for (const Cell& cell : staggered(3, 4))
        nest(canvas, cell.at(0, 14), arch, {RUST, CORAL, MUSTARD, TEAL, CREAM});
}

void halfMoons(Canvas& canvas) {
    for (const Cell& cell : grid(4, 8))
        canvas.fill(turned(sector(cell.at(0, -7.5), 14.5, 0, 180), cell.centre, cell.column % 2 * 180),
                    cell.anyOf({CORAL, CREAM, MUSTARD, MINT}));
}

void houndstooth(Canvas& canvas) {
    // The tooth spans 25 units each way on a pitch of 20, so its points reach into the notches of
    // its neighbours.
    const QPainterPath tooth = polygon({{0, 0},
                                        {5, 0},
                                        {10, -5},
                                        {10, 0},
                                        {15, 0},
                                        {10, 5},
                                        {10, 10},
                                        {0, 20},
                                        {0, 15},
                                        {5, 10},
                                        {0, 10},
                                        {0, 5},
                                        {-5, 10},
                                        {-10, 10}});
    for (const Cell& cell : grid(6, 6))
        canvas.fill(tooth.translated(cell.centre), CHARCOAL);
}

void argyle(Canvas& canvas) {
    for (const Cell& cell : grid(4, 2))
        canvas.fill(diamond(cell.centre, 15, 30), cell.isOdd() ? 0x8E2B3A : 0x7D8FA8);
    // A second pass, because a diamond painted later would cover stitches that cross it. Ten
    // stitches of 3 by 6 lead from one centre to the next one diagonally, 30 by 60 away.
    for (const Cell& cell : grid(4, 2)) {
        for (int stitch = 0; stitch < 10; ++stitch) {
            for (const double side : {-1, 1})
                canvas.stroke(line({cell.at(side * 3 * stitch, 6 * stitch),
                                    cell.at(side * (3 * stitch + 1.6), 6 * stitch + 3.2)}),
                              CREAM, 0.8);
        }
    }
}

// Paints the top and the right side of a cube; the ground colour, left bare, serves as the left
// side.
void cubes(Canvas& canvas) {
    for (const Cell& cell : staggered(4, 4)) {
        canvas.fill(diamond(cell.at(0, -10), 15, 10), CREAM);
        canvas.fill(polygon({cell.centre, cell.at(15, -10), cell.at(15, 10), cell.at(0, 20)}), CORAL);
    }
}

void pipes(Canvas& canvas) {
    // The widest stroke goes over the whole grid before the next begins, so the thin stripes run
    // unbroken across cell borders. The turn is drawn from the cell, and must come out the same in
    // all three passes for the stripes to line up.
    for (const auto& [color, width] : {std::pair{ORANGE, 15}, {MUSTARD, 9}, {CREAM, 3}}) {
        for (const Cell& cell : grid(4, 4)) {
            for (const int half : {0, 180})
                canvas.stroke(
                    turned(arc(cell.at(-15, -15), 15, 0, 90), cell.centre, half + 90 * cell.choice(2, 3)),
                    color, width);
        }
    }
}

void sunsets(Canvas& canvas) {
    for (const Cell& cell : staggered(2, 4)) {
        canvas.within(circle(cell.centre, 18), [&] {
            for (int band = 0; band < 6; ++band)
                canvas.fill(box(cell.at(0, 6 * band - 15), 36, std::min(6.0, 7.6 - 0.9 * band)),
                            nth({0xFFE066, 0xFFBE4D, 0xFF9550, 0xFF6A6A, 0xF5478F, 0xC93BC4}, band));
        });
    }
}

void records(Canvas& canvas) {
    for (const Cell& cell : grid(3, 3)) {
        canvas.fill(circle(cell.centre, 18.5), CHARCOAL);
        for (const double radius : {9.5, 12.5, 15.5})
            canvas.stroke(circle(cell.centre, radius), {CREAM, 0.25}, 0.5);
        for (const double degrees : {35, 215})
            canvas.fill(sector(cell.centre, 18, degrees, 24), {CREAM, 0.14});
        canvas.fill(circle(cell.centre, 6.5), nth({CORAL, MINT, CREAM}, cell.column + cell.row));
        canvas.fill(circle(cell.centre, 1.1), CHARCOAL);
    }
}

void cassettes(Canvas& canvas) {
    for (const Cell& cell : staggered(3, 4))
        canvas.stamp({"cassette", nth({CORAL, MUSTARD, MINT, 0xC77DD6, ORANGE}, cell.index)}, cell.centre,
                     35);
}

void swellingDots(Canvas& canvas) {
    // Radii run from 5 at column and row 0 to 1 at column and row 6. Both cosines make one full
    // turn in twelve cells, so the swelling closes at the edges.
    for (const Cell& cell : grid(12, 12))
        canvas.fill(
            circle(cell.centre, 3 + std::cos(cell.column * TURN / 12) + std::cos(cell.row * TURN / 12)),
            CHARCOAL);
}

void beadCurtain(Canvas& canvas) {
    for (const Cell& cell : grid(6, 1))
        canvas.fill(columnBand(cell.centre.x(), 0.8), BROWN);
    for (const Cell& cell : grid(6, 6)) {
        if (cell.isOdd())
            nest(canvas, cell.centre, oval({}, 9, 12), {cell.anyOf({TEAL, OLIVE, ORANGE}), CREAM});
        else
            canvas.fill(circle(cell.centre, 3.4), BROWN);
    }
}

void nestedHexagons(Canvas& canvas) {
    const QPainterPath hexagon = polygon({{0, -18}, {18, -9}, {18, 9}, {0, 18}, {-18, 9}, {-18, -9}});
    for (const Cell& cell : staggered(3, 4))
        nest(canvas, cell.centre, hexagon, {MINT, TEAL, CREAM, MUSTARD});
}

void hourglasses(Canvas& canvas) {
    for (const Cell& cell : staggered(5, 4)) {
        // The corners are listed crosswise, so the outline crosses at the centre and makes two
        // triangles; in ring order it would be a rectangle.
        canvas.fill(polygon({cell.at(-9, -14), cell.at(9, -14), cell.at(-9, 14), cell.at(9, 14)}),
                    cell.anyOf({CHARCOAL, TEAL, CREAM}));
        canvas.fill(circle(cell.at(12, 0), 2.5), RUST);
    }
}

Ink meltingChecks(double x, double y) {
    // The sign of the product tells the two colours apart, and three waves a side give six checks.
    // The inner sines bend the borders; their whole numbers of turns keep the pattern repeating
    // when x or y grows by 1.
    const double check = std::sin(3 * TURN * (x + 0.045 * std::sin(2 * TURN * y))) *
                         std::sin(3 * TURN * (y + 0.045 * std::sin(TURN * x)));
    return mix(ink(0xB79AE0), ink(0xFFF1C9), ramp(-0.04, 0.04, check));
}

void pinwheels(Canvas& canvas) {
    for (const Cell& cell : grid(3, 3)) {
        for (int vane = 0; vane < 4; ++vane)
            canvas.fill(turned(sector(cell.at(9, 0), 9, 180, 180), cell.centre, 90 * vane),
                        nth({ORANGE, MINT, CREAM, MUSTARD}, vane));
        canvas.fill(circle(cell.at(20, 20), 2.5), CREAM);
    }
}

}

Patterns retroPatterns() {
    // The ground colour is often part of the design, so changing it changes a face, a gap or an
    // outline too. The shader takes none, since it colours each point itself.
    return {
        {"retro1", BROWN, ogees},           {"retro2", CREAM, targets},
        {"retro3", CREAM, quarterCircles},  {"retro4", CREAM, groovyWaves},
        {"retro5", MINT, starbursts},       {"retro6", 0x3C3F47, boomerangs},
        {"retro7", OLIVE, flowerPower},     {"retro8", CREAM, screens},
        {"retro9", 0x12332F, decoFans},     {"retro10", CREAM, harlequin},
        {"retro11", CREAM, arches},         {"retro12", NAVY, halfMoons},
        {"retro13", 0xF5F1E8, houndstooth}, {"retro14", NAVY, argyle},
        {"retro15", TEAL, cubes},           {"retro16", BROWN, pipes},
        {"retro17", 0x24124A, sunsets},     {"retro18", MUSTARD, records},
        {"retro19", TEAL, cassettes},       {"retro20", CREAM, swellingDots},
        {"retro21", 0xF3DDA6, beadCurtain}, {"retro22", NAVY, nestedHexagons},
        {"retro23", 0xF2B5A0, hourglasses}, {"retro24", meltingChecks},
        {"retro25", 0x3E2F4A, pinwheels},
    };
}

}
