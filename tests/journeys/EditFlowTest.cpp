/*
 * Takes edits from start to end through the real interface and compares three things: the bitmap
 * on screen, the picture held by the model and the history. Tests open a flat grey picture, so one
 * pixel tells which version they see. Most finish in a shared check that the app is at rest again,
 * which also needs the Edits strip to be open. Interruptions, repeated taps and pictures that
 * arrive midway are timed on the app's clock.
 */
#include "app/MainContext.h"
#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/commands/events/OpenImageEvent.h"
#include "app/commands/events/ShowTipEvent.h"
#include "app/commands/events/StartEditEvent.h"
#include "app/views/EditView.h"
#include "app/views/ImageView.h"
#include "driver/Screen.h"
#include "platform/core/Timer.h"
#include "platform/display/Stage.h"
#include "support/Journey.h"

namespace brimlux {
namespace {

using namespace app;

constexpr Argb grey(int level) {
    return packArgb(255, level, level, level);
}

class EditFlow : public Journey {
protected:
    void openGrey(QSize size = {800, 600}) {
        start("small-phone");
        open(*Bitmap::create(size, Alpha::Opaque, grey(100)));
        run("tap Edits");
    }

    MainView& mainView() { return rig().context().get<MainView>(); }
    // What is on screen, which during an edit is the smaller preview and not the bitmap that
    // picture() returns.
    const Bitmap& shown() { return *mainView().editView().imageView().currentBitmap(); }
    void send(Event&& event) { rig().context().bus().dispatch(event); }
    void startBrightness() { send(StartEditEvent{StartEditEvent::BASIC, "Brightness"}); }

