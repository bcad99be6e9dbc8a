/*
 * Tests the shared base of the editors by means of a small probe that records renders, choices and
 * presses. The fixture puts the probe on the edit screen itself, lets its transition finish and
 * only then starts it. Changes to the slider or chooser lead to renders of a flat red whose
 * strength is the slider's position, so a pixel tells which value was last drawn. The probe
 * changes the picture view's gestures and adds an overlay without undoing either, which leaves the
 * tidying to the base.
 */
#include "app/MainContext.h"
#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/editors/AbstractEditor.h"
#include "app/views/EditView.h"
#include "app/views/ImageView.h"
#include "driver/Screen.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "platform/core/Timer.h"
#include "platform/display/Stage.h"
#include "support/Journey.h"

namespace brimlux {
namespace {

using namespace app;

const QString ADVICE =
    "Touch the picture to paint on it, and keep reading, since this advice is far too long "
    "for one line of a small phone.";

/// Uses everything that the base offers, and tidies nothing away.
class ProbeEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;
    using AbstractEditor::currentBitmapData;
    using AbstractEditor::transformOnto;

    Ref<Slider> slider;
    Ref<Node> marker = make<BitmapNode>(SharedBitmaps::clear());
    std::vector<Duration> renderTimes;
    int choice = -1;
    int presses = 0;

private:
    void createChildren() override {
        controlsLayer().addChooser({.title = "Modes", .prefix = "Mode: ", .options = {"one", "two"}},
                                   [this](int index) { choice = index; });
        controlsLayer().addCheckBox("Tick");
        controlsLayer().startRow();
        slider = controlsLayer().addSlider("Amount", 0);
        setInstructions(ADVICE);
        // These three settings are left changed. A later test expects pan and zoom back on and the
        // touch count back at 1.
        imageView().setPanEnabled(false);
        imageView().zoomGesture().setEnabled(false);
        imageView().panGesture().setTouchCount(3);
    }

    void init() override {
        AbstractEditor::init();
        addOverlay(marker, imageView().container());
        whileEditing(imageView().on(PointerEvent::PRESS, *this, &ProbeEditor::paintCorner));
    }

    void render(Bitmap& target, const Bitmap& source) override {
        // Previews alone are timed, so a render at full size does not count.
        if (isPreview(source))
            renderTimes.push_back(now());
        // The position goes straight into red: 0.2 gives 51 and 1 gives 255.
        target.fill(packArgb(255, qRound(255 * slider->position()), 0, 0));
    }

    void paintCorner() {
        // The copy is taken before the pixel changes, so undo returns to the state before this
        // press. The blue value numbers the presses.
        historyStates().push_back(currentBitmapData()->clone());
        currentBitmapData()->setPixel(0, 0, packArgb(255, 0, 0, ++presses));
        showUndo();
    }
};

class EditorFramework : public Journey {
protected:
    void SetUp() override {
        start("small-phone");
        open(*photograph());
        // Previews are turned off before the editor is created.
        model().setPreviewEnabled(false);
        EditView& screen = rig().context().get<MainView>().editView();
        imageView = &screen.imageView();
        editor = screen.add<ProbeEditor>(screen);
        editor->setSize(screen.viewWidth(), screen.viewHeight());
        editor->transitionIn();
        // The transition needs its time before start() is called.
        run("wait 650");
        editor->start();
    }

