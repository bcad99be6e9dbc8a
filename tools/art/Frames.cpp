// The frames: square pictures that are stretched over a photograph of any shape.

#include "art/Catalogue.h"
#include "art/kit/Marks.h"
#include "art/kit/Shading.h"

#include <array>

namespace brimlux::tools {

namespace {

constexpr int EDGE_SIDE = 1440;
constexpr int ORNAMENT_SIDE = 1024;
// One pixel of an `EDGE_SIDE` picture, as a share of its side. In an `ORNAMENT_SIDE` picture the
// same width is about 0.7 of a pixel.
constexpr double PIXEL = 1.0 / EDGE_SIDE;
constexpr Ink CLEAR{.alpha = 0};
// In the canvas's own units, whereas a `Spot` counts in shares from 0 to 1.
constexpr QPointF CENTRE(Canvas::SIDE / 2, Canvas::SIDE / 2);

/// A point of a frame, in shares of the frame's side.
struct Spot {
    double x;
    double y;
    // The fields from here on follow from the ones above unless the caller sets them, as
    // `filmStrip` does, so their order has to stay. At x = 0.9 and y = 0.3, `fromSide` is 0.1,
    // `fromEnd` is 0.3 and `depth` is 0.1.
    double fromSide = std::min(x, 1 - x);
    double fromEnd = std::min(y, 1 - y);
    /// From the nearest edge.
    double depth = std::min(fromSide, fromEnd);

