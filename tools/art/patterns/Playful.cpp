// Patterns of things: for fun, birthdays, children, love, Christmas and Halloween.

#include "art/kit/Marks.h"
#include "art/patterns/Layout.h"
#include "art/patterns/Pattern.h"

#include <array>

namespace brimlux::tools {

namespace {

// Draws seamless tiles of stamped motifs and small shapes, and lists them in one table. Most
// entries hold a Print, a callable that paints a backdrop and then stamps motifs over a layout;
// the others name a free function that draws on the canvas itself. Both fit the same Canvas
// callback, which runs when the pattern is rendered. Variation comes from a cell's index and
// draws, so the functions share constants but no changing state.
constexpr QRgb WHITE = 0xFFFFFF;
constexpr QRgb RED = 0xF2425A;
constexpr QRgb ORANGE = 0xFF8F3C;
constexpr QRgb YELLOW = 0xFFC930;
constexpr QRgb GREEN = 0x4CC27A;
constexpr QRgb BLUE = 0x2FA8E8;
constexpr QRgb VIOLET = 0x9B6BDF;
constexpr QRgb PINK = 0xF77FB0;
constexpr QRgb NAVY = 0x232A55;
// Six colours in spectrum order: a grid of six columns uses each once, and the cycle closes at the
// tile's edge.
constexpr std::initializer_list<QRgb> RAINBOW{RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET};

/// What lies behind the motifs of a print.
enum class Backdrop { Plain, Dots, Stars, Stripes, Slants, Checks, Waves, Rain, Roads, Threads };

// Runs before the motifs, since it paints over whatever lies on the canvas. Cases made of filled
// shapes go through the helper; Waves strokes its lines instead, and Plain leaves the ground bare.
void drawBackdrop(Canvas& canvas, Backdrop backdrop, QRgb color) {
    const auto each = [&](const Cells& cells, const std::function<QPainterPath(const Cell&)>& shape,
                          double opacity = 1) {
        for (const Cell& cell : cells)
            canvas.fill(shape(cell), {color, opacity});
    };
    switch (backdrop) {
    case Backdrop::Plain:
        return;
    case Backdrop::Dots:
        return each(staggered(8, 16), [](const Cell& cell) { return circle(cell.centre, 1.1); });
    case Backdrop::Stars:
        return each(strewn(6, 6, 6),
                    [](const Cell& cell) { return star(cell.centre, 1.5 + 2 * cell.chance(), 0.9, 4); });
    case Backdrop::Stripes:
        return each(grid(6, 1), [](const Cell& cell) { return columnBand(cell.centre.x(), 10); });
    case Backdrop::Slants:
        return each(grid(8, 1), [](const Cell& cell) { return slantBand(cell.centre.x(), 6); });
    case Backdrop::Checks:
        // Columns and rows are two half-opaque passes. Where they cross, the colour is laid twice
        // and covers 1 - 0.5 * 0.5 = 0.75 of the ground, which gives the darker squares of a
        // gingham.
        each(
            grid(6, 1), [](const Cell& cell) { return columnBand(cell.centre.x(), 10); }, 0.5);
        return each(
            grid(1, 6), [](const Cell& cell) { return rowBand(cell.centre.y(), 10); }, 0.5);
    case Backdrop::Waves:
        for (const Cell& cell : grid(1, 8))
            canvas.stroke(wave(cell.centre.y(), 1.6, 8), color, 1.4);
        return;
    case Backdrop::Rain:
        return each(strewn(8, 8, 4),
                    [](const Cell& cell) { return petal(cell.at(1, -3), cell.at(-1, 3), 1.8); });
    case Backdrop::Roads:
        // The four rows match the four rows of the car layout, 30 apart, and the shift of 15 puts
        // the dashes midway between them.
        return each(grid(8, 4), [](const Cell& cell) { return box(cell.at(0, 15), 8, 1.6); });
    case Backdrop::Threads:
        return each(grid(4, 1), [](const Cell& cell) { return columnBand(cell.centre.x() + 15, 0.7); });
    }
}

/// Motifs taken in turn and set out on a layout, each leaning by up to `lean` degrees.
struct Print {
    // Must not be empty, because the cell index is taken modulo its size.
    std::vector<Motif> motifs;
    Cells layout;
    double size;
    // Zero keeps motifs upright; 180 lets them point in any direction.
    double lean;
    Backdrop backdrop = Backdrop::Plain;
    QRgb backdropColor = WHITE;

