/*
 * Feeds Qt events straight into a StageWindow and checks what comes out on the stage as pointer
 * moves, gestures, scrolling, keys and text. The fixture puts one opaque 200 by 200 bitmap at the
 * stage's origin as the target for the pointer. Events are sent synchronously, so results can be
 * checked right after sending.
 */
#include "host/StageWindow.h"

#include "platform/core/Runtime.h"
#include "platform/display/BitmapNode.h"
#include "platform/display/Stage.h"
#include "platform/input/Gestures.h"

#include <QApplication>
#include <QMouseEvent>

#include <gmock/gmock.h>

namespace brimlux::host {
namespace {

using testing::ElementsAre;

// Members are built in this order and destroyed in reverse, so the window, which refers to the
// stage, goes before the runtime does.
class StageWindowTest : public testing::Test {
protected:
    void send(QEvent&& event) { QApplication::sendEvent(&window, &event); }

    void sendMouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        send(QMouseEvent(type, at, at, button, held, {}));
    }

    Runtime runtime;
    Stage& stage = Stage::current();
    StageWindow window{stage};
    Ref<Node> surface = stage.add<BitmapNode>(Bitmap::create({200, 200}, Alpha::Opaque, 0x336699));
};

TEST_F(StageWindowTest, ShowsTheStageAndGivesItItsSize) {
    window.resize(640, 500);
    surface->setX(100);

    // The window is not shown, and grab() lays out such a widget before painting it, so the
    // stage's size is checked after this call.
    const QImage shown = window.grab().toImage();

    EXPECT_EQ(stage.size(), QSize(640, 500));
    // The bitmap now covers x from 100 to 299, so 150 falls on it and 50 on the background.
    EXPECT_EQ(rgbOf(shown.pixel(150, 50)), 0x336699U);
    EXPECT_EQ(rgbOf(shown.pixel(50, 50)), WHITE);
}

TEST_F(StageWindowTest, TheLeftButtonIsAFingerAndTheRightOneAndTheWheelAreGestures) {
    std::vector<double> moves;
    surface->on(PointerEvent::MOVE, *surface,
                [&](PointerEvent& move) { moves.push_back(move.stagePosition.x()); });
    PanGesture pan(*surface);
    ZoomGesture zoom(*surface);
    // A pan of three fingers can't come from the left button's single finger, so the offset below
    // is the right button's drag alone: (300, 40) - (60, 10) = (240, 30).
    pan.setTouchCount(3);
    QPointF offset;
    double scale = 1;
    pan.recognized.connect(*surface, [&](const GestureEvent& step) { offset += step.offset; });
    zoom.recognized.connect(*surface, [&](const GestureEvent& step) { scale *= step.scale; });

    sendMouse(QEvent::MouseMove, {5, 5}, Qt::NoButton, {});
    sendMouse(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(QEvent::MouseMove, {50, 10}, Qt::NoButton, Qt::LeftButton);
    sendMouse(QEvent::MouseButtonRelease, {50, 10}, Qt::LeftButton, {});
    sendMouse(QEvent::MouseButtonPress, {60, 10}, Qt::RightButton, Qt::RightButton);
    sendMouse(QEvent::MouseMove, {300, 40}, Qt::NoButton, Qt::RightButton);
    send(QWheelEvent({20, 20}, {20, 20}, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false));

    // The press at 10 already counts as a move. The hover at 5 and the right button's drag to 300
    // must not appear.
    EXPECT_THAT(moves, ElementsAre(10, 50));
    EXPECT_EQ(offset, QPointF(240, 30));
    EXPECT_GT(scale, 1);
}

TEST_F(StageWindowTest, TheWheelAndATouchpadScrollWhatLiesUnderThePointer) {
    std::vector<std::pair<QPointF, QPointF>> heard;
    surface->on(WheelEvent::SCROLL, *surface, [&](WheelEvent& event) {
        heard.emplace_back(event.notches, event.pixels);
        event.stop();
    });
    send(QWheelEvent({20, 20}, {20, 20}, {}, {0, -240}, {}, {}, Qt::NoScrollPhase, false));
    send(QWheelEvent({20, 20}, {20, 20}, {-7, 30}, {-14, 60}, {}, {}, Qt::ScrollUpdate, false));
    // Qt counts 120 angle units to a wheel notch: -240 gives -2, and the touchpad's 60 gives 0.5.
    // Pixel distances pass through as they are, and are zero for a plain wheel.
    EXPECT_THAT(heard, ElementsAre(std::pair{QPointF(0, -2), QPointF()},
                                   std::pair{QPointF(-14.0 / 120, 0.5), QPointF(-7, 30)}));
}

TEST_F(StageWindowTest, KeysAndTheInputMethodReachTheFocusedField) {
    const auto field = stage.add<TextField>();
    field->setInput(TextInput{});
    stage.setFocus(field);
    int backs = 0;
    stage.on(KeyEvent::BACK, *field, [&] { ++backs; });

    send(QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}, "a"));
    const double plainWidth = field->textWidth();
    send(QInputMethodEvent("nihon", {}));
    // Text still being composed takes up room in the field but is not yet part of its text.
    EXPECT_GT(field->textWidth(), plainWidth);
    EXPECT_EQ(field->text(), "a");

    QInputMethodEvent commit;
    commit.setCommitString("日本");
    QApplication::sendEvent(&window, &commit);
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}, "\x1b"));
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_F1, {}));
    // Escape carries a control character as its text, which must not be typed into the field. Both
    // Escape and F1 count as BACK.
    EXPECT_EQ(field->text(), "a日本");
    EXPECT_EQ(backs, 2);
}

}
}
