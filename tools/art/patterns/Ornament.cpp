// Patterns of tiles, lattices and line work.

#include "art/patterns/Layout.h"
#include "art/patterns/Pattern.h"

namespace brimlux::tools {

namespace {

constexpr QRgb WHITE = 0xFFFFFF;
constexpr QRgb IVORY = 0xF7F1E3;
constexpr QRgb COBALT = 0x1F4B9E;

void bricks(Canvas& canvas) {
    for (const Cell& cell : staggered(4, 10)) {
        canvas.fill(box(cell.centre, 28.4, 10.4, 0.8), cell.anyOf({0xA8452F, 0xB9583A, 0x933A2A, 0xC26A48}));
        // The strip ends at 4.6 + 0.6 = 5.2 below the centre, flush with the lower edge of the
        // brick.
        canvas.fill(box(cell.at(0, 4.6), 28.4, 1.2), {0x000000, 0.18});
        // Starts at 1 because pit and -pit have to be different questions; at 0 both would be the
        // same and the pit would sit on the brick's diagonal. The ranges keep pits within 13
        // across and 4 down, inside the brick.
        for (int pit = 1; pit < 9; ++pit)
            canvas.fill(circle(cell.at(26 * cell.chance(pit) - 13, 8 * cell.chance(-pit) - 4), 0.45),
                        {0x000000, 0.2});
    }
}

void honeycomb(Canvas& canvas) {
    // Taller than a row is high, so that the points reach in between the hexagons of the staggered
    // rows above and below. The ground shows as a thin wall between them.
    const QPainterPath hexagon = polygon({{0, -12}, {10.7, -6}, {10.7, 6}, {0, 12}, {-10.7, 6}, {-10.7, -6}});
    for (const Cell& cell : staggered(5, 6))
        canvas.fill(hexagon.translated(cell.centre), cell.anyOf({0xF7B924, 0xF2A516, 0xFFD04F, 0xE8920F}));
}

void quatrefoils(Canvas& canvas) {
    for (const Cell& cell : grid(3, 3)) {
        for (int lobe = 0; lobe < 360; lobe += 90)
            canvas.stroke(arc(cell.centre + polar(10, lobe), 10, lobe - 90, 180), WHITE, 2.2);
    }
}

void mermaidScales(Canvas& canvas) {
    // The radius has to be half a column and one full row, or the scales would gap or overlap: for
    // a side of 120, that is 20 / 2 and 120 / 12.
    for (const Cell& cell : staggered(6, 12)) {
        canvas.fill(fishScale(cell.centre, 10), cell.anyOf({0x3CB8B0, 0x6FD3C4, 0x3E8FC4, 0x9A8FDB}));
        canvas.stroke(fishScale(cell.centre, 10), 0xE8FAF5, 0.9);
    }
}

void seaWaves(Canvas& canvas) {
    for (const Cell& cell : staggered(3, 6)) {
        // Clipping to the scale hides the lower part of the rings, as if the next waves stood in
        // front.
        canvas.within(fishScale(cell.centre, 20), [&] {
            for (const double radius : {19.0, 14.0, 9.0, 4.0})
                canvas.stroke(circle(cell.centre, radius), IVORY, 1.8);
        });
    }
}

void linkedCircles(Canvas& canvas) {
    for (const Cell& cell : grid(4, 4)) {
        // Petals run between the middles of neighbouring cell sides, so their tips meet those of
        // the next cells and the arcs read as linked circles.
        for (int side = 0; side < 360; side += 90)
            canvas.fill(petal(cell.centre + polar(15, side), cell.centre + polar(15, side + 90), 8),
                        0xF6D9C4);
        canvas.fill(circle(cell.centre, 2), 0xF6D9C4);
    }
}

void hempLeaves(Canvas& canvas) {
    for (const Cell& cell : staggered(3, 4)) {
        for (const double down : {-30, 30}) {
            // The centre of gravity of the triangle: its corners are 0, 0 and 30 down, so the
            // middle is 10 down. The triangle's far corners are centres of neighbouring cells.
            const QPointF middle = cell.at(20, down / 3);
            canvas.stroke(polygon({cell.centre, cell.at(40, 0), cell.at(20, down)}), IVORY, 0.9);
            for (const QPointF corner : {cell.centre, cell.at(40, 0), cell.at(20, down)})
                canvas.stroke(line({middle, corner}), IVORY, 0.9);
        }
    }
}

void meander(Canvas& canvas) {
    // Enters and leaves at the same height, 24 apart, which is one column for a side of 120, so
    // the cells join into one running line. The square caps fill the corners at the joints.
    const QPainterPath key =
        line({{-12, 8}, {-12, -8}, {6, -8}, {6, 2.7}, {0, 2.7}, {0, -2.7}, {-6, -2.7}, {-6, 8}, {12, 8}});
    for (const Cell& cell : grid(5, 4)) {
        canvas.stroke(key.translated(cell.centre), 0x2A1C16, 2.6, Qt::SquareCap);
        canvas.fill(box(cell.at(0, 15), 24, 3.4), IVORY);
    }
}

void starsAndCrosses(Canvas& canvas) {
    for (const Cell& cell : grid(3, 3)) {
        // 15.3 is 20 * cos 45 / cos 22.5, which gives the outline of two squares laid over each
        // other an eighth of a turn apart. The points touch the neighbouring stars, and the ground
        // left between them forms the crosses.
        canvas.fill(star(cell.centre, 20, 15.3, 8), 0x17858C);
        canvas.stroke(star(cell.centre, 20, 15.3, 8), IVORY, 1.6);
        canvas.fill(star(cell.centre, 10, 5, 8), IVORY);
        canvas.fill(circle(cell.centre, 2.8), 0xE0A030);
    }
}

void triangles(Canvas& canvas) {
    for (const Cell& cell : staggered(5, 6)) {
        // Each cell paints one triangle up and one down on a shared base, and the apex falls where
        // two bases of the staggered next row meet. `down` also serves as the question, so the two
        // colours are chosen separately.
        for (const int down : {-20, 20})
            canvas.fill(polygon({cell.at(-12, 0), cell.at(12, 0), cell.at(0, down)}),
                        nth({0xF6C9C0, 0xFBF3EA, 0x9FB8C7, 0xE99A8D, 0x52657A}, cell.choice(5, down)));
    }
}

void trellis(Canvas& canvas) {
    for (const Cell& cell : grid(4, 3)) {
        // Half a cell each way, so the corners touch those of the neighbours and the bars run on.
        canvas.stroke(diamond(cell.centre, 15, 20), WHITE, 4);
        canvas.stroke(diamond(cell.centre, 6, 8), WHITE, 0.9);
    }
}

void ripples(Canvas& canvas) {
    for (const Cell& cell : grid(1, 15))
        canvas.stroke(wave(cell.centre.y(), 3, 5).translated(cell.row * 4.8, 0),
                      cell.row % 3 ? 0x7CC3DE : 0x1F6F9E, 2.2);
}

void maze(Canvas& canvas) {
    for (const Cell& cell : grid(12, 12)) {
        // Picks one of the cell's two diagonals. Both end in cell corners, so the strokes link up
        // into walls whichever is picked.
        const double rise = cell.chance(2) < 0.5 ? 5 : -5;
        canvas.stroke(line({cell.at(-5, rise), cell.at(5, -rise)}), 0x22242B, 2.8);
    }
}

void octagonFloor(Canvas& canvas) {
    for (const Cell& cell : grid(5, 5)) {
        // Turning by half a corner's angle lays the sides flat against the neighbours. They are
        // 12.5 * cos 22.5 = 11.5 from the centre, so a thin joint stays open between tiles. The
        // dark diamond fills the corner where four octagons meet.
        canvas.fill(turned(regularPolygon(cell.centre, 12.5, 8), cell.centre, 22.5),
                    cell.anyOf({0xF7F5EF, 0xEEEBE2}));
        canvas.fill(diamond(cell.at(12, 12), 6.2, 6.2), 0x23252B);
    }
}

void glazedTiles(Canvas& canvas) {
    for (const Cell& cell : grid(2, 2)) {
        for (int eighth = 0; eighth < 8; ++eighth) {
            const bool isLong = eighth % 2;
            // Odd petals point at the tile's corners and may be longer. They stop at 25, short of
            // the corner ring, which starts 42.4 - 13 = 29.4 out.
            canvas.fill(petal(cell.centre + polar(5, 45 * eighth),
                              cell.centre + polar(isLong ? 25 : 19, 45 * eighth), 7),
                        isLong ? COBALT : 0x6F9FDB);
            if (!isLong)
                canvas.fill(circle(cell.centre + polar(24, 45 * eighth), 2.2), COBALT);
        }
        canvas.fill(circle(cell.centre, 3.4), 0xF0B429);
        canvas.stroke(circle(cell.at(30, 30), 13), COBALT, 2);
        canvas.fill(star(cell.at(30, 30), 10, 4, 4), 0xF0B429);
        canvas.stroke(box(cell.centre, 60, 60), {COBALT, 0.2}, 0.6);
    }
}

void spirals(Canvas& canvas) {
    for (const Cell& cell : satin(3)) {
        // Alternate spirals wind in opposite directions, each making 1200 / 360 = 3.3 turns.
        const double hand = cell.index % 2 ? 1 : -1;
        canvas.stroke(
            curve([&](double t) { return cell.centre + polar(17.5 * t, hand * 1200 * t + 70 * cell.index); }),
            0xE0B85A, 1.8);
        // The middle of the square formed by four neighbouring spirals: for a side of 120 the
        // lattice steps are (12, 36) and (36, -12), and half their sum is (24, 12).
        canvas.fill(circle(cell.at(24, 12), 2.2), IVORY);
    }
}

void circuit(Canvas& canvas) {
    constexpr QRgb COPPER = 0x7FD6A0;
    for (const Cell& cell : grid(4, 4)) {
        const auto laid = [&](const QPainterPath& path) {
            // Tracks leave at the middle of all four sides, so they meet the neighbours' tracks
            // whichever quarter turn is chosen. The choice is fixed for the cell, so repeated
            // calls turn each part alike.
            return turned(path, {}, 90 * cell.choice(4)).translated(cell.centre);
        };
        canvas.stroke(laid(line({{-15, 0}, {-8, 0}, {0, -8}, {0, -15}})), COPPER, 1.2);
        canvas.stroke(laid(line({{15, 0}, {7, 0}, {3, 4}})), COPPER, 1.2);
        canvas.stroke(laid(line({{0, 15}, {0, 12}, {-3, 9}, {-8, 9}})), COPPER, 1.2);
        for (const QPointF pad : {QPointF(1.6, 5.2), QPointF(-10, 9)})
            canvas.stroke(laid(circle(pad, 1.7)), 0xF0D27A, 1.1);
        if (cell.chance(1) < 0.5) {
            // Pins go first; the body covers their middles and leaves 2 showing at either end.
            for (const double pin : {-3, 0, 3})
                canvas.fill(box(cell.at(15 + pin, 15), 1.2, 11), 0xD5DAD8);
            canvas.fill(box(cell.at(15, 15), 10, 7, 0.7), 0x111815);
        }
    }
}

void poolMosaic(Canvas& canvas) {
    for (const Cell& cell : grid(12, 12))
        canvas.fill(box(cell.centre, 8.8, 8.8, 1),
                    cell.anyOf({0x2D9BCB, 0x56BDDD, 0x1B6FAE, 0x8FDAE6, 0x3FB4C4}));
}

void chains(Canvas& canvas) {
    for (const Cell& cell : staggered(4, 6)) {
        canvas.stroke(box(cell.centre, 21, 11, 5.5), 0xC79A3B, 2.8);
        canvas.stroke(line({cell.at(-5, -5.9), cell.at(5, -5.9)}), 0xFBE9B0, 0.8);
    }
    // A second pass, so that the connecting bars lie over both links they join. Drawn in the loop
    // above, a bar would be covered by the next link.
    for (const Cell& cell : staggered(4, 6))
        canvas.stroke(line({cell.at(7, 0), cell.at(23, 0)}), 0xEBC765, 3.2);
}

}

Patterns ornamentPatterns() {
    return {
        {"pat11", 0xD9CFC0, bricks},
        {"pat12", 0xFFF1C4, honeycomb},
        {"pat13", 0x8FA3B0, quatrefoils},
        {"pat14", 0x3CB8B0, mermaidScales},
        {"pat15", 0x1C4478, seaWaves},
        {"pat16", 0xC4604A, linkedCircles},
        {"pat17", 0xCE7F93, hempLeaves},
        {"pat18", 0xD27A3C, meander},
        {"pat19", 0x1B2F5E, starsAndCrosses},
        {"pat20", WHITE, triangles},
        {"pat23", 0x86B68A, trellis},
        {"pat25", 0xF2FAFC, ripples},
        {"pat26", 0xFFDD4A, maze},
        {"pat31", 0xA9A69E, octagonFloor},
        {"pat32", 0xFBFAF4, glazedTiles},
        {"pat34", 0x4A1F47, spirals},
        {"pat60", 0x0E5236, circuit},
        {"pat61", 0xE8F3F5, poolMosaic},
        {"pat63", 0x17202F, chains},
    };
}

}
