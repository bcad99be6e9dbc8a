/*
 * Feeds made-up touches, wheel turns and keys to an InputRouter and checks which nodes, gestures
 * and fields respond, and with what numbers. The fixture puts one panel with a 200 by 200 bitmap
 * on the current stage. Each test ties its listeners to owner, sends input at stage points and
 * compares what the listeners collected straight after the calls, with no waiting in between.
 */
#include "platform/core/Runtime.h"
#include "platform/display/BitmapNode.h"
#include "platform/display/Stage.h"
#include "platform/input/DragScrollListener.h"
#include "platform/input/Gestures.h"
#include "platform/input/InputRouter.h"

#include <gmock/gmock.h>

namespace brimlux {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test {
protected:
    void tap(QPointF point) {
        input.touchBegan({0, point});
        input.touchEnded(0);
    }

    void move(std::vector<Touch> touches) { input.touchesMoved(touches); }

    Runtime runtime;
    Stage& stage = Stage::current();
    InputRouter input{stage, 5};
    Object owner;
    Ref<Container> panel = stage.add<Container>();
    Ref<Node> surface = panel->add<BitmapNode>(Bitmap::create({200, 200}));
};

TEST_F(InputTest, APressFollowsAMoveAndBubblesAlongThePathItStartedWith) {
    std::vector<std::string_view> heard;
    for (const auto type :
         {PointerEvent::MOVE, PointerEvent::PRESS, PointerEvent::RELEASE, PointerEvent::CLICK})
        stage.on(type, owner, [&heard, type] { heard.push_back(type.name); });
    // No touch has begun, so this move is not heard. The one mouseMove expected below belongs to
    // the press, just as the second tap gives one without any move before it.
    move({{0, {5, 5}}});
    tap({10, 10});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("mouseMove", "mouseDown", "mouseUp", "click"));