    ImageView* imageView = nullptr;
    Ref<ProbeEditor> editor;
};

TEST_F(EditorFramework, RendersOnlyAfterAChangeAndAtMostOncePerInterval) {
    run("wait 8000");
    EXPECT_TRUE(editor->renderTimes.empty());
    EXPECT_FALSE(Runtime::current().clock().nextDue());

    // The slider moves on every frame, but four renders follow. They span three gaps, 750 / 3 =
    // 250 ms each, and the last one shows the final position.
    for (int frame = 1; frame <= 36; ++frame) {
        editor->slider->setPosition(frame / 36.0);
        rig().wait(FRAME_INTERVAL);
    }
    run("wait 1000");
    ASSERT_EQ(editor->renderTimes.size(), 4);
    EXPECT_NEAR((editor->renderTimes[3] - editor->renderTimes[0]).count(), 750, 0.01);
    EXPECT_EQ(editor->currentBitmapData()->pixel(1, 1), opaque(0xFF0000));
    EXPECT_FALSE(Runtime::current().clock().nextDue());
}

TEST_F(EditorFramework, AChangeJustBeforeApplyIsRenderedFirst) {
    editor->slider->setPosition(0.2);
    run("pace 0\nwait 1");
    // The first change has just been taken up, so this one falls within the interval and Apply
    // must not go ahead without it.
    editor->slider->setPosition(1);
    run("tap Apply");
    EXPECT_EQ(editor->currentBitmapData()->pixel(1, 1), opaque(0xFF0000));
}

TEST_F(EditorFramework, GivesThePictureViewBackEvenWhenJustDropped) {
    editor->discardEdits();
    run("pace 0");
    // The press handler was tied to the edit, so after the discard a press must no longer reach
    // it, although the editor still exists.
    imageView->bitmap().bubble(PointerEvent{PointerEvent::PRESS});
    EXPECT_EQ(editor->presses, 0);

    // A separate reference keeps the marker alive, so it can still be asked after the editor has
    // let go of it.
    const Ref<Node> marker = editor->marker;
    EXPECT_TRUE(marker->isOnStage());
    // The exchange clears the fixture's reference, and the old one ends with this statement, after
    // the editor has left its parent.
    std::exchange(editor, nullptr)->removeFromParent();
    EXPECT_FALSE(marker->isOnStage());
    EXPECT_TRUE(imageView->isPanEnabled());
    EXPECT_TRUE(imageView->zoomGesture().isEnabled());
    EXPECT_EQ(imageView->panGesture().touchCount(), 1);
    run("wait 1000\nabsent " + ADVICE);
}

TEST_F(EditorFramework, MapsAnOverlayOntoAPictureOfAnySize) {
    const QRectF shown = imageView->bitmap().boundsIn(imageView->container());
    editor->marker->setGeometry(shown.width() / 2, shown.height() / 3, shown.width() / 4, shown.height() / 3);
    // Scaling the container must not move the result: half of 1200 is 600 and a third of 900 is
    // 300, whatever the zoom.
    imageView->container().setScale(1.7);
    const QRectF landed = editor->transformOnto(*Bitmap::create({1200, 900}), *editor->marker)
                              .mapRect(editor->marker->bounds());
    EXPECT_EQ(landed.toRect(), QRect(600, 300, 300, 300));
}

TEST_F(EditorFramework, TheChooserShowsAndReportsAnOptionButNotACancel) {
    run("tap Mode: one\nexpect Modes\ntap Cancel\nexpect Mode: one");
    EXPECT_EQ(editor->choice, -1);
    run("tap Mode: one\ntap two\nabsent Modes\nexpect Mode: two");
    EXPECT_EQ(editor->choice, 1);
    // The cancel caused no render and the choice caused one.
    EXPECT_EQ(editor->renderTimes.size(), 1);
}

TEST_F(EditorFramework, TheUndoButtonPopsStatesAndLeavesWhenEmptyOrIdle) {
    const Argb original = editor->currentBitmapData()->pixel(0, 0);
    run("pace 500\ntouch 0.5 0.3\ntouch 0.5 0.3\ntap Undo");
    // Two presses left blue at 2, and one undo brings back the copy taken before the second, where
    // it is 1.
    EXPECT_EQ(editor->currentBitmapData()->pixel(0, 0), opaque(1));
    run("wait 2500\ntap Undo\nabsent Undo");
    EXPECT_EQ(editor->currentBitmapData()->pixel(0, 0), original);
    // The button outlasts 2.5 seconds of idling and is gone a second later, although a state is
    // still there to undo.
    run("touch 0.5 0.3\nwait 2500\nexpect Undo\nwait 1000\nabsent Undo");
}

TEST_F(EditorFramework, TheBannerWrapsInsideTheScreenAndLeaves) {
    run("wait 1000");
    const auto nodes = tools::screen::visibleNodes();
    const auto text = std::ranges::find(nodes, ADVICE, &Node::caption);
    ASSERT_NE(text, nodes.end());
    EXPECT_GT(dynamic_cast<TextField&>(**text).numLines(), 1);
    EXPECT_TRUE(Stage::current().rect().contains(tools::screen::areaOf(**text)));
    run("wait 5500\nabsent " + ADVICE);
}

}
}
