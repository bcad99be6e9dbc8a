// The pictures that are laid over a whole photograph.

#include "art/Catalogue.h"
#include "art/kit/Marks.h"
#include "art/kit/Shading.h"

#include <array>

namespace brimlux::tools {

namespace {

constexpr QSize SIZE(1152, 1152);
constexpr QSize GRAIN_SIZE(2048, 2048);
constexpr QSize SMOOTH_SIZE(1024, 1024);

/// From -1 to 1, different for every pixel.
double grain(double x, double y, int seed) {
    // The grid of 4096 is finer than the largest picture here, 2048 pixels wide, so neighbours
    // fall into different cells. A picture wider than 4096 would show pairs of equal pixels.
    return 2 * hash(static_cast<int>(x * 4096), static_cast<int>(y * 4096), seed) - 1;
}

/// 0 in the middle, 1 in the corners.
double offCentre(double x, double y) {
    // A corner is about 0.707 from the middle, which the root of two brings to 1. The middle of an
    // edge comes to 0.707.
    return length(x - 0.5, y - 0.5) * std::numbers::sqrt2;
}

double fromEdge(double x, double y) {
    return std::min({x, y, 1 - x, 1 - y});
}

Ink vignette(double x, double y) {
    // White up to 0.3 from the middle. The corners stop at 1, short of 1.12, so the darkening is
    // still growing where the picture ends.
    return grey(1 - 0.95 * ramp(0.3, 1.12, offCentre(x, y)));
}

Ink blueVignette(double x, double y) {
    return mix(ink(0x8A8680), ink(0x061E78), ramp(0.2, 1.05, offCentre(x, y)));
}

/// Low sun from beyond the top left corner.
Ink shine(double x, double y) {
    const double distance = length(x + 0.04, y + 0.08);
    // The first argument depends just on the direction from the sun, so the noise is constant
    // along any line from it and forms rays. The divisor is at least 0.12 inside the picture.
    const double rays = Noise{3, 14, 1, 2}((y + 0.08) / (x + y + 0.12), 0.3);
    const double glow =
        0.8 * std::exp(-distance * distance * 4.2) + 0.22 * ramp(1.35, 0.2, distance) * (1 + 0.28 * rays);
    return mix(ink(0xFFFBEE), ink(0xFFC27A), ramp(0.1, 0.95, distance)).withAlpha(glow);
}

QImage filmGrain(QSize size) {
    const auto silver = [](double x, double y) {
        // Two independent grains added together favour middle values over extremes. The finer
        // noise term lets neighbouring pixels clump.
        return grey(0.502 + 0.085 * (grain(x, y, 1) + grain(x, y, 2)) + 0.12 * Noise{4, 760}(x, y));
    };
    return shade(size, silver).convertToFormat(QImage::Format_Grayscale8);
}

/// How much a dried puddle has stained a point that lies `depth` inside it: most at the rim.
double tideMark(double depth) {
    // Rises to about 0.85 just inside the rim and sinks towards 0.3: at a depth of 0.01 it is
    // 0.38. Depths in this file are scaled to suit these small distances.
    return depth <= 0 ? 0 : ramp(0, 0.0016, depth) * (0.3 + 0.55 * std::exp(-depth * 190));
}

/// The rings keep to the bottom right, the part that is never cropped away.
Ink coffeeStain(double x, double y) {
    struct Mark {
        double x, y, radius, width;
    };
    // A width greater than any radius here, so the inner edge of the ring is not reached and the
    // mark is a filled drop.
    constexpr double PUDDLE = 1;
    constexpr std::array MARKS{Mark{0.745, 0.745, 0.21, 0.016},  Mark{0.665, 0.785, 0.2, 0.006},
                               Mark{0.445, 0.925, 0.02, PUDDLE}, Mark{0.405, 0.96, 0.008, PUDDLE},
                               Mark{0.94, 0.545, 0.014, PUDDLE}, Mark{0.9, 0.51, 0.006, PUDDLE},
                               Mark{0.955, 0.95, 0.016, PUDDLE}};
    // Spares the noise where no mark reaches. The leftmost mark begins at 0.397 and the topmost at
    // 0.504, so a mark moved further left or up needs these limits moved too.
    if (x < 0.38 || y < 0.48)
        return {.alpha = 0};
    const double wobble = 0.0022 * Noise{5, 14, 14, 5, 0.62}(x, y);
    const double wetness = Noise{6, 4, 4, 3, 0.4}(x, y);
    double stain = 0;
    for (const Mark& mark : MARKS) {
        const double inside = mark.radius - length(x - mark.x, y - mark.y) + wobble;
        // The lesser of the distances to the outer and the inner edge, so a ring dries darker
        // along both its rims. It is negative outside the ring, where `tideMark` gives 0.
        stain += tideMark(std::min(inside, mark.width + 0.014 * wetness - inside + 2 * wobble));
        // Rings also leave a faint wash inside, which fades out 0.09 from the outer edge. Drops
        // are left out.
        if (mark.width < PUDDLE && inside > 0)
            stain += 0.16 * ramp(0.09, 0, inside) * unit(wetness + 0.4);
    }
    return mix(ink(0xA8682A), ink(0x4E2508), stain).withAlpha(stain * (1.25 + 90 * wobble));
}

QImage agedPaper() {
    Canvas canvas(shade(SIZE, [](double x, double y) {
        const double mottle = Noise{7, 3, 3, 7, 0.62}(x, y);
        const double tan = 0.16 + 0.16 * mottle + 0.5 * ramp(0.4, 1.1, offCentre(x, y) + 0.12 * mottle);
        // A tide mark across the sheet follows the line where mottle and distance from the middle
        // balance, so the paper looks as if damp had crept in from the corners.
        const Ink paper = mix(ink(0xFFF6DE), ink(0xB98A4B),
                              tan + 0.25 * tideMark(0.04 * (mottle + 1.5 * offCentre(x, y) - 1.5)));
        // The edges darken unevenly, as the mottle shifts the distance. The grain multiplies the
        // finished colour, so it is weaker in the dark parts.
        return mix(paper, ink(0x6B431C), 0.65 * ramp(0.04, -0.015, fromEdge(x, y) + 0.02 * mottle)) *
               (1 + 0.022 * grain(x, y, 8));
    }));
    Dice dice(9);
    for (int fibre = 0; fibre < 1400; ++fibre) {
        const QPointF start = anywhere(dice);
        canvas.stroke(strand(dice, start, fibre * 37, 2.2, 70), {fibre % 2 ? 0x7A5528U : 0xFFFFFFU, 0.16},
                      0.11);
    }
    for (int spot = 0; spot < 110; ++spot) {
        const QPointF centre = anywhere(dice);
        const double radius = dice.mostlySmall(0.15, 0.8);
        // Four ever larger and fainter blots over one another make a soft spot: opacities 0.13,
        // 0.087, 0.062 and 0.046, which add up in the middle.
        for (const double spread : {1.0, 1.5, 2.1, 2.8})
            canvas.fill(blot(dice, centre, radius * spread, 0.4), {0x96561C, 0.13 / spread});
    }
    return canvas.finish();
}

/// Light on either side of a fold that lies `offset` away, and the worn line along it.
double foldLight(double offset, double wear) {
    // The two sides differ in sign, darker where `offset` is positive and lighter where it is not.
    // The fourth power keeps this close to the fold: halfway out, at 0.06, a sixteenth is left,
    // and at 0.12 it meets the plain 0 without a step.
    const double distance = std::abs(offset);
    return distance > 0.12 ? 0
                           : (offset > 0 ? -0.17 : 0.05) * std::pow(1 - distance / 0.12, 4) -
                                 0.3 * wear * ramp(0.0022, 0, distance);
}

/// A sheet that was crumpled, smoothed out and folded in four: flat facets of three sizes, each tilted its
/// own way.
Ink creasedPaper(double x, double y) {
    const double bend = Noise{10, 7, 7, 4, 0.45}(x, y);
    // Three slanted views of the sheet, so that the grids of facets do not line up with one
    // another or with the picture's edges.
    const std::array<QPointF, 3> views{
        {{x + 0.45 * y, 0.7 * y}, {0.6 * x, y - 0.7 * x}, {x - 0.3 * y, 0.6 * y + 0.4 * x}}};
    double light = 0.9 + 0.014 * grain(x, y, 11);
    int count = 5;
    double strength = 0.12;
    // The facets get smaller and fainter: 5, 12 and 30 to a side, with strengths of 0.12, 0.072
    // and 0.043.
    for (const QPointF view : views) {
        const Patch facet = patchAt(view.x() + 0.006 * bend, view.y() - 0.005 * bend, count, count);
        // The chance sets a facet's own brightness, and the two slopes across it make it look
        // tilted.
        light += strength * (0.55 * (facet.chance - 0.5) + 0.7 * facet.x - 0.5 * facet.y);
        count = count * 5 / 2;
        strength *= 0.6;
    }
    const double wear = unit(0.5 + bend + 0.4 * grain(x, y, 12));
    // The folds lie slightly off the middle and out of square, and `bend` makes them waver.
    light += foldLight(x - 0.49 - 0.015 * y + 0.0016 * bend, wear) +
             foldLight(y - 0.51 + 0.012 * x + 0.0016 * bend, wear);
    return ink(0xFFFDF8) * light;
}

QImage dirt() {
    Canvas canvas(shade(SIZE, [](double x, double y) {
        // The distance from the middle is part of the sum, so grime gathers towards the corners.
        const double grime =
            Noise{13, 4, 4, 8, 0.78}(x, y) * 0.55 + offCentre(x, y) - 0.55 + 0.16 * grain(x, y, 14);
        return mix(grey(1), ink(0x54483A), 0.25 * ramp(-0.4, 0.7, grime) + 0.5 * ramp(0.45, 0.9, grime));
    }));
    Dice dice(15);
    for (int speck = 0; speck < 1300; ++speck) {
        const QPointF centre = anywhere(dice);
        const double radius = dice.mostlySmall(0.06, 0.42);
        canvas.fill(blot(dice, centre, radius, 0.8), {0x241C14, dice.between(0.25, 0.9)});
    }
    for (int mark = 0; mark < 70; ++mark) {
        const QPointF start = anywhere(dice);
        // Odd marks are hairs that point anywhere. Even ones are scratches whose angles keep
        // between 62 and 90, so they run nearly parallel.
        const bool isHair = mark % 2;
        const QPainterPath path = isHair ? strand(dice, start, mark * 53, 3 + mark % 7, 130)
                                         : strand(dice, start, 62 + mark % 30, 8 + mark % 26, 7);
        canvas.stroke(path, {0x241C14, isHair ? 0.6 : 0.28}, 0.12);
    }
    return canvas.finish();
}

/// Oily water that has run down from the top and pooled at the bottom.
Ink sludge(double x, double y) {
    const double clots = Noise{16, 5, 4, 7, 0.74}(x, y);
    // Many changes across and few down stretch the noise into runs. The clots nudge them sideways
    // so that they are not quite straight.
    const double runs = Noise{17, 16, 1, 4, 0.7}(x + 0.003 * clots, y * 0.8);
    // Falls as y grows, so the water thins on its way down. The square adds 0.4 at the left and
    // right edges, which lets it run about 0.21 further there than in the middle.
    const double fromTop = 0.5 * runs + 0.35 - 1.9 * y + 0.4 * clots + 1.6 * (x - 0.5) * (x - 0.5);
    // Positive below the surface of the pool, near 0.86 in the middle and about 0.06 higher at the
    // sides.
    const double pool = y - 0.86 + 0.09 * clots + 0.25 * (x - 0.5) * (x - 0.5);
    const double depth = 0.12 + 0.13 * clots + 0.05 * runs + 0.6 * ramp(-0.35, 0.9, fromTop) +
                         0.55 * tideMark(0.25 * pool) + 2.2 * unit(pool) +
                         0.3 * ramp(0.14, 0, fromEdge(x, y) + 0.06 * clots) + 0.035 * grain(x, y, 18);
    return mix(mix(grey(1), ink(0x8F8158), 1.7 * depth), ink(0x23240F), ramp(0.4, 1.2, depth));
}

/// The big splashes land near the edges, clear of the photograph's subject.
QImage paintDrops() {
    constexpr std::array<QRgb, 5> COLORS{0xF0356B, 0x16A9E0, 0xFFC61A, 0x52BF45, 0x8A4BD6};
    QImage ground(1400, 1400, QImage::Format_RGB32);
    ground.fill(Qt::white);
    Canvas canvas(std::move(ground));
    Dice dice(21);
    for (int index = 0; index < 19; ++index) {
        // Turning by 137.5 degrees each time spreads the splashes around the centre without lining
        // them up.
        const QPointF centre = QPointF(60, 60) + polar(dice.between(46, 66), index * 137.5);
        const double radius = index < 7 ? dice.between(5, 8) : dice.between(1.5, 3.5);
        const QRgb color = COLORS[index % COLORS.size()];
        splash(canvas, dice, centre, radius, color);
        // A radius from 5 to 8 gives one to four drips. The small splashes, at most 3.5, give
        // none.
        for (int drip = 0; drip < radius - 4; ++drip) {
            const QPointF start = centre + QPointF(dice.between(-0.7, 0.7) * radius, 0);
            const QPointF end = start + QPointF(0, radius * dice.between(1.6, 4));
            canvas.stroke(line({start, end}), color, 0.6);
            canvas.fill(oval(end, 0.55, 0.9), color);
        }
    }
    for (int drop = 0; drop < 220; ++drop) {
        const QPointF centre = anywhere(dice);
        canvas.fill(circle(centre, dice.mostlySmall(0.1, 0.7)), COLORS[drop % COLORS.size()]);
    }
    return canvas.finish();
}

void drawViewfinder(Canvas& canvas) {
    const auto trace = [&](const QPainterPath& path) { canvas.stroke(path, 0xFFFFFF, 0.6); };
    const QPointF centre(60, 60);
    // The frame corner, the inner bracket and the centre mark are drawn once, then turned about
    // the middle into all four places.
    for (const double degrees : {0, 90, 180, 270}) {
        trace(turned(line({{7, 19}, {7, 7}, {19, 7}}), centre, degrees));
        trace(turned(line({{47, 52}, {47, 47}, {52, 47}}), centre, degrees));
        trace(turned(line({{60, 55}, {60, 58}}), centre, degrees));
    }
    canvas.fill(circle({13.5, 14}, 2), 0xFF1010);
    // This line and the next two shapes spell REC. A letter is one unbroken line, so R and E go
    // back over parts of themselves.
    trace(line({{18, 16},
                {18, 12},
                {20, 12},
                {20.7, 12.6},
                {20.7, 13.5},
                {20, 14.1},
                {18, 14.1},
                {19.4, 14.1},
                {20.8, 16}}));
    trace(line({{25, 12}, {22.5, 12}, {22.5, 14}, {24.6, 14}, {22.5, 14}, {22.5, 16}, {25, 16}}));
    trace(arc({28.4, 14}, 2, 50, 260));
    // A battery: its case, then the knob on the right, then two charged cells.
    trace(box({103, 14}, 9, 4.2, 0.5));
    trace(line({{108.3, 13.3}, {108.3, 14.7}}));
    for (const double x : {100.4, 102.7})
        canvas.fill(box({x, 14}, 1.7, 2.4), 0xFFFFFF);
    // Seventeen ticks, 2.5 apart, centred on the middle. Those divisible by 4, five in all, are
    // longer.
    for (int tick = -8; tick <= 8; ++tick)
        canvas.stroke(line({{60 + tick * 2.5, 110}, {60 + tick * 2.5, tick % 4 ? 108.8 : 107}}), 0xFFFFFF,
                      0.35);
}

/// A green monitor with scan lines, for "overlay".
QImage spyCam() {
    constexpr int SCAN_LINES = 150;
    Canvas canvas(shade(SIZE, [](double x, double y) {
        // The noise is read at a fixed x, so its bands cross the whole width like the scan lines.
        // There are 150 of these, about 7.7 pixels apart.
        const double scan = 0.2 * std::sin(y * SCAN_LINES * TURN) + 0.1 * Noise{22, 1, 9, 3}(0.3, y);
        return mix(ink(0x5C9468), ink(0x0C2812), ramp(0.45, 1.1, offCentre(x, y))) * (1 + scan);
    }));
    drawViewfinder(canvas);
    return canvas.finish();
}

Ink spill(double x, double y) {
    // Positive inside either of two round puddles, with radii of 0.44 at the bottom left and 0.22
    // at the top right.
    const double reach = 0.44 - std::min(length(x - 0.08, y - 0.95), 0.22 + length(x - 0.92, y - 0.06));
    // Well outside both puddles the noise is not worth computing.
    if (reach < -0.2)
        return {.alpha = 0};
    const double flow = Noise{23, 5, 5, 6, 0.48}(x, y);
    const double depth = 0.3 * (reach + 0.15 * flow);
    // The second mark starts further in than the first, like the line left by a puddle that shrank
    // as it dried.
    const double stain = tideMark(depth) * (1 + 0.3 * flow) + 0.4 * tideMark(depth - 0.045 + 0.03 * flow);
    return mix(ink(0xC04A62), ink(0x5A0C28), stain).withAlpha(stain);
}

/// Passes of a roller that is running dry; each turn of it prints fainter than the one before.
Ink inkRoller(double x, double y) {
    struct Pass {
        double middle, halfWidth, slant, load;
        bool isUpright;
    };
    constexpr std::array PASSES{Pass{0.02, 0.13, 0.04, 0.66, true},  Pass{0.99, 0.15, -0.05, 0.6, true},
                                Pass{0.03, 0.1, -0.04, 0.56, false}, Pass{0.93, 0.11, 0.06, 0.7, false},
                                Pass{0.3, 0.15, 0.07, 0.2, true},    Pass{0.66, 0.14, -0.03, 0.16, true}};
    // The paper's roughness, which the ink has to exceed to take: where `load` falls below it the
    // print breaks up into specks.
    const double tooth = 0.5 + 0.2 * Noise{24, 170, 170, 2, 0.8}(x, y) + 0.12 * grain(x, y, 24);
    const double pressure = Noise{25, 5, 5, 2}(x, y);
    // Indexed by `isUpright`, so the order counts: the first is drawn out sideways and the second
    // downwards, along the pass that uses it.
    const std::array streaks{Noise{26, 2, 50, 3, 0.8}(x, y), Noise{27, 50, 2, 3, 0.8}(x, y)};
    double light = 1;
    for (const Pass& pass : PASSES) {
        const double along = pass.isUpright ? y : x;
        // The distance inside the edge of the pass. The slant moves the middle line: that of the
        // first pass goes from 0.02 at the top to 0.06 at the bottom.
        const double inside =
            pass.halfWidth - std::abs((pass.isUpright ? x : y) - pass.middle - pass.slant * along);
        if (inside < 0)
            continue;
        // The roller turns once in about 0.3 of the side, and each turn takes 0.07 off the load.
        // Near its edges a pass carries more ink.
        const double load = pass.load + 0.2 * pressure + 0.1 * streaks[pass.isUpright] -
                            0.07 * std::floor(along * 3.3 + pass.middle) + 0.2 * ramp(0.02, 0.004, inside);
        // Multiplying lets crossing passes darken one another without going below black.
        light *= 1 - ramp(0, 0.004, inside - 0.012 * tooth) *
                         (0.7 * ramp(-0.16, 0.26, load - tooth) + 0.2 * unit(load));
    }
    return mix(ink(0x15161C), grey(1), light);
}

}

void addTextures(Catalogue& catalogue) {
    const auto smooth = [](const Shader& shader) {
        // The shader is captured by value, as it is called long after this function has returned.
        return [=] { return shade(SMOOTH_SIZE, shader, Rounding::Dithered); };
    };
    const auto detailed = [](const Shader& shader) { return [=] { return shade(SIZE, shader); }; };
    Catalogue textures{
        picture("textures/Vignette.jpg", smooth(vignette)),
        picture("textures/VignetteBlue.jpg", smooth(blueVignette)),
        picture("textures/Noise.jpg", [] { return filmGrain(GRAIN_SIZE); }),
        picture("textures/Shine.png", [] { return shade(SMOOTH_SIZE, shine); }),
        picture("textures/CoffeeStain.png", detailed(coffeeStain)),
        picture("textures/AgedPaper.jpg", agedPaper),
        picture("textures/CreasedPaper.jpg", detailed(creasedPaper)),
        picture("textures/Dirty.jpg", dirt),
        picture("textures/Dirty2.jpg", detailed(sludge)),
        picture("textures/PaintDrops.jpg", paintDrops),
        picture("textures/SpyCam.png", spyCam),
        picture("textures/Spill.png", detailed(spill)),
        picture("textures/InkRoller.jpg", detailed(inkRoller)),
    };
    addWithMiniatures(catalogue, std::move(textures));
    // Drawn at the small size rather than scaled down, since smooth scaling would average the
    // grain away. It joins after the others so as not to get a small copy of its own.
    catalogue.push_back(picture("miniature-textures/Grain.jpg", [] { return filmGrain(MINIATURE_SIZE); }));
}

}