    void expectAtRest() {
        EXPECT_FALSE(model().currentEditor());
        EXPECT_FALSE(mainView().isLoading());
        // Addresses are compared, not pixels: a preview copy with equal content must not stay on
        // screen.
        EXPECT_EQ(&shown(), model().sourceData().get());
        // One pixel of slack on each side allows for rounding in the fitted picture's position.
        EXPECT_TRUE(Stage::current()
                        .rect()
                        .adjusted(-1, -1, 1, 1)
                        .contains(tools::screen::areaOf(*tools::screen::nodeNamed("picture"))));
        run("absent Discard");
        EXPECT_TRUE(rig().hand().reach("Brightness"));
        EXPECT_TRUE(rig().hand().reach("@saveButton"));
    }
};

TEST_F(EditFlow, PreviewsOnACopyAndAppliesAtFullSizeAsOneStepOfHistory) {
    openGrey();
    run("tap Brightness\nslide 1 Brightness\nslide 1 Contrast");
    // The preview is narrower than the 800 pixels of the source, while the model's picture keeps
    // its old grey until Apply.
    EXPECT_LT(shown().width(), 800);
    EXPECT_EQ(shown().pixel(5, 5), grey(222));
    EXPECT_EQ(picture()->pixel(5, 5), grey(100));

    run("tap Apply");
    expectAtRest();
    EXPECT_EQ(picture()->size(), QSize(800, 600));
    EXPECT_EQ(picture()->pixel(799, 599), grey(222));
    EXPECT_FALSE(Runtime::current().clock().nextDue());

    run("tap @undoButton");
    EXPECT_EQ(shown().pixel(5, 5), grey(100));
    run("tap @redoButton");
    // The redone edit has to survive the restart, so the history's current step is what gets
    // restored.
    restart();
    EXPECT_EQ(picture()->pixel(5, 5), grey(222));
}

TEST_F(EditFlow, UntouchedSlidersChangeNothingAndTheThinnestPicturesPass) {
    for (const QSize size : {QSize(1, 1), QSize(1, 5000), QSize(5000, 1)}) {
        openGrey(size);
        const Ref<Bitmap> before = picture();
        run("pinch 2\ntap Brightness\ntap Apply");
        EXPECT_EQ(picture()->image(), before->image());
        run("tap Brightness\nslide 1 Brightness\ntap Apply");
        EXPECT_EQ(picture()->size(), before->size());
        EXPECT_EQ(picture()->pixel(0, 0), grey(175));
    }
}

TEST_F(EditFlow, AnInterruptionAtAnyMomentEndsTheEditOnce) {
    openGrey({80, 60});
    int edits = 0;
    // The second interruption ends in the size it began with, so later rounds find the same
    // screen.
    for (const QString interruption : {"back", "resize 480 320\nresize 320 480"}) {
        const auto interruptAfter = [&](int delay) {
            run(QString("wait %1\n%2\npace 2500\nwait 2500").arg(delay).arg(interruption));
            expectAtRest();
            // The count rises by one for each edit that ends, applied or discarded. Each
            // interruption brings 6 rounds at the start and 8 at the end, so a second ending would
            // put all later rounds out of step.
            EXPECT_EQ(model().applyCount(), ++edits);
        };
        for (const int delay : {0, 100, 349, 500, 649, 700}) {
            SCOPED_TRACE(interruption.toStdString() + " after the start: " + std::to_string(delay));
            const Ref<Bitmap> before = model().sourceData();
            // Without a pace the delay runs from the start of the edit itself and can land inside
            // a transition.
            run("pace 0");
            startBrightness();
            interruptAfter(delay);
            EXPECT_EQ(model().sourceData(), before);
        }
        for (const auto& [button, level] : {std::pair("Apply", 175), std::pair("Discard", 100)}) {
            for (const int delay : {0, 50, 150, 300}) {
                SCOPED_TRACE(interruption.toStdString() + " after " + button + ": " + std::to_string(delay));
                run(QString("tap Brightness\nslide 1 Brightness\npace 0\ntap ") + button);
                interruptAfter(delay);
                EXPECT_EQ(picture()->pixel(0, 0), grey(level));
                // Going back to step 0 gives the next round a grey of 100 again. A discarded edit
                // has added nothing to undo.
                if (model().canUndo())
                    run("tap @undoButton");
                EXPECT_EQ(model().historyIndex(), 0);
            }
        }
    }
}

TEST_F(EditFlow, RepeatedTapsAndRequestsMakeOneEdit) {
    openGrey();
    const auto hammer = [this](const QString& label) {
        // The point is found once, because the button may be gone or covered while the taps go on.
        const QPointF point = tools::screen::areaOf(**rig().hand().reach(label)).center();
        // The loop ends because tapping moves the app's clock forward.
        for (const Duration start = now(); now() - start < 400ms;)
            rig().hand().tap(point);
        rig().settle();
    };
    hammer("Brightness");
    startBrightness();
    run("wait 1000\nslide 1 Brightness");
    hammer("Apply");
    expectAtRest();
    EXPECT_EQ(model().applyCount(), 1);
    EXPECT_EQ(model().historyIndex(), 1);
    EXPECT_EQ(picture()->pixel(0, 0), grey(175));
}

TEST_F(EditFlow, APictureThatArrivesDuringAnEditIsNotOverwritten) {
    for (const QString lastStep : {"", "pace 0\ntap Apply"}) {
        openGrey();
        run("tap Brightness\nslide 1 Brightness\n" + lastStep);
        // The new picture must win over the edit of the old one: its grey of 7 stays, and its
        // history holds one entry.
        send(OpenImageEvent{OpenImageEvent::BITMAP_DATA, Bitmap::create({30, 20}, Alpha::Opaque, grey(7))});
        run("pace 2500\nwait 2500\ntap Edits");
        expectAtRest();
        EXPECT_EQ(picture()->pixel(0, 0), grey(7));
        EXPECT_EQ(model().historyList().size(), 1);
    }
}

TEST_F(EditFlow, TheFirstPictureBringsItsCoachMarksInTurn) {
    start("small-phone");
    model().settings().numOpenImage = 0;
    Object listener;
    std::vector<std::string> tips;
    for (const auto type :
         {ShowTipEvent::EDIT_MENU, ShowTipEvent::SAVE, ShowTipEvent::PINCH_TO_ZOOM, ShowTipEvent::COMPARE}) {
        // The type is captured by value because the loop variable is gone by the time a tip is
        // shown.
        rig().context().bus().on(type, listener, [&, type](const ShowTipEvent& tip) {
            EXPECT_FALSE(tip.tipTarget.expired());
            tips.push_back(std::string(type.name) + " after " + std::to_string(model().applyCount()));
        });
    }
    open(*photograph({80, 60}));
    run("tap Edits");
    for (const QString outcome : {"Apply", "Discard", "Apply", "Discard", "Apply"})
        run("tap Brightness\ntap " + outcome);
    // The number is the count of ended edits at that moment, discards included: Apply and Discard
    // make 2, the next pair makes 4.
    EXPECT_THAT(tips, testing::ElementsAre("editMenu after 0", "save after 2", "fullscreen after 2",
                                           "compare after 4"));
}

}
}
