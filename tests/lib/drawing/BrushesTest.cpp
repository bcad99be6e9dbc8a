/*
 * Draws short strokes with the brushes of the catalogue and checks the result, either as the
 * bounds of the recorded canvas or as pixels of a rendering of it. Brushes that link points are
 * tested with dab and link, which leave one new point's links on the canvas. Painter brushes draw
 * on clock ticks, so their tests move the fixture's clock between the strokes and the checks.
 * Where a brush uses random numbers, the test draws from its own copy of the same seed in the same
 * order.
 */
#include "lib/drawing/brushes/Brushes.h"

#include "lib/drawing/brushes/GeometricBrushes.h"
#include "lib/drawing/brushes/LinkingBrushes.h"
#include "lib/drawing/brushes/PainterBrushes.h"
#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

namespace brimlux {
namespace {

// Being constant, this generator is not advanced by its users. Each copy starts the same sequence
// again, which lets a test foretell a brush's numbers.
constexpr Random SEED{1};
constexpr Rgb RED = 0xFF0000;

class Brush : public testing::Test {
protected:
    // The name must be one the catalogue knows, since the brush is used without a check and an
    // unknown name yields none.
    std::unique_ptr<AbstractBrush> pick(const QString& name, double thickness = 1) {
        auto brush = Brushes::getBrush(name, canvas, SEED);
        brush->style().thickness = thickness;
        return brush;
    }

    /// A stroke of one move that goes nowhere, so that only its links show.
    static void dab(IBrush& brush, BrushPoint point) {
        brush.strokeStart(point);
        brush.stroke(point);
        brush.strokeEnd();
    }

    /// Leaves on the canvas only what the second dab drew.
    void link(IBrush& brush, BrushPoint earlier, BrushPoint later) {
        dab(brush, earlier);
        // Clearing the canvas leaves the brush's history alone, so the later dab can still link to
        // the earlier point.
        canvas.clear();
        dab(brush, later);
    }

    /// Moved half a pixel, so that a line one unit wide fills whole pixels.
    Ref<Bitmap> rendered() const {
        auto picture = Bitmap::create({300, 300});
        canvas.drawInto(*picture, QTransform::fromTranslate(0.5, 0.5));
        return picture;
    }

    int alphaAt(int x, int y) const { return alphaOf(rendered()->pixel(x, y)); }
    void tick(int count = 1) { runtime.clock().advance(FRAME_INTERVAL * count + 1us); }

