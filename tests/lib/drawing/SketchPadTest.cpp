/*
 * Feeds touches through an InputRouter to a SketchPad on the stage and checks its picture, its
 * recorded graphics and its completion event. The clock moves on after each touch move, so brushes
 * that draw on a timer get their turn as well. A recorded drawing can be taken out, kept and put
 * back, which the tests use both to empty the pad and to undo a stroke.
 */
#include "lib/drawing/SketchPad.h"

#include "lib/drawing/SketchEvent.h"
#include "lib/drawing/brushes/Brushes.h"
#include "platform/core/Runtime.h"
#include "platform/display/Rendering.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Bitmap.h"
#include "platform/input/InputRouter.h"

#include <gtest/gtest.h>

namespace brimlux {
namespace {

constexpr QSize PAD_SIZE{200, 120};

class Pad : public testing::Test {
protected:
    void SetUp() override {
        pad->setSize(PAD_SIZE.width(), PAD_SIZE.height());
        pad->setThickness(4);
    }

    /// Leaves the finger down.
    void trace(std::initializer_list<QPointF> points) {
        // The first point is sent twice, as the press and as the first move.
        input.touchBegan({0, *points.begin()});
        for (const QPointF point : points) {
            input.touchesMoved(std::array{Touch{0, point}});
            runtime.clock().advance(50ms);
        }
    }

    void stroke(std::initializer_list<QPointF> points) {
        trace(points);
        input.touchEnded(0);
    }

    QImage shown() const { return rasterize(*pad, PAD_SIZE)->image(); }

    Runtime runtime;
    InputRouter input{Stage::current(), 10};
    Ref<SketchPad> pad = Stage::current().add<SketchPad>();
};

TEST_F(Pad, TheRecordHoldsWhatWasSeenAndASnapshotTakesAllOfAStrokeBack) {
    for (const QLatin1String name :
         {Brushes::SIMPLE, Brushes::FUR, Brushes::GRID, Brushes::FAN, Brushes::RIBBON}) {
        SCOPED_TRACE(name.latin1());
        pad->setCurrentGraphics({});
        const QImage blank = shown();
        pad->setCurrentBrush(name);
        stroke({{20, 20}, {40, 30}, {60, 20}, {70, 40}});
        const QImage afterFirst = shown();
        EXPECT_NE(afterFirst, blank);

        // The snapshot is a separate value: the next stroke must not reach it, or putting it back
        // would not restore the first picture.
        const Graphics snapshot = pad->currentGraphics();
        stroke({{20, 100}, {100, 90}, {180, 100}});
        EXPECT_NE(shown(), afterFirst);
        pad->setCurrentGraphics(snapshot);
        EXPECT_EQ(shown(), afterFirst);
    }
}

TEST_F(Pad, AStrokeSurvivesLeavingThePadAndEndsAnywhere) {
    int completed = 0;
    pad->on(SketchEvent::STROKE_COMPLETE, *pad, [&] { ++completed; });
    stroke({{20, 60}, {100, 300}, {180, 60}, {400, 60}});
    // The point at y 300 leaves no mark, and the line runs straight from 20 to 180. Half the
    // thickness of 4 adds 2 on each side, hence 18, 58, 164 and 4.
    EXPECT_EQ(pad->currentGraphics().bounds(), QRectF(18, 58, 164, 4));
    EXPECT_EQ(completed, 1);

    stroke({{400, 20}, {100, 20}, {50, 20}});
    // A touch that begins outside the pad starts no stroke, even when it then moves inside. Ink at
    // y 20 would have raised the top above 58.
    EXPECT_EQ(pad->currentGraphics().bounds().top(), 58);
    EXPECT_EQ(completed, 1);
}

TEST_F(Pad, TheStyleAndTheDrawingOutliveTheBrush) {
    stroke({{20, 20}, {180, 20}});
    pad->setColor(0xFFFF0000);
    pad->setCurrentBrush(Brushes::SHADED);
    pad->setCurrentBrush(Brushes::SIMPLE);
    pad->setCurrentBrush("No such brush");
    stroke({{20, 60}, {180, 60}});
    // The line drawn before the colour change keeps its black, while the later one is red after
    // two changes of brush and an unknown name.
    EXPECT_EQ(shown().pixel(100, 20), 0xFF000000);
    EXPECT_EQ(shown().pixel(100, 61), 0xFFFF0000);
}

TEST_F(Pad, LeavingTheScreenInMidStrokeStopsEveryTimer) {
    pad->setCurrentBrush(Brushes::RIBBON);
    trace({{20, 20}, {100, 60}});
    // The finger is still down, so the ribbon's timer is pending. Without this the last check
    // would prove nothing.
    ASSERT_TRUE(runtime.clock().nextDue());
    pad->removeFromParent();
    EXPECT_FALSE(runtime.clock().nextDue());
}

}
}