    /// The depth into a square whose corners are rounded.
    [[nodiscard]] double roundedDepth(double radius) const {
        // Beside a straight edge one of the two terms is 0 and the result equals `depth`. Near a
        // corner it is measured from the arc and turns negative outside it: with a radius of 0.1,
        // a point 0.02 from both edges gets 0.1 - 0.113 = -0.013, which `within` counts as fully
        // covered.
        return depth > radius
                   ? depth
                   : radius - length(std::max(radius - fromSide, 0.0), std::max(radius - fromEnd, 0.0));
    }
};

/// Shades only as deep as `reach`, which spares the window, the greater part of every frame.
QImage border(int side, double reach, const std::function<Ink(Spot)>& shader) {
    // The shader is not called beyond `reach`, so `reach` must be at least the greatest depth at
    // which the shader still draws. A smaller one would cut the pattern off along a straight line.
    return shade({side, side}, [&](double x, double y) {
        const Spot spot{x, y};
        return spot.depth > reach ? CLEAR : shader(spot);
    });
}

/// 1 where `depth` is less than `limit`, with a smooth step of a pixel.
double within(double limit, double depth) {
    // Gives 0.5 where the two are equal, 1 from half a pixel before the limit and 0 from half a
    // pixel after it.
    return unit((limit - depth) / PIXEL + 0.5);
}

// Lays one ink over another with alpha kept apart from colour. Two inks of alpha 0.5 give 0.75,
// and the top one supplies 0.5 / 0.75, or two thirds, of the colour. Where both are clear that
// share would divide by zero, hence the early answer.
Ink over(Ink top, Ink bottom) {
    const double alpha = top.alpha + bottom.alpha * (1 - top.alpha);
    return alpha <= 0 ? CLEAR : mix(bottom, top, top.alpha / alpha).withAlpha(alpha);
}

// White throughout; the shape lies in the alpha alone.
Ink stencil(double alpha) {
    return grey(1).withAlpha(alpha);
}

/// A mount of handmade paper with a ruled line inside it.
Ink matte(Spot spot) {
    const double deckle = Noise{1, 36, 36, 4, 0.65}(spot.x, spot.y);
    // The absolute value makes a band on both sides of depth 0.064. With a half width of 0.0016 it
    // is about 4.6 pixels wide at a side of 1440, and `deckle` lets it swell and thin together
    // with the edge of the mount.
    const double rule = within(0.0016 + 0.0007 * deckle, std::abs(spot.depth - 0.064));
    return stencil(std::max(within(0.048 + 0.0022 * deckle, spot.depth), 0.9 * rule));
}

/// Four strokes of a wide, dry brush.
Ink painted(Spot spot) {
    // Serves two opposite edges at once, with `along` running beside the edge and `across` away
    // from it. It uses three seeds from `seed` up, so the calls below, with 2 and 5, share no
    // noise.
    const auto stroke = [](double along, double across, double depth, int seed) {
        if (depth > 0.12)
            return 0.0;
        // Few changes along and many across draw the noise out into streaks that follow the
        // stroke. The sine bends them slightly.
        const double bristles =
            Noise{seed, 3, 90, 4, 0.72}(along, across + 0.004 * std::sin(along * 7 + seed));
        const double load = Noise{seed + 1, 3, 6}(along, across);
        const double skips = Noise{seed + 2, 120, 360}(along, across);
        // Paint lies where the sum is negative, so bristles and load push its inner limit beyond
        // 0.054. The inner ramp silences the bristles close to the edge of the picture, where they
        // would otherwise tear holes.
        return ramp(0.0035, -0.0035,
                    depth - 0.054 - 0.03 * bristles * ramp(0.005, 0.05, depth) - 0.016 * load -
                        0.005 * skips);
    };
    // Joins the two pairs of strokes without a seam where they cross at the corners: two coverages
    // of 0.5 make 0.75, and the result cannot pass 1.
    return stencil(1 - (1 - stroke(spot.x, spot.y, spot.fromEnd, 2)) *
                           (1 - stroke(spot.y, spot.x, spot.fromSide, 5)));
}

/// Fine hairs that grow inwards.
Ink fuzzy(Spot spot) {
    const double sway = 0.007 * Noise{8, 22, 22, 2}(spot.x, spot.y);
    // The reverse of the brush: many changes along the edge and few away from it make thin hairs
    // that point inwards. `sway` shifts them sideways and also alters how far they reach.
    const auto pile = [sway](double along, double across, double depth, int seed) {
        const double hairs = Noise{seed, 170, 16, 3, 0.8}(along + sway, across);
        return ramp(0.072, 0.03, depth - 0.027 * hairs * ramp(0, 0.04, depth) + 0.6 * sway);
    };
    return stencil(1 - (1 - pile(spot.x, spot.y, spot.fromEnd, 9)) *
                           (1 - pile(spot.y, spot.x, spot.fromSide, 10)));
}

/// Paper ripped by hand, which splits and leaves a thinner layer beside the tear.
Ink torn(Spot spot) {
    const double fibres = Noise{11, 200, 200, 2}(spot.x, spot.y);
    const double tear = 0.047 + 0.02 * Noise{12, 5, 5, 7, 0.53}(spot.x, spot.y);
    // The width of the thin layer beyond the tear. `unit` keeps the middle term from going below
    // 0, so the layer narrows to a sliver in places without turning inside out.
    const double split =
        0.003 + 0.019 * unit(0.35 + Noise{13, 8, 8, 5, 0.55}(spot.x, spot.y)) + 0.0012 * fibres;
    const double depth = spot.roundedDepth(0.07);
    // The second limit lies deeper than the first. Taking the greater value leaves the sheet
    // opaque up to the tear and shows the thin layer, at about 0.6, just beyond it.
    return stencil(std::max(within(tear, depth), (0.6 + 0.1 * fibres) * within(tear + split, depth)));
}

/// A print through a filed-out negative carrier: a ragged black band, and flare on the white paper around it.
Ink darkroom(Spot spot) {
    const double filing = Noise{14, 9, 9, 6, 0.6}(spot.x, spot.y);
    // The noise changes slowly along the nearest edge and fast across it, so the streaks of flare
    // follow the edges. The choice switches on the diagonals.
    const double flare = spot.fromEnd < spot.fromSide ? Noise{15, 5, 150, 3, 0.7}(spot.x, spot.y)
                                                      : Noise{16, 150, 5, 3, 0.7}(spot.x, spot.y);
    const double depth = spot.roundedDepth(0.07);
    const Ink paper = mix(ink(0xF5F2EA), ink(0x0B0A09),
                          ramp(0.015, 0.022, depth + 0.005 * filing + 0.008 * flare * ramp(0, 0.012, depth)));
    return paper.withAlpha(
        std::max(within(0.047 + 0.0035 * filing, depth), 0.5 * ramp(0.066, 0.04, depth - 0.008 * flare)));
}

/// A worn strip of film with its perforations.
Ink filmStrip(Spot spot) {
    constexpr int HOLES = 18;
    const double wear = Noise{17, 8, 8, 7, 0.78}(spot.x, spot.y);
    // The distance from the middle of the nearest hole, turned back into shares of the side. It is
    // at most half a pitch, 1/36 or about 0.028.
    const double across = std::abs(fraction(spot.x * HOLES) - 0.5) / HOLES;
    // The distance from a small box centred 0.045 from the top or bottom edge, and 0 inside it.
    // Drawing it out to 0.005 below rounds the corners and gives a hole of about 0.024 by 0.04.
    const double hole =
        length(std::max(across - 0.007, 0.0), std::max(std::abs(spot.fromEnd - 0.045) - 0.015, 0.0));
    Ink film =
        mix(ink(0x0E0B09), ink(0x9A4A14), 0.55 * ramp(0.1, 1.3, wear) + 0.3 * ramp(0.014, 0.003, hole));
    film =
        mix(film, ink(0xEFE6D2), std::max(within(0.005 + 0.0007 * wear, hole), 0.7 * ramp(0.95, 1.15, wear)));
    // Depth into the picture's opening, whose top and bottom lie 0.06 further in to make room for
    // the holes. Over the holes it is negative, so the film is opaque there. `roundedDepth` does
    // not read x and y, hence the zeros.
    const double gate =
        Spot{.x = 0, .y = 0, .fromSide = spot.fromSide, .fromEnd = spot.fromEnd - 0.06}.roundedDepth(0.05);
    return film.withAlpha(
        std::max(within(0.028 + 0.0025 * wear, gate), 0.55 * ramp(0.065, 0.02, gate - 0.014 * wear)));
}

/// Edges charred by fire, with a scorch that fades into the picture.
Ink burnt(Spot spot) {
    const double soot = Noise{18, 40, 40, 4, 0.75}(spot.x, spot.y);
    // The slow noise goes into the depth itself, so char, ember and scorch follow one ragged line.
    const double depth = spot.roundedDepth(0.14) - 0.026 * Noise{19, 6, 6, 5, 0.55}(spot.x, spot.y);
    // A thin line centred on 0.03, exactly where the char ends, broken up by the soot.
    const double ember = ramp(0.0028, 0, std::abs(depth - 0.03)) * unit(soot + 0.25);
    const Ink scorch = mix(ink(0x1E0D04), ink(0x9C5514), ramp(0.035, 0.09, depth + 0.007 * soot));
    const Ink color = mix(mix(scorch, grey(0.03), within(0.03, depth)), ink(0xE0782A), 0.8 * ember);
    return color.withAlpha(ramp(0.11, 0.032, depth + 0.008 * soot));
}

/// Flaking whitewash over black ink, spattered and scratched.
QImage flaking() {
    Canvas canvas(border(EDGE_SIDE, 0.15, [](Spot spot) {
        const double flakes = Noise{20, 14, 14, 7, 0.8}(spot.x, spot.y);
        const double stain = Noise{21, 10, 10, 6, 0.85}(spot.x, spot.y);
        const double depth = spot.roundedDepth(0.09);
        const Ink wash = mix(ink(0xE9E4D6), ink(0x8B8474), 0.15 + 0.3 * stain)
                             .withAlpha(ramp(0.028, 0.0255, depth + 0.022 * flakes));
        return over(wash, ink(0x121110).withAlpha(
                              ramp(0.058, 0.047, depth - 0.034 * stain * ramp(0.02, 0.06, depth))));
    }));
    // A fixed seed gives the same marks in every run. A draw added or removed shifts the ones that
    // come after it.
    Dice dice(22);
    for (int mark = 0; mark < 56; ++mark) {
        // The point is chosen beside one edge as seen from the centre, then turned by quarter
        // turns, so successive marks go to the four sides in rotation.
        const QPointF place =
            QTransform().rotate(90 * mark).map(QPointF(dice.between(-60, 60), dice.between(51, 58))) + CENTRE;
        // Twelve splashes make three for each side; the other 44 marks are scratches, eleven for
        // each.
        if (mark < 12)
            splash(canvas, dice, place, dice.between(0.7, 1.7), 0x121110);
        else
            canvas.stroke(strand(dice, place, 90 * mark + mark % 17 - 8, 6 + mark % 15, 6), {0xE9E4D6, 0.6},
                          0.13);
    }
    return canvas.finish();
}

/// An instant print. The caption is written from 0.78 of the height down.
QImage instantPrint(int side, double age) {
    constexpr double MARGIN = 0.055;
    // Stays above 0.78, where the caption starts. The gap of 0.015 is about 22 pixels at a side of
    // 1440.
    constexpr double WINDOW_BOTTOM = 0.765;
    return shade({side, side}, [age](double x, double y) {
        // The distance to the nearest side of the window, positive inside it and negative on the
        // card.
        const double inWindow = std::min({x - MARGIN, 1 - MARGIN - x, y - MARGIN, WINDOW_BOTTOM - y});
        // The window holds a faint shadow along its rim, gone 0.008 further in, so the card seems
        // to lie above the photograph.
        if (inWindow > 0)
            return grey(0).withAlpha(0.4 * ramp(0.008, -0.002, inWindow));
        const double depth = Spot{x, y}.depth;

        const Ink card = mix(ink(0xFCFBF7), ink(0xF0EEE7), y) *
                         (1 - 0.14 * ramp(0.004, 0, depth) - 0.06 * ramp(-0.003, 0, inWindow));
        if (age == 0)
            return card;
        const double stain = Noise{23, 4, 4, 6, 0.68}(x, y);
        return mix(card, ink(0x9A7640),
                   age * (0.22 + 0.14 * stain + 0.16 * ramp(0.35, 0.7, stain) + 0.35 * ramp(0.03, 0, depth)));
    });
}

Ink parchment(Spot spot) {
    const double mottle = Noise{24, 7, 7, 6, 0.62}(spot.x, spot.y);
    const double inner = 0.062 + 0.012 * mottle;
    // The tan deepens towards both the outer and the inner edge of the sheet and stays lighter
    // between them.
    const double tan = 0.25 + 0.2 * mottle + 0.55 * ramp(0.022, 0, spot.depth) +
                       0.45 * ramp(inner - 0.012, inner, spot.depth);
    // The shadow reaches 0.016 deeper than the sheet and lies under it, so it shows as a soft
    // border on the photograph.
    return over(mix(ink(0xF3E3BC), ink(0x7A4C1E), tan).withAlpha(within(inner, spot.depth)),
                ink(0x2A1806).withAlpha(0.5 * ramp(inner + 0.016, inner - 0.004, spot.depth)));
}

/// A print with scalloped edges, held in an album by black corners.
Ink albumPrint(Spot spot) {
    const double mottle = Noise{25, 6, 6, 5, 0.65}(spot.x, spot.y);
    const double along = spot.fromEnd < spot.fromSide ? spot.x : spot.y;
    // Equal along lines at 45 degrees, so a limit on it cuts a triangle off every corner.
    const double diagonal = spot.fromSide + spot.fromEnd;
    const Ink card =
        mix(ink(0xF4EBD3), ink(0xB79A62), 0.2 + 0.25 * mottle).withAlpha(within(0.06, spot.depth));
    // The absolute sine has 36 arches along a side. They move the limit of the page between 0.017
    // and 0.024, and the print's scallops are what the page leaves uncovered.
    const Ink page = (ink(0x5C4632) * (1 + 0.12 * mottle))
                         .withAlpha(within(0.024 - 0.007 * std::abs(std::sin(along * 36 * PI)), spot.depth));
    const Ink corner = mix(ink(0x1D1916), ink(0xB99B5A), within(0.0016, std::abs(diagonal - 0.142)));
    // The print lies lowest, then the page, then the corners, which keep clear of the outermost
    // 0.01.
    return over(corner.withAlpha(within(0.155, diagonal) * (1 - within(0.01, spot.depth))), over(page, card));
}

// `width` is a share of the picture's side, and `beads` counts the beads along a whole side. Beads
// come out round where 0.24 of the width matches 1 / `beads`, as with 0.0144 and 1/70 for the
// white frame.
struct Moulding {
    double width;
    QRgb body;
    QRgb trim;
    /// Ridges across the body.
    double ridges;
    int beads;
};

/// A mitred picture frame lit from the top left, with a beaded trim on its inner side.
QImage moulding(const Moulding& style) {
    constexpr double TRIM_START = 0.76;
    constexpr double SHADOW = 0.018;
    return border(ORNAMENT_SIDE, style.width + SHADOW, [&](Spot spot) {
        const bool isRail = spot.fromEnd < spot.fromSide;
        // How far a side faces the light: 1 for the top, 0.6 for the left, -0.6 for the right and
        // -1 for the bottom. The sides change over on the diagonals, which draws the mitres.
        const double facing = ((isRail ? spot.y : spot.x) < 0.5 ? 1 : -1) * (isRail ? 1 : 0.6);
        const double t = spot.depth / style.width;
        // Past the moulding there is just its shadow on the photograph, strongest under the top
        // side at 0.6 and weakest at the bottom with 0.2.
        if (t > 1)
            return grey(0).withAlpha((0.4 + 0.2 * facing) * ramp(SHADOW, -0.004, spot.depth - style.width));
        // Light from -1 to 1 scales the colour from 0.7 to 1.1. The sixth power keeps the white
        // gleam to the brightest places: at 0.5 it adds under half a percent.
        const auto lit = [](QRgb color, double light) {
            return mix(ink(color) * (0.9 + 0.2 * light), grey(1), 0.22 * std::pow(unit(light), 6));
        };
        // The outer 0.08 is a rounded lip whose light runs from `facing` to its opposite. On the
        // body the cosine makes `ridges` half waves.
        if (t < TRIM_START)
            return t < 0.08 ? lit(style.trim, facing * (1 - t / 0.04))
                            : lit(style.body,
                                  facing * std::cos((t - 0.08) / (TRIM_START - 0.08) * style.ridges * PI));
        const double across = 2 * (t - TRIM_START) / (1 - TRIM_START) - 1;
        const double along = 2 * fraction((isRail ? spot.x : spot.y) * style.beads) - 1;
        // The sign of `facing` turns the light across the trim, so a bead gleams on its upper left
        // on all four sides.
        const double light = -0.8 * across * (facing > 0 ? 1 : -1) - 0.6 * along;
        return mix(lit(style.trim, light) * 1.08, ink(style.trim) * 0.6,
                   ramp(0.75, 1.05, length(across, along)));
    });
}

/// A comic panel: rays and printer's dots around a jagged burst.
QImage cartoon() {
    constexpr double WINDOW = 0.235;
    Canvas canvas(border(ORNAMENT_SIDE, WINDOW, [](Spot spot) {
        // Eighteen whole waves fit around the centre, so no seam shows on the left, where the
        // angle jumps by a full turn.
        const Ink rays = mix(ink(0xFFD321), ink(0xFF9E16),
                             ramp(-0.04, 0.04, std::sin(18 * std::atan2(spot.y - 0.5, spot.x - 0.5))));
        const double dot =
            length(fraction((spot.x + spot.y) * 30) - 0.5, fraction((spot.x - spot.y) * 30) - 0.5);
        // The dots start 0.4 from the centre and swell outwards, with a radius of 0.15 at a
        // distance of 0.5.
        return mix(rays, ink(0xE8332A),
                   ramp(0.03, -0.03, dot - 1.5 * (length(spot.x - 0.5, spot.y - 0.5) - 0.4)));
    }));
    const QPainterPath window = box(CENTRE, 63, 63, 3);
    const QPainterPath burst = star(CENTRE, 57, 46, 16);
    // The window is cut out of both fills, or they would cover the photograph. The shadow goes
    // first, as the white burst has to lie on it.
    canvas.fill(burst.translated(1.5, 2).subtracted(window), 0x1B1530);
    canvas.fill(burst.subtracted(window), 0xFFFFFF);
    canvas.stroke(burst, 0x1B1530, 1.2);
    canvas.stroke(box(CENTRE, 66, 66, 4), 0x22A7E8, 4);
    canvas.stroke(window, 0x1B1530, 1.4);
    return canvas.finish();
}

/// A point `depth` inside the edge; `turns` goes once around the frame from 0 to 1.
QPointF aroundFrame(double turns, double depth) {
    // The whole part of four times `turns` picks the side and the rest the place along it: 0.125
    // is the middle of the top, 0.375 the middle of the right. Values beyond 1 go round again, so
    // callers can pass a growing number.
    const double half = Canvas::SIDE / 2 - depth;
    return CENTRE + QTransform()
                        .rotate(90 * std::floor(4 * turns))
                        .map(QPointF((2 * fraction(4 * turns) - 1) * half, -half));
}

QImage leaves() {
    constexpr std::array<QRgb, 7> COLORS{0x2F6B2A, 0x47862F, 0x6FA336, 0xA5B93C,
                                         0xE2B02E, 0xDB7A22, 0xB8421F};
    constexpr int LEAVES = 420;
    // A dark ground keeps the photograph from showing through gaps between the leaves.
    Canvas canvas(border(ORNAMENT_SIDE, 0.18, [](Spot) { return ink(0x16301A); }));
    Dice dice(26);
    for (int leaf = 0; leaf < LEAVES; ++leaf) {
        // Steps of the golden ratio spread the leaves evenly however many there are. The first 90
        // form the inner rim and later ones overlap them.
        const QPointF place = aroundFrame(leaf * 0.618034, leaf < 90 ? 20.5 : dice.between(0, 19));
        // The second term grows from 0 to 4 as leaves are laid and the draw adds up to 2, so the
        // index stays within the seven colours and autumn shades end up on top.
        const QRgb color = COLORS[dice.below(3) + 5 * leaf / LEAVES];
        const double size = dice.between(12, 18);
        canvas.stamp({leaf % 3 ? "leaf" : "maple", color}, place, size, dice.between(0, 360));
    }
    return canvas.finish();
}

QImage balloons() {
    constexpr std::array<QRgb, 5> COLORS{0xF2425A, 0x2FA8E8, 0xFFC930, 0x55C46A, 0xA566E0};
    Canvas canvas(border(ORNAMENT_SIDE, 0.02, [](Spot) { return grey(1); }));
    Dice dice(27);
    for (int scrap = 0; scrap < 170; ++scrap) {
        const QPointF place = aroundFrame(scrap * 0.618034, dice.between(1, 7) + dice.mostlySmall(0, 12));
        canvas.fill(turned(box(place, 1.6, 0.8), place, scrap * 47), COLORS[scrap % COLORS.size()]);
    }
    for (int index = 0; index < 18; ++index) {
        const double inward = dice.between(4, 11);
        // Odd balloons go left and even ones right, stepping down from 12 to 112.3.
        const QPointF place(index % 2 ? inward : Canvas::SIDE - inward, 12 + index * 5.9);
        const double size = dice.between(24, 31);
        canvas.stamp({"balloon", COLORS[index % COLORS.size()]}, place, size, dice.between(-16, 16));
    }
    return canvas.finish();
}

}

void addFrames(Catalogue& catalogue) {
    // The drawing runs long after this function has returned, so `reach` and `shader` are captured
    // by value.
    const auto edge = [](double reach, Ink (*shader)(Spot)) {
        return [=] { return border(EDGE_SIDE, reach, shader); };
    };
    Catalogue frames{
        picture("frames/CleanPolaroid.png", [] { return instantPrint(EDGE_SIDE, 0); }),
        picture("frames/DirtyPolaroid1.png", [] { return instantPrint(ORNAMENT_SIDE, 1); }),
        picture("frames/DirtyFrame1.png", [] { return border(ORNAMENT_SIDE, 0.1, parchment); }),
        picture("frames/DirtyFrame2.png", [] { return border(ORNAMENT_SIDE, 0.08, albumPrint); }),
        picture("frames/ClassicWhite.png",
                [] {
                    // In order: width, body, trim, ridges and beads.
                    return moulding({0.06, 0xFAF8F2, 0xF0ECE2, 2, 70});
                }),
        picture("frames/ClassicRed.png",
                [] {
                    return moulding({0.105, 0x8E1620, 0xE0B24C, 1, 40});
                }),
        picture("frames/ClassicBlack.png",
                [] {
                    return moulding({0.105, 0x1E1E22, 0xC9CCD2, 5, 56});
                }),
        picture("frames/Torn1.png", edge(0.07, matte)),
        picture("frames/Torn2.png", edge(0.12, painted)),
        picture("frames/Torn3.png", edge(0.12, fuzzy)),
        picture("frames/Torn4.png", edge(0.11, torn)),
        picture("frames/Grunge1.png", edge(0.08, darkroom)),
        picture("frames/Grunge2.png", edge(0.15, filmStrip)),
        picture("frames/Grunge3.png", edge(0.16, burnt)),
        picture("frames/Grunge4.png", flaking),
        picture("frames/Cartoon1.png", cartoon),
        picture("frames/Leaves.png", leaves),
        picture("frames/Balloons.png", balloons),
    };
    addWithMiniatures(catalogue, std::move(frames));
}

}
