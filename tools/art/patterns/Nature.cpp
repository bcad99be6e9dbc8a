// Patterns of plants, weather, land and hides.

#include "art/kit/Marks.h"
#include "art/patterns/Layout.h"
#include "art/patterns/Pattern.h"

namespace brimlux::tools {

namespace {

void vines(Canvas& canvas) {
    for (const Cell& cell : grid(3, 1)) {
        const double x = cell.centre.x();
        canvas.stroke(transposed(wave(x, 4, 2)), 0x4F7A4A, 1.1);
        for (int leaf = 0; leaf < 12; ++leaf) {
            // Follows the stem drawn above: a wave of two crests passes through one sixth of a
            // turn for every twelfth of its length, which is one leaf. Changing the crests or the
            // spacing on one side only would detach the leaves.
            const QPointF base(x + 4 * std::cos(leaf * TURN / 6), leaf * 10);
            const QPointF reach(leaf % 2 ? 14 : -14, -9);
            canvas.fill(petal(base, base + reach, 7), leaf % 3 ? 0x6FA065 : 0x3F7048);
            // Comparing with the column puts the berries beside different leaves on each stem, on
            // the side away from the leaf.
            if (leaf % 3 == cell.column)
                canvas.fill(circle(base + QPointF(-0.4 * reach.x(), -1), 2), 0xD0504A);
        }
    }
}

void ferns(Canvas& canvas) {
    constexpr int LEAFLETS = 11;
    // Runs from (-3, 24) at the foot to (6, -24) at the tip, around the origin, so that `laid` can
    // turn the whole fern before moving it to its cell.
    const auto spine = [](double t) { return QPointF(9 * t * t - 3, 24 - 48 * t); };
    for (const Cell& cell : satin(3)) {
        const auto laid = [&](const QPainterPath& path) {
            return turned(path, {}, cell.index * 83).translated(cell.centre);
        };
        const QRgb color = nth({0x8FCB8A, 0x4FA173, 0xC9E3A6}, cell.index);
        canvas.stroke(laid(curve(spine)), color, 0.8);
        for (int leaflet = 1; leaflet <= LEAFLETS; ++leaflet) {
            const double t = static_cast<double>(leaflet) / LEAFLETS;
            // Leaflets stand 58 degrees to either side of straight up and lean further right as t
            // grows, along with the bending spine. They shrink from 14 long at the first pair to 4
            // at the tip.
            for (const double side : {-58, 58})
                canvas.fill(
                    laid(petal(spine(t), spine(t) + polar(15 - 11 * t, side - 90 + 20 * t), 3.4 - 1.5 * t)),
                    color);
        }
    }
}

void autumn(Canvas& canvas) {
    // Shape goes by twos and colour by threes, so a pairing comes back only after six leaves.
    for (const Cell& cell : satin(4))
        canvas.stamp({cell.index % 2 ? "leaf" : "maple", nth({0xD9742B, 0xE5B03A, 0xB23E25}, cell.index)},
                     cell.centre, 26, cell.index * 137);
}

void nightSky(Canvas& canvas) {
    for (const Cell& cell : strewn(10, 10, 6))
        canvas.fill(circle(cell.centre, 0.3 + 0.5 * cell.chance()), {0xFFFFFF, 0.8});
    for (const Cell& cell : satin(3)) {
        // Of the ten cells, 0 and 5 get a moon.
        if (cell.index % 5 == 0) {
            canvas.fill(circle(cell.centre, 9), 0xFCEFC0);
            // A disc in the ground colour cuts the moon to a crescent, so it has to match the
            // ground given for nightSky in the table below.
            canvas.fill(circle(cell.at(4, -2.5), 7.6), 0x141C3D);
        } else {
            canvas.fill(turned(star(cell.centre, 5.5, 2.3, 5), cell.centre, 20 * cell.index), 0xF5D36B);
        }
    }
}

void raindrops(Canvas& canvas) {
    // The arc goes clockwise from upper right through the bottom to upper left. The tip is 11 from
    // the arc's centre, twice the radius, so the straight sides touch the round part without a
    // corner. The fill closes the second side.
    QPainterPath drop = arc({0, 2}, 5.5, -30, 240);
    drop.lineTo(0, -9);
    for (const Cell& cell : staggered(6, 6))
        canvas.fill(drop.translated(cell.centre), cell.anyOf({0x5AA9D6, 0x2F6FA3, 0xA9D6EA, 0xF2C14E}));
}

void mountains(Canvas& canvas) {
    for (const Cell& cell : staggered(3, 4)) {
        canvas.fill(polygon({cell.at(-19, 13), cell.at(0, -14), cell.at(19, 13)}), 0x5C7C92);
        // Shares the peak and the right foot with the face below it, which leaves a lighter left
        // side.
        canvas.fill(polygon({cell.at(4, 13), cell.at(0, -14), cell.at(19, 13)}), 0x3E596F);
        // The outer corners of the snow lie on the slopes: 11 below the peak, the mountain is 19 *
        // 11 / 27 = 7.7 wide on each side.
        canvas.fill(polygon({cell.at(0, -14), cell.at(7.7, -3), cell.at(3, -5), cell.at(0, -1),
                             cell.at(-3, -5), cell.at(-7.7, -3)}),
                    0xFFFFFF);
    }
}

void leopard(Canvas& canvas) {
    // One sequence of rolls serves the whole hide, so an added or dropped roll changes the spots
    // that follow.
    Dice dice(1);
    for (const Cell& cell : strewn(5, 6, 3)) {
        const double radius = dice.between(4, 6.4);
        canvas.fill(blot(dice, cell.centre, radius, 0.25), 0xB5712C);
        for (int dab = 0; dab < 9; ++dab) {
            // Leaves the ring open: the dabs at 76 and 190 degrees have nothing between them.
            if (dab != 3 && dab != 4)
                canvas.fill(
                    blot(dice, cell.centre + polar(radius, 38 * dab + 360 * cell.chance()), 2.1, 0.45),
                    0x24160E);
        }
        canvas.fill(blot(dice, cell.at(12, 5), 1.4, 0.5), 0x24160E);
    }
}

Ink zebra(double x, double y) {
    const double stripe =
        std::sin(TURN * (7 * x + y + 0.75 * Noise{2, 3, 2, 2, 0.35}(x, y))) + 0.9 * Noise{3, 7, 3}(x, y);
    return mix(ink(0x17151A), ink(0xF7F3EA), ramp(-0.15, 0.15, stripe));
}

Ink giraffe(double x, double y) {
    const double fur = Noise{4, 16, 16, 3}(x, y);
    const Patch patch = patchAt(x, y, 6, 5);
    return mix(ink(0xF3E2BE), mix(ink(0xB5692C), ink(0x7F4119), patch.chance + 0.2 * fur),
               ramp(0.1, 0.15, patch.inset + 0.025 * fur));
}

Ink camouflage(double x, double y) {
    Ink color = ink(0x7C8450);
    int seed = 6;
    for (const QRgb patch : {0xB9AE7DU, 0x4B5B34U, 0x2B2A20U}) {
        // The threshold goes up from 0.1 to 0.2 to 0.3, so the later, darker colours tend to cover
        // less ground.
        color = mix(color, ink(patch), ramp(0, 0.05, Noise{seed, 4, 6, 3, 0.4}(x, y) - 0.1 * (seed - 5)));
        ++seed;
    }
    return color;
}

Ink contours(double x, double y) {
    const Noise land{9, 2, 2, 2, 0.4};
    const double height = 7 * land(x, y);
    const double slope = length(7 * land(x + 0.004, y) - height, 7 * land(x, y + 0.004) - height);
    const Ink ground = mix(ink(0xCFE0BC), ink(0xF6E7C6), 0.5 + std::floor(height) / 8);
    // Distance to the nearest whole level divided by the local slope gives distance on the ground,
    // so lines keep about the same width on steep and gentle land. The 0.005 prevents a division
    // by zero where the land is flat.
    return mix(ground, ink(0x8C6A42),
               ramp(1.1, 0.2, std::abs(height - std::round(height)) / (slope + 0.005)));
}

Ink poolWater(double x, double y) {
    const double u = x + 0.035 * Noise{10, 6}(x, y);
    const double v = y + 0.035 * Noise{11, 6}(x, y);
    // Light gathers where the inset is near 0, along the patch borders. The second, finer net has
    // u and v swapped and is fainter.
    const double glint =
        0.85 * std::exp(-11 * patchAt(u, v, 5, 12).inset) + 0.25 * std::exp(-9 * patchAt(v, u, 8, 13).inset);
    return mix(ink(0x1AA3CC), ink(0xEBFFFF), glint);
}

void grass(Canvas& canvas) {
    Dice dice(14);
    for (int blade = 0; blade < 1500; ++blade) {
        const QPointF root = anywhere(dice);
        // Early blades are dark and later ones lighter, so the light ones lie on top. The index
        // ends at 1499 / 400 + 1 = 4, the last colour, and does not wrap round to the first.
        const QRgb color = nth({0x2F6E26, 0x3F8A2E, 0x56A538, 0x72BC46, 0x9BD462}, blade / 400 + blade % 2);
        canvas.fill(petal(root, root + polar(12, dice.between(-125, -55)), 1.5), color);
    }
}

}

Patterns naturePatterns() {
    return {
        {"pat35", 0xF7F3E4, vines},
        {"pat36", 0x143B30, ferns},
        {"pat37", 0x40291F, autumn},
        {"pat39", 0x141C3D, nightSky},
        {"pat40", 0xF8FBFC, raindrops},
        {"pat41", 0xCFE2E6, mountains},
        {"pat42", 0xE3B56C, leopard},
        {"pat43", zebra},
        {"pat44", giraffe},
        {"pat45", camouflage},
        {"pat55", contours},
        {"pat57", poolWater},
        {"pat64", 0x1F4D1C, grass},
    };
}

}