    const WeakRef<Node> watch = surface;
    surface->on(PointerEvent::PRESS, owner, [this] {
        // Both references of the fixture are dropped in the middle of the press. The stage must
        // still hear mouseDown and mouseUp, but no click, and the node must be gone once the tap
        // is over.
        std::exchange(panel, nullptr)->removeFromParent();
        surface.reset();
    });
    tap({10, 10});
    EXPECT_THAT(heard, ElementsAre("mouseMove", "mouseDown", "mouseUp"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(InputTest, RecognisesTapsPansAndZooms) {
    ZoomGesture zoom(*panel);
    PanGesture pan(*panel);
    TapGesture tapping(*panel);
    pan.setTouchCount(1);
    pan.giveWayTo(zoom);
    double scale = 1;
    QPointF offset;
    int taps = 0;
    zoom.recognized.connect(owner, [&](const GestureEvent& step) { scale *= step.scale; });
    pan.recognized.connect(owner, [&](const GestureEvent& step) { offset += step.offset; });
    tapping.recognized.connect(owner, [&] { ++taps; });

    tap({50, 50});
    input.touchBegan({0, {50, 50}});
    move({{0, {53, 50}}});
    move({{0, {70, 50}}});
    input.touchBegan({1, {90, 50}});
    // The touches go from 20 apart to 60 apart, a scale of 3. Their midpoint also moves down by
    // 10, which the pan for one touch ignores, and the touch that remains adds nothing to the
    // offset either.
    move({{0, {50, 60}}, {1, {110, 60}}});
    input.touchEnded(1);
    move({{0, {150, 150}}});
    input.touchEnded(0);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(offset, QPointF(20, 0));
    EXPECT_DOUBLE_EQ(scale, 3);

    // A pan or zoom given directly does not depend on the touch count: 7 is still added, and 3 *
    // 0.5 gives 1.5.
    pan.setTouchCount(3);
    input.panFrom({50, 50}, {0, 7});
    input.zoomAt({50, 50}, 0.5);
    EXPECT_EQ(offset, QPointF(20, 7));
    EXPECT_DOUBLE_EQ(scale, 1.5);
}

TEST_F(InputTest, ADragReportsItsAxesPastTheThresholdAndANodeKeepsItsLimits) {
    DragScrollListener drag(*panel);
    drag.setAxes(true, false);
    std::vector<double> deltas;
    drag.scrollPress.connect(owner, [this] { surface->startDrag(QRectF(0, 0, 30, 0)); });
    drag.scrollMove.connect(owner,
                            [&](const DragStep& step) { deltas.push_back(step.deltaX + step.deltaY); });

    input.touchBegan({0, {50, 50}});
    // With the vertical axis off, 4 across is too little for a step, whatever the 40 down. The
    // first step counts from the press, 50 - 62 = -12, and the next from there, 62 - 500 = -438.
    for (const QPointF point : {QPointF(54, 90), QPointF(62, 90), QPointF(500, 500)})
        move({{0, point}});
    input.touchEnded(0);
    tap({700, 500});

    EXPECT_THAT(deltas, ElementsAre(-12, -438));
    // The rectangle given to startDrag bounds the position itself, x from 0 to 30 and y at 0.
    EXPECT_EQ(surface->position(), QPointF(30, 0));
}

TEST_F(InputTest, TheWheelScrollsTheInnermostListAlongItsAxisThenAStripAcrossItAndElseZooms) {
    // A list that scrolls up and down holds a strip that scrolls sideways; a second strip stands alone.
    const auto list = stage.add<Container>();
    const auto strip = list->add<BitmapNode>(Bitmap::create({100, 50}));
    const auto lone = stage.add<BitmapNode>(Bitmap::create({100, 50}));
    list->add<BitmapNode>(Bitmap::create({100, 100}))->setY(50);
    list->setX(300);
    lone->setPosition(0, 300);
    std::vector<std::pair<const Node*, QPointF>> scrolled;
    const auto scroller = [&](const Node& node, bool horizontal, bool vertical) {
        return [&scrolled, &node, horizontal, vertical](WheelEvent& event) {
            if (const auto distance = event.scrollFor(horizontal, vertical, 10)) {
                scrolled.emplace_back(&node, *distance);
                event.stop();
            }
        };
    };
    list->on(WheelEvent::SCROLL, owner, scroller(*list, false, true));
    strip->on(WheelEvent::SCROLL, owner, scroller(*strip, true, false));
    lone->on(WheelEvent::SCROLL, owner, scroller(*lone, true, false));
    double scale = 1;
    ZoomGesture zoom(*surface);
    zoom.recognized.connect(owner, [&](const GestureEvent& step) { scale *= step.scale; });

    struct Case {
        QPointF at;
        QPointF notches;
        QPointF pixels;
        const Node* taker;
        QPointF distance;
    };
    // A notch is worth 10 here, so half a notch gives 5. Pixels win over notches when both are
    // given (3, not 10). A vertical turn over the strip goes to the list around it, while a list
    // with no better taker turns the other axis into its own: -2 notches down become -20 across.
    for (const Case& each : {
             Case{{310, 10}, {0, -1}, {}, list.get(), {0, -10}},
             Case{{310, 10}, {0.5, 0}, {}, strip.get(), {5, 0}},
             Case{{310, 10}, {0, 1}, {0, 3}, list.get(), {0, 3}},
             Case{{310, 80}, {-1, 0}, {}, list.get(), {0, -10}},
             Case{{10, 310}, {0, -2}, {}, lone.get(), {-20, 0}},
             Case{{10, 310}, {}, {-4, 7}, lone.get(), {-4, 0}},
         }) {
        scrolled.clear();
        input.wheelAt(each.at, each.notches, each.pixels);
        EXPECT_THAT(scrolled, ElementsAre(std::pair{each.taker, each.distance})) << each.at.y();
    }

    input.wheelAt({10, 10}, {0, 2});
    // A sideways turn leaves the scale alone, so just the two vertical notches count, each a
    // factor of 1.15.
    input.wheelAt({10, 10}, {1, 0});
    EXPECT_DOUBLE_EQ(scale, 1.15 * 1.15);
}

TEST_F(InputTest, AFieldEditsWholeCharactersAndLosesFocusBeforeAPressElsewhere) {
    const auto field = panel->add<TextField>();
    field->setGeometry(0, 0, 150, 30);
    field->setInput(TextInput{.maxChars = 4});
    tap({10, 10});

    // Four characters fit: the letter, the emoji with its skin tone, the accented letter and the
    // line break, which turns into a space. The rest is dropped.
    field->type("a👍🏽e\u0301\nxyz");
    EXPECT_EQ(field->text(), "a👍🏽e\u0301 ");
    // From the end, the caret steps over the space and the accented letter, so Backspace removes
    // the whole emoji and leaves the caret behind the "a" that is cut next.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Backspace})
        input.keyPressed({key});
    EXPECT_EQ(field->text(), "ae\u0301 ");
    input.keyPressed({Qt::Key_Home, Qt::ShiftModifier});
    input.keyPressed({Qt::Key_X, Qt::ControlModifier});
    input.keyPressed({Qt::Key_End});
    input.keyPressed({Qt::Key_V, Qt::ControlModifier});
    EXPECT_EQ(field->text(), "e\u0301 a");

    // Starts as true so that the test also fails if the press handler never runs.
    bool hadFocus = true;
    surface->on(PointerEvent::PRESS, owner, [&] { hadFocus = field->hasFocus(); });
    tap({10, 100});
    EXPECT_FALSE(hadFocus);
}

}
}
