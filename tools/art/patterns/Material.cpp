// Patterns of surfaces: wood, stone, metal, glass and things worn by weather.

#include "art/kit/Marks.h"
#include "art/patterns/Layout.h"
#include "art/patterns/Pattern.h"

#include <array>

namespace brimlux::tools {

namespace {

/// How dark timber is, from about 0 to 1, with the grain running along x.
double woodGrain(double x, double y, int seed) {
    // A sawtooth of twelve rings per tile, bent by noise. Squaring it darkens each ring slowly
    // towards its end, and the ramp takes the last 0.15 back down so that the ring does not end in
    // a hard step. Twelve is whole, so the rings meet across the tile's edge. The function uses
    // `seed` and the two after it, which is why board numbers are multiplied by 3 below: board 1
    // of the oak floor takes 3, 4 and 5.
    const double rings = fraction(12 * y + 2.2 * Noise{seed, 1, 4, 2, 0.4}(x, y));
    return 0.2 + 0.42 * rings * rings * ramp(1, 0.85, rings) + 0.2 * Noise{seed + 1, 4, 70, 2, 0.8}(x, y) +
           0.12 * Noise{seed + 2, 1, 5}(x, y);
}

/// Darkens the gap between boards; `position` is in boards.
double joint(double position, double width) {
    // Measures to the nearest whole number, so both sides of a gap darken alike: position 2.97 is
    // 0.03 away from the gap at 3. The factor is 0.4 in the gap and 1 from `width` onwards.
    return 0.4 + 0.6 * ramp(0.2 * width, width, std::abs(position - std::round(position)));
}

Ink oakFloor(double x, double y) {
    constexpr int BOARDS = 6;
    // The shift keeps the gaps off the tile's edge. A board cut by that edge has the same number
    // on both sides, so its grain and tint carry on in the next repeat.
    const double across = fraction(y + 0.08) * BOARDS;
    const int board = static_cast<int>(across);
    const Ink timber =
        mix(ink(0xD9A868), ink(0x7E4C20), woodGrain(x, y, 3 * board) + 0.3 * hash(board, 0, 1));
    // Each board has one end joint per tile, moved by 0.382 from board to board: board 0 ends at x
    // = 0.8, board 1 at 0.418.
    return timber * (joint(across, 0.04) * joint(x + 0.2 + board * 0.382, 0.006));
}

Ink walnut(double x, double y) {
    // A bell that is 1 in the middle of the tile and about exp(-22) at the left and right edges,
    // less still at the top and bottom. The knot therefore fades out before the edge and does not
    // disturb the join.
    const double knot = std::exp(-(90 * (x - 0.5) * (x - 0.5) + 130 * (y - 0.5) * (y - 0.5)));
    const double swirl = knot * 0.25 * std::sin(150 * length(x - 0.5, 1.5 * (y - 0.5)));
    // Pulls the sampled y towards the middle, which spreads the grain around the knot. The square
    // root widens the bell, so the grain bends further out than the swirl reaches.
    return mix(ink(0x84532F), ink(0x26130A),
               woodGrain(x, y - (y - 0.5) * 1.2 * std::sqrt(knot), 20) + swirl + 0.5 * knot * knot);
}

Ink paintedFence(double x, double y) {
    constexpr int BOARDS = 5;
    const double across = fraction(x + 0.1) * BOARDS;
    const int board = static_cast<int>(across);
    // x and y change places, because woodGrain runs along its first argument and these boards
    // stand upright.
    const double grain = woodGrain(y, x, 30 + 3 * board);
    const Ink paint = mix(ink(0xA5D6D2), ink(0x5C9EA3), 0.7 * grain + 0.3 * hash(board, 0, 2));
    // The grain is part of the threshold, so paint wears off along dark rings first.
    const double bare = ramp(0.55, 0.7, Noise{50, 18, 4, 4, 0.7}(x, y) + 0.6 * grain);
    // Dividing by BOARDS brings the offset back to tile units; without it the nail would be an
    // ellipse.
    const double nail = ramp(0.011, 0.006, length((fraction(across) - 0.5) / BOARDS, y - 0.3));
    return mix(mix(paint, ink(0x9A8268), bare), grey(0.2), nail) * joint(across, 0.05);
}

Ink parquet(double x, double y) {
    constexpr int BLOCKS = 4;
    constexpr int SLATS = 3 * BLOCKS;
    // Half a block, so that the tile's edge runs through the middle of blocks rather than along
    // their gaps.
    x = fraction(x + 0.125);
    y = fraction(y + 0.125);
    // The row factor is 5, an odd number, so odd and even alternate downwards as well as across:
    // the block below 0 is 5. With a factor of 4 the slats would line up in columns.
    const int block = static_cast<int>(x * BLOCKS) + (BLOCKS + 1) * static_cast<int>(y * BLOCKS);
    const double along = block % 2 ? x : y;
    const double across = block % 2 ? y : x;
    const double darkness =
        0.8 * woodGrain(along, across, 60 + block) + 0.4 * hash(static_cast<int>(across * SLATS), block, 3);
    // Twelve slats make three to a block, so slat gaps also fall on block edges. The smaller
    // factor is taken, not the product, so crossing gaps do not get darker still.
    return mix(ink(0xD98F4E), ink(0x6B2F14), darkness) *
           std::min(joint(across * SLATS, 0.06), joint(along * BLOCKS, 0.02));
}

Ink concrete(double x, double y) {
    const double pores = ramp(0.75, 1.05, Noise{1, 50, 50, 2}(x, y));
    return ink(0x9C9B96) *
           (1 + 0.11 * Noise{2, 3, 3, 6, 0.8}(x, y) + 0.06 * Noise{3, 14, 1, 2}(x, y) - 0.45 * pores);
}

Ink rust(double x, double y) {
    const double decay = Noise{4, 4, 4, 6, 0.72}(x, y);
    const Ink oxide = mix(ink(0xB5601F), ink(0x3F1E10), 0.3 + 0.6 * decay + 0.3 * Noise{5, 60, 60, 2}(x, y));
    // One noise value sets the stages, so they nest: sound paint, then a faded rim as decay nears
    // 0.1, then oxide from 0 upwards laid over both.
    return mix(mix(ink(0x4F8A8B), ink(0xA8976A), ramp(-0.45, 0.1, decay)), oxide, ramp(0, 0.1, decay));
}

Ink crackedPlaster(double x, double y) {
    const double rough = Noise{6, 8, 8, 5, 0.65}(x, y);
    // Noise moves the point that is looked up, which makes the borders between flakes ragged. The
    // crack is then drawn where the inset is close to 0.
    const Patch flake = patchAt(x + 0.012 * rough, y + 0.012 * Noise{7, 10, 10, 3}(x, y), 5, 9);
    const Ink plaster = mix(ink(0xE6DAC0), ink(0xB39F7A),
                            0.2 + 0.3 * flake.chance + 0.22 * rough + 0.3 * ramp(0.2, 0, flake.inset));
    return mix(plaster, ink(0x43351F), ramp(0.045, 0.005, flake.inset));
}

void scratchedSlate(Canvas& canvas) {
    Dice dice(9);
    for (int mark = 0; mark < 520; ++mark) {
        const QPointF place = anywhere(dice);
        // 200 faint blots, alternately white and black, come first, and 320 thin scratches go over
        // them. The counter also varies the sizes: 3 + mark % 11 runs from 3 to 13.
        if (mark < 200)
            canvas.fill(blot(dice, place, 3 + mark % 11, 0.7),
                        {mark % 2 ? 0xFFFFFFU : 0U, mark % 2 ? 0.018 : 0.07});
        else
            canvas.stroke(strand(dice, place, mark * 41, mark % 3 ? 0.8 : 4 + mark % 37, 12),
                          {0xFFFFFF, 0.08 + 0.04 * (mark % 7)}, 0.35);
    }
}

/// Posters pasted over each other and torn away again.
Ink tornPosters(double x, double y) {
    const double dirt = Noise{10, 20, 20, 3, 0.8}(x, y);
    const double dots = ramp(0.36, 0.24, length(fraction(32 * x) - 0.5, fraction(32 * y) - 0.5));
    Ink color = mix(ink(0xD8C9A3), ink(0x35302B), dots);
    int seed = 11;
    for (const QRgb poster : {0x2B4A5CU, 0xB8382BU, 0x221F1EU}) {
        // The threshold rises by 0.16 with each poster (0, 0.16, 0.32), so later ones tend to
        // cover less and the older layers stay in sight.
        const double left = Noise{seed, 5, 2, 5, 0.5}(x, y) - 0.16 * (seed - 11);
        // Paper colour sets in at a lower `left` than the poster's print, so a pale torn rim is
        // left around each poster.
        color = mix(mix(color, ink(0xEFE7D4), ramp(-0.09, -0.06, left + 0.03 * dirt)), ink(poster),
                    ramp(0, 0.03, left));
        ++seed;
    }
    return color * (0.96 + 0.08 * dirt);
}

void terrazzo(Canvas& canvas) {
    // Small chips first, so that the large ones lie on top.
    for (const auto& [cells, size] : {std::pair{strewn(14, 14, 5), 1.2}, {strewn(6, 6, 6), 7.0}}) {
        for (const Cell& cell : cells) {
            const auto corner = [&, reach = size](int index) {
                // Corners are 72 degrees apart and share one random turn; only their distance
                // varies, from 0.45 to 1.15 of the reach. Keeping the angles in order stops the
                // outline from crossing itself.
                return cell.centre +
                       polar(reach * (0.45 + 0.7 * cell.chance(index + 1)), 72 * index + 360 * cell.chance());
            };
            canvas.fill(polygon({corner(0), corner(1), corner(2), corner(3), corner(4)}),
                        cell.anyOf({0xDB8A6A, 0x3E5C5A, 0xE8BE6E, 0xB9C4BC, 0xEDBFB2}));
        }
    }
}

Ink marble(double x, double y) {
    const double swirl = Noise{14, 2, 2, 6, 0.5}(x, y);
    // Close to 0 along slanted lines. Moving by a whole tile adds 2 * PI to the angle, so the
    // veins meet at the edges. The two exponentials below give each vein a sharp core and a wide,
    // faint halo.
    const double vein = std::abs(std::sin(PI * (2 * x + 2 * y + 0.6 * swirl)));
    const double hairline = ramp(0.05, 0, std::abs(Noise{15, 3, 3, 5}(x, y)));
    return mix(ink(0xF7F6F3), ink(0x6E727C),
               0.5 * std::exp(-11 * vein) + 0.18 * std::exp(-2.5 * vein) + 0.14 * hairline);
}

void treadPlate(Canvas& canvas) {
    // 180 streaks match the 180 pixels of a drawn tile's side, one pixel each.
    for (const Cell& cell : grid(1, 180))
        canvas.fill(rowBand(cell.centre.y(), Canvas::SIDE / 180), {0xFFFFFF, 0.14 * cell.chance()});
    for (const Cell& cell : staggered(4, 8)) {
        const double rise = cell.row % 2 ? 8 : -8;
        const QPainterPath rib = petal(cell.at(-8, rise), cell.at(8, -rise), 5);
        // A dark copy below and a light one above are mostly covered by the rib itself; the
        // slivers left showing make it look raised.
        canvas.fill(rib.translated(0.4, 1.3), 0x4F545C);
        canvas.fill(rib.translated(-0.2, -0.7), 0xF2F4F7);
        canvas.fill(rib, 0xB4BAC2);
    }
}

Ink cork(double x, double y) {
    const double rough = Noise{16, 60, 60, 2}(x, y);
    const Patch crumb = patchAt(x + 0.006 * rough, y - 0.006 * rough, 36, 17);
    // The fifth power keeps most crumbs pale and lets a few go dark: a chance of 0.5 gives 0.03,
    // and 0.9 gives 0.59.
    return mix(ink(0xDDB07A), ink(0x6E4420),
               0.12 + 0.7 * std::pow(crumb.chance, 5) + 0.12 * rough + 0.22 * ramp(0.16, 0, crumb.inset));
}

Ink stainedGlass(double x, double y) {
    constexpr std::array<QRgb, 6> GLASS{0xD9304C, 0xF2A81D, 0x2A7FD4, 0x2FAE78, 0x8348C4, 0x35BFD6};
    const Patch pane = patchAt(x, y, 7, 18);
    // The chance picks the colour, 0.5 giving index 3, and glass gets brighter with distance from
    // the lead.
    const Ink glass = ink(GLASS[static_cast<std::size_t>(pane.chance * GLASS.size())]) *
                      (0.8 + 0.5 * pane.inset + 0.07 * Noise{19, 30}(x, y));
    return mix(ink(0x1A181E), glass, ramp(0.05, 0.1, pane.inset));
}

}

Patterns materialPatterns() {
    return {
        {"grunge0", concrete},
        {"grunge1", rust},
        {"grunge2", crackedPlaster},
        {"grunge3", 0x2A2D30, scratchedSlate},
        {"grunge4", tornPosters},
        {"wood0", oakFloor},
        {"wood1", walnut},
        {"wood2", paintedFence},
        {"wood4", parquet},
        {"pat48", 0xF6F0E6, terrazzo},
        {"pat49", marble},
        {"pat53", 0x8E949C, treadPlate},
        {"pat54", cork},
        {"pat56", stainedGlass},
    };
}

}