    Runtime runtime;
    Graphics canvas;
};

TEST_F(Brush, TheCatalogueKnowsItsNamesExactly) {
    EXPECT_TRUE(dynamic_cast<CirclesBrush*>(pick("Circles").get()));
    EXPECT_FALSE(Brushes::getBrush("normal", canvas, SEED));
    EXPECT_FALSE(Brushes::getBrush("", canvas, SEED));
}

TEST_F(Brush, NormalStartsAtThePressAndIgnoresTheColoursTopByte) {
    const auto brush = pick(Brushes::SIMPLE, 6);
    brush->style().setHexColor(0x800000FF);
    brush->strokeStart({10, 20});
    EXPECT_TRUE(canvas.isEmpty());
    brush->stroke({50, 20});
    // The line from 10 to 50 gains half the thickness, 3, on every side: 7 to 53 across and 17 to
    // 23 down.
    EXPECT_EQ(canvas.bounds(), QRectF(7, 17, 46, 6));
    EXPECT_EQ(rendered()->pixel(30, 22), 0xFF0000FF);
}

TEST_F(Brush, LinksRunWhereEachBrushPutsThem) {
    const struct {
        QLatin1String name;
        int left;
        int right;
        int alpha;
        bool isFine;
    } cases[]{{Brushes::FUR, 110, 130, 26, false},
              {Brushes::SKETCHY, 106, 114, 13, false},
              {Brushes::CHROME, 104, 116, 26, true},
              {Brushes::SHADED, 100, 120, 15, true}};
    for (const auto& [name, left, right, alpha, isFine] : cases) {
        SCOPED_TRACE(name.latin1());
        // The points are 20 apart. Fur runs from their middle to 10 beyond the later point,
        // Sketchy keeps 6 clear of both points, Chrome keeps 4 clear, and Shaded joins them
        // exactly.
        link(*pick(name, 3), {100, 50}, {120, 50});
        EXPECT_NEAR(alphaAt(left + 1, 50), alpha, 1);
        EXPECT_NEAR(alphaAt(right - 1, 50), alpha, 1);
        EXPECT_EQ(alphaAt(left - 3, 50), 0);
        EXPECT_EQ(alphaAt(right + 3, 50), 0);
        // A link of thickness 3 also covers row 51, while a fine one stays one pixel wide in row
        // 50 whatever the thickness.
        EXPECT_EQ(alphaAt(left + 2, 51) == 0, isFine);
    }
}

TEST_F(Brush, LongOvershootsBothEndsByItsRandomFactor) {
    const auto brush = pick(Brushes::LONG_FUR);
    Random draws = SEED;
    for (int unused = 0; unused < 4; ++unused)
        draws.next(); // The first point's link to itself: factor, test and jitter.
    const double overshoot = 20 * draws.next();
    // The link is drawn if this number exceeds the squared distance, 20 * 20 = 400, over 4000. The
    // assertion makes sure that the seed yields a link to measure.
    ASSERT_GT(draws.next(), 400.0 / 4000);
    const double jitter = 2 * draws.next();

    link(*brush, {100, 50}, {120, 50});
    // The half unit takes off what the line's own width adds to its bounds. The jitter moves the
    // left end but not the right one.
    EXPECT_NEAR(canvas.bounds().left() + 0.5, 100 - overshoot + jitter, 1e-9);
    EXPECT_NEAR(canvas.bounds().right() - 0.5, 120 + overshoot, 1e-9);
}

// Sketchy draws its test's number for every point of its history, also for one beyond its reach.
TEST_F(Brush, SketchyDrawsForFarPointsToo) {
    Random draws = SEED;
    // The far point's link to itself; at the next point, the far point's test and the point's own link; then
    // the far point's test once more.
    for (int unused = 0; unused < 4; ++unused)
        draws.next();
    // The squared distance between the two near points is 1369 + 25 = 1394, which gives 0.697. The
    // fifth number decides; without the draws for the far point, the brush would be at an earlier
    // one.
    constexpr double REMOTENESS = (37.0 * 37 + 5 * 5) / 2000;
    const bool isLinked = draws.next() > REMOTENESS;

    const auto brush = pick(Brushes::SKETCHY);
    dab(*brush, {250, 250});
    link(*brush, {100, 50}, {137, 55});
    EXPECT_EQ(alphaAt(118, 52) > 0, isLinked);
}

TEST_F(Brush, LinksReachOnlyNearbyPointsOfTheBrushsOwnHistory) {
    const auto brush = pick(Brushes::CHROME);
    // A distance of 31 (961 squared) still links, and 32 (1024 squared) no longer does.
    link(*brush, {100, 50}, {131, 50});
    EXPECT_GT(alphaAt(115, 50), 0);
    link(*brush, {100, 150}, {132, 150});
    EXPECT_EQ(alphaAt(115, 150), 0);

    canvas.clear();
    // The first brush still remembers (100, 50), 20 above this point. A link to it would cross
    // (100, 60), whether another brush shared that history or init() failed to empty it.
    dab(*pick(Brushes::CHROME), {100, 70});
    brush->init();
    dab(*brush, {100, 70});
    EXPECT_EQ(alphaAt(100, 60), 0);
}

TEST_F(Brush, ChromeShadesEachLinkWithinItsColour) {
    const auto brush = pick(Brushes::CHROME);
    brush->style().color = RED;
    brush->setPressure(10);
    Random draws = SEED;
    // The first point's link to itself uses up three numbers. The next one gives the red of the
    // link under test; green and blue stay 0 because the brush's colour has none.
    for (int unused = 0; unused < 3; ++unused)
        draws.next();
    link(*brush, {100, 50}, {120, 50});
    EXPECT_EQ(rendered()->pixel(110, 50), packArgb(255, draws.below(255), 0, 0));
}

TEST_F(Brush, WebGrowsWithTheScreen) {
    for (const auto& [screenScale, isLinked] : {std::pair{1, false}, {2, true}}) {
        WebBrush brush(canvas, SEED, screenScale);
        brush.style().thickness = 3;
        // Many points on one spot give the last dab many chances of a link, as one pair of points
        // need not be joined.
        for (int point = 0; point < 100; ++point)
            dab(brush, {100, 50});
        link(brush, {100, 50}, {160, 50});
        EXPECT_EQ(alphaAt(130, 50) > 0, isLinked);

        canvas.clear();
        brush.strokeStart({0, 250});
        brush.stroke({200, 250});
        EXPECT_EQ(canvas.bounds().height(), 3 * screenScale);
        EXPECT_NEAR(alphaAt(100, 250), 128, 1);
    }
}

TEST_F(Brush, SquaresLaysABlackRectangleAcrossTheMove) {
    const auto brush = pick(Brushes::SQUARES);
    brush->style().color = RED;
    brush->strokeStart({10, 10});
    brush->stroke({13, 10});
    // The move of 3 is turned by a right angle to both sides, giving a box from (10, 7) to (13,
    // 13). Its red outline adds half a unit all round.
    EXPECT_EQ(canvas.bounds(), QRectF(9.5, 6.5, 4, 7));
    EXPECT_EQ(rendered()->pixel(11, 10), opaque(BLACK));
    EXPECT_EQ(rendered()->pixel(13, 10), opaque(RED));
}

TEST_F(Brush, GridRadiatesFromTheNearestCorner) {
    // Corners lie 100 apart and each coordinate is rounded by itself: 150 goes up to 200 and 149
    // down to 100.
    dab(*pick(Brushes::GRID, 5), {150, 149});
    EXPECT_GT(alphaAt(200, 100), 60);
    EXPECT_EQ(alphaAt(100, 100), 0);
    EXPECT_EQ(alphaAt(200, 200), 0);
}

TEST_F(Brush, CirclesRingTheMiddleOfTheCell) {
    const int rings = Random(SEED).below(10);
    // No rings would divide by zero below, and a single ring would make the innermost one the
    // outermost. With 3 rings the step is 13, the largest radius 39 and the width 79.
    ASSERT_GT(rings, 1);
    const int step = 40 / rings;
    const auto brush = pick(Brushes::CIRCLES);
    brush->strokeStart({210, 70});
    brush->stroke({230, 70});
    EXPECT_EQ(canvas.bounds().center(), QPointF(250, 50));
    EXPECT_EQ(canvas.bounds().width(), 2 * rings * step + 1);
    EXPECT_GT(alphaAt(250 + step, 50), 0);
}

TEST_F(Brush, APainterTakesWholeStepsAndRestsShortOfTheFinger) {
    RibbonPainter painter{{100, 100}, {}, 0.1, 0.7};
    // The first step is 100 * 0.1 * 0.7 = 7. The second is (7 + 93 * 0.1) * 0.7 = 11.41, cut to
    // 11, which leads to 118.
    for (const int x : {107, 118}) {
        painter.pullTowards({200, 100});
        painter.move();
        EXPECT_EQ(painter.position, QPoint(x, 100));
    }
    painter.step = {};
    // The finger is 14 away on both axes, and 14 * 0.1 * 0.7 = 0.98 is cut to 0, so the painter
    // stays where it is.
    painter.pullTowards({132, 86});
    EXPECT_EQ(painter.step, QPoint());
}

TEST_F(Brush, FanReachesTheFingerAtOnceAndRibbonFollowsATickLate) {
    const auto reachAfterTicks = [&](const QString& name, int ticks) {
        canvas.clear();
        const auto brush = pick(name);
        brush->strokeStart({100, 100});
        brush->stroke({200, 100});
        EXPECT_TRUE(canvas.isEmpty());
        tick(ticks);
        return qRound(canvas.bounds().right() - 0.5);
    };
    EXPECT_EQ(reachAfterTicks(Brushes::FAN, 1), 200);
    // The ribbon's first tick shows nothing beyond its start; its first step of 7 appears with the
    // second tick.
    EXPECT_EQ(reachAfterTicks(Brushes::RIBBON, 1), 100);
    EXPECT_EQ(reachAfterTicks(Brushes::RIBBON, 2), 107);
}

// Pressed and held still, every painter sits on the finger and draws lines of no length, which show nothing.
// Once the finger has moved, the painters swing on while it rests, and stop the moment it lifts.
TEST_F(Brush, PaintersDrawWhileTheFingerRestsAndStopWhenItLifts) {
    const auto inkOnTheRow = [&] {
        const auto picture = rendered();
        int most = 0;
        for (int x = 90; x <= 210; ++x)
            most = std::max(most, alphaOf(picture->pixel(x, 100)));
        return most;
    };
    for (const QLatin1String name : {Brushes::FAN, Brushes::RIBBON}) {
        SCOPED_TRACE(name.latin1());
        const auto brush = pick(name, 6);
        brush->strokeStart({100, 100});
        tick(3);
        EXPECT_EQ(inkOnTheRow(), 0);

        brush->stroke({200, 100});
        tick(3);
        // With the earlier ink gone, whatever the next tick leaves was drawn without a new touch.
        canvas.clear();
        tick();
        EXPECT_GT(inkOnTheRow(), 0);

        brush->strokeEnd();
        canvas.clear();
        tick(10);
        EXPECT_TRUE(canvas.isEmpty());
    }
}

}
}