    void operator()(Canvas& canvas) const {
        drawBackdrop(canvas, backdrop, backdropColor);
        for (const Cell& cell : layout) {
            const Motif motif = motifs[static_cast<std::size_t>(cell.index) % motifs.size()];
            // Stepping by 0.382 and keeping the fraction scatters the angles without random
            // numbers, so a tile comes out the same each time. With a lean of 35, index 0 gives
            // 0.2 and -21 degrees, index 1 gives 0.582 and about 6, index 2 gives 0.964 and about
            // 32.
            canvas.stamp(motif, cell.centre, size, lean * (2 * fraction(0.2 + cell.index * 0.382) - 1));
        }
    }
};

// The order of the colours becomes the order of turns, and a repeated colour gets a larger share:
// the fish list names ORANGE first and last of five, so twelve cells show five orange fish.
std::vector<Motif> tinted(const char* name, std::initializer_list<QRgb> colors) {
    std::vector<Motif> motifs;
    for (const QRgb color : colors)
        motifs.push_back({name, color});
    return motifs;
}

void confetti(Canvas& canvas) {
    for (const Cell& cell : strewn(8, 8, 4)) {
        // The four shapes share one type, so one can be picked by number. Turning about the cell's
        // centre keeps the piece in its place.
        const std::array shapes{box(cell.centre, 8, 3.4), circle(cell.centre, 2.6),
                                regularPolygon(cell.centre, 4.4, 3), star(cell.centre, 5, 2.2, 5)};
        canvas.fill(turned(shapes[cell.choice(4)], cell.centre, 360 * cell.chance(1)), cell.anyOf(RAINBOW));
    }
}

void rainbowStripes(Canvas& canvas) {
    for (const Cell& cell : grid(6, 1))
        canvas.fill(slantBand(cell.centre.x(), 17), nth(RAINBOW, cell.index));
}

void squiggles(Canvas& canvas) {
    for (const Cell& cell : strewn(5, 6, 2)) {
        // The shapes are built around the origin, so they must be turned before they are moved to
        // the cell; the other way round they would swing away from it.
        const std::array shapes{
            curve([](double t) { return QPointF(17 * t - 8.5, 2.4 * std::sin(2 * TURN * t)); }),
            regularPolygon({}, 6, 3), arc({}, 5, 0, 220), line({{-7, 2}, {-3, -2}, {0, 2}, {3, -2}, {7, 2}})};
        canvas.stroke(turned(shapes[cell.index % 4], {}, 360 * cell.chance()).translated(cell.centre),
                      cell.anyOf({PINK, YELLOW, 0x3FD9C8, WHITE}), 2.2);
    }
}

// The row offset is multiplied before the whole-number division, so rows start at colours 0, 2, 5,
// 7, 10 and 12. Halving 5 first would give a plain step of 2.
void gumballs(Canvas& canvas) {
    for (const Cell& cell : staggered(6, 6))
        canvas.fill(circle(cell.centre, 7.5), nth(RAINBOW, cell.column + cell.row * 5 / 2));
}

void splashes(Canvas& canvas) {
    // Made afresh on each call, so a second rendering starts from the same throws.
    Dice dice(1);
    for (const Cell& cell : satin(3))
        splash(canvas, dice, cell.centre, 5 + 5 * cell.chance(),
               nth({RED, YELLOW, BLUE, GREEN, VIOLET}, cell.index));
}

void bubbles(Canvas& canvas) {
    for (const Cell& cell : strewn(5, 6, 8)) {
        // Multiplying two draws favours small bubbles: 0.5 twice gives a radius of 5.75, where a
        // single draw would give 8.5.
        const double radius = 3 + 11 * cell.chance() * cell.chance();
        canvas.fill(circle(cell.centre, radius), {WHITE, 0.2});
        canvas.stroke(circle(cell.centre, radius), {WHITE, 0.7}, 0.8);
        canvas.stroke(arc(cell.centre, radius * 0.68, 195, 55), WHITE, radius / 7);
    }
}

void bunting(Canvas& canvas) {
    // The cord hangs from y = -10 at x = 0 and 60 and sags to -1 at 30. Its span of 60 equals the
    // column pitch, so neighbouring swags meet.
    const auto cord = [](double x) { return QPointF(x, 9 * std::abs(std::sin(x / 60 * PI)) - 10); };
    for (const Cell& cell : staggered(2, 4)) {
        for (int flag = 0; flag < 4; ++flag) {
            const QPointF left = cord(15 * flag + 1.5);
            const QPointF right = cord(15 * flag + 13.5);
            // Shifting the tip sideways by the difference in height hangs the flag nearly square
            // to the cord. For the first flag the cord drops from about -9.3 to -4.2, so the tip
            // moves about 5 to the left.
            const QPointF tip = (left + right) / 2 + QPointF(left.y() - right.y(), 14);
            canvas.fill(polygon({left, right, tip}).translated(cell.centre),
                        nth(RAINBOW, 4 * cell.index + flag));
        }
        // Drawn after the flags to cover their upper edges.
        canvas.stroke(curve([&](double t) { return cell.centre + cord(60 * t); }), NAVY, 0.9);
    }
}

void daisies(Canvas& canvas) {
    for (const Cell& cell : satin(3)) {
        const double radius = cell.index % 2 ? 15 : 10;
        // Twelve petals reach from 0.2 to 1.0 of the radius. The yellow disc comes last and, at
        // 0.27, hides their inner ends.
        for (int degrees = 0; degrees < 360; degrees += 30)
            canvas.fill(
                turned(oval(cell.at(0.6 * radius, 0), 0.4 * radius, 0.14 * radius), cell.centre, degrees),
                WHITE);
        canvas.fill(circle(cell.centre, 0.27 * radius), YELLOW);
    }
}

/// A knitted jumper: the chart is a quarter of a star, mirrored both ways.
void jumper(Canvas& canvas) {
    // The first character of the first row is the middle of the star. Ten rows and eight columns
    // serve the distances 0 to 9 and 0 to 7 taken from it below.
    constexpr std::array CHART{"#.......", ".###....", ".####...", ".##.##..", "..##....",
                               "...#...#", "......#.", "........", "########", "#.#.#.#."};
    // The motif repeats after 14 columns and 18 rows, so the grid must stay a multiple of both or
    // the star breaks at the seam.
    for (const Cell& cell : grid(28, 36)) {
        // Columns 5 and 9 both lie 2 from the middle column 7 and read the same character, which
        // makes the mirror image.
        const bool isWhite = CHART[std::abs(cell.row % 18 - 9)][std::abs(cell.column % 14 - 7)] == '#';
        // Two strokes leaning towards each other form the V of one stitch.
        for (const double side : {-1.7, 1.7})
            canvas.stroke(line({cell.at(side * 0.85, -1.2), cell.at(side * 0.2, 1.2)}),
                          isWhite ? 0xFFF6EA : 0xC4202F, 1.9);
    }
}

}

Patterns playfulPatterns() {
    using enum Backdrop;
    // The names give the number of cells, which decides how motifs are shared out: five motifs on
    // five cells appear once each, while three on ten appear four, three and three times.
    const Cells five = satin(2);
    const Cells eight = staggered(2, 4);
    const Cells ten = satin(3);
    const Cells twelve = staggered(3, 4);
    // A Print lists motifs, layout, size and lean, then optionally backdrop and its colour, which
    // is white if left out. The layouts are copied into the Prints, so rendering can happen after
    // this function has returned.
    return {
        {"fun0", 0xFFFBF2, confetti},
        {"fun2", 0xA8E6D7, Print{tinted("ice-cream", {PINK, 0x8A5236}), ten, 35, 35, Dots}},
        {"fun3", 0xFFE3E0, Print{{{"watermelon"}}, ten, 31, 180}},
        {"fun4", WHITE, rainbowStripes},
        {"fun5", 0x8FD3F4,
         Print{tinted("doughnut", {PINK, 0x6B3B22, VIOLET}), eight, 34, 180, Slants, 0xA6DDF7}},
        {"fun6", WHITE, Print{{{"cherries"}}, eight, 29, 25, Checks, 0xBFE0F5}},
        {"fun7", 0x17806D, Print{tinted("citrus", {0xFFD21F, ORANGE, 0xA6D62E}), grid(4, 4), 30, 40}},
        {"fun8", 0x201C38, squiggles},
        {"fun9", 0xFF8E8E, Print{{{"pineapple"}}, eight, 40, 0}},
        {"fun10", 0xFFF4D6, Print{tinted("notes", {NAVY, RED}), ten, 24, 30, Waves, 0xE8D5A3}},
        {"fun13", 0xFFD95A, Print{tinted("sunglasses", {RED, WHITE, BLUE}), eight, 38, 25}},
        {"fun14", 0xE2F1FA,
         Print{tinted("umbrella", {RED, YELLOW, BLUE, GREEN, VIOLET}), five, 38, 30, Rain, 0x8DBFE3}},
        {"fun15", 0x4B2A99,
         Print{tinted("bolt", {YELLOW, PINK, 0x4DE1F0}), staggered(4, 4), 28, 0, Dots, 0x7452C7}},
        {"fun16", WHITE, gumballs},
        {"fun17", 0xFCEBD2, Print{{{"cactus"}}, twelve, 29, 0}},
        {"fun18", 0xFAFAF7, splashes},
        {"fun19", 0xFFF7D9, Print{{{"strawberry"}}, satin(4), 22, 70}},
        {"fun20", 0x35B6DE, bubbles},
        {"bday0", 0xDFF3FF, Print{tinted("balloon", {RED, YELLOW, BLUE, GREEN, VIOLET}), ten, 44, 18}},
        {"bday1", 0xFFC4D8,
         Print{tinted("cupcake", {VIOLET, 0x25B5A8, ORANGE}), eight, 35, 0, Stripes, 0xFFB3CD}},
        {"bday2", NAVY,
         Print{{{"gift", RED}, {"party-hat", BLUE}, {"gift", GREEN}, {"party-hat", PINK}},
               ten,
               28,
               35,
               Stars,
               YELLOW}},
        {"bday3", 0xFFF8E7, bunting},
        {"kids1", 0x1B2450,
         Print{{{"rocket", RED}, {"planet", ORANGE}, {"rocket", BLUE}, {"planet", VIOLET}, {"rocket", GREEN}},
               five,
               42,
               60,
               Stars}},
        {"kids2", 0x137FA8, Print{tinted("fish", {ORANGE, YELLOW, PINK, 0x7FE3D0, ORANGE}), twelve, 32, 10}},
        {"kids3", 0x9EDCF5, Print{{{"duck"}}, eight, 30, 12, Waves}},
        {"kids4", 0x6C7486, Print{tinted("car", {RED, YELLOW, BLUE, GREEN, ORANGE}), twelve, 30, 0, Roads}},
        {"kids5", 0xC6E6F0, Print{tinted("sailboat", {RED, YELLOW}), five, 38, 10, Waves, 0x8CC4DA}},
        {"kids6", 0xFFF3D4, Print{tinted("dinosaur", {GREEN, ORANGE, 0x4AA7C9}), ten, 31, 12}},
        {"kids7", 0xE9EEF2,
         Print{tinted("robot", {0x58B7D8, 0xF5A93B, 0x7CC576}), eight, 37, 0, Checks, 0xD9E1E8}},
        {"kids8", 0xE8C79A, Print{tinted("paw", {0x6B4226, 0xFFF6E8, 0xA86B38}), satin(4), 19, 70}},
        {"girls1", 0xF3EAFF, Print{tinted("butterfly", {PINK, VIOLET, 0x4FC6C9}), ten, 29, 50}},
        {"girls2", 0xFFE1EC, Print{tinted("bow", {0xE8508A}), twelve, 25, 0, Dots}},
        {"girls3", 0xB98BE0, Print{tinted("crown", {0xE8508A, BLUE}), eight, 30, 15, Stars}},
        {"girls4", 0xF79AB8, daisies},
        {"girls5", 0xBFE6FA, Print{{{"rainbow"}}, eight, 40, 0}},
        {"girls6", 0xFFCFC2, Print{tinted("cat", {WHITE, 0xB9B4C7, 0xF5A55A}), ten, 29, 20}},
        {"girls7", 0x3A2463, Print{tinted("gem", {PINK, 0x5AD8E6, 0xC59BFF}), satin(4), 20, 35}},
        {"girls8", 0xFFF9EE, Print{tinted("tulip", {RED, PINK, YELLOW}), staggered(4, 4), 30, 8}},
        {"love0", 0xFFE6EA, Print{tinted("heart", {0xE0213F, PINK, 0xA3123A}), satin(4), 21, 30}},
        {"love1", 0xC81E45,
         Print{{{"love-letter", RED}, {"heart", 0xFFB3C4}}, ten, 27, 30, Slants, 0xD32F54}},
        {"xmas0", 0xFBF3E2, Print{tinted("fir", {0x1F7A4A, 0x4A9E5C}), twelve, 31, 0}},
        {"xmas1", 0x1F4F8F, Print{tinted("snowflake", {WHITE, 0xA9D6FA}), ten, 28, 30, Dots, 0x5D8AC4}},
        {"xmas2", 0x1E7A52, Print{{{"candy-cane"}}, ten, 33, 70}},
        {"xmas3", 0x16263F,
         Print{tinted("bauble", {0xDB2A3C, 0xE3B23C, 0x2FA37A}), eight, 31, 0, Threads, 0xE8C46A}},
        {"xmas4", 0x8CC3E6, Print{tinted("snowman", {RED, GREEN}), five, 44, 12, Stars}},
        {"xmas5", 0xFFF8EC, Print{{{"holly"}}, ten, 35, 180}},
        {"xmas6", 0xFFF3E3, Print{{{"gingerbread"}}, eight, 33, 25, Checks, 0xF08F8F}},
        {"xmas7", 0x87121F, jumper},
        {"halloween0", 0x53308A, Print{{{"pumpkin"}, {"bat", 0x150C24}}, ten, 31, 20}},
        {"halloween1", 0x16121F, Print{{{"ghost"}}, eight, 31, 25, Stars, ORANGE}},
    };
}

}
