/*
 * Runs the whole app on simulated devices and checks its main screen: the size of the top bar, the
 * picture and its history, the buttons in reach, the back key and the busy cover. Tests start a
 * device, put numbered pictures into the model or run short scripts of taps, then let the rig
 * settle before they look. A picture's blue level tells which step of the history is on show. The
 * order matters: a device has to be started before the view, the model or the picture is asked
 * for.
 */
#include "app/MainView.h"

#include "app/MainModel.h"
#include "app/menus/TopMenu.h"
#include "app/views/EditView.h"
#include "driver/Screen.h"
#include "lib/components/buttons/LabelButton.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "support/Journey.h"

namespace brimlux {
namespace {

using namespace app;

class MainScreen : public Journey {
protected:
    static MainView& view() { return MainView::instance(); }

    /// Pictures of one colour, whose blue level is their number.
    static Ref<Bitmap> numbered(int number) {
        // The number goes into one colour channel, so it has to stay within 0 to 255.
        return Bitmap::create({8, 6}, Alpha::Opaque, packArgb(255, 0, 0, number));
    }
    // Needs an open picture, since the result of picture() is used unchecked.
    int shownNumber() { return blueOf(picture()->pixel(0, 0)); }

    // The opened picture is number 0 and the edits count from 1, so after two edits the history
    // index is 2 and picture 2 is shown.
    void startWithEdits(int count) {
        start("small-phone");
        open(*numbered(0));
        for (int number = 1; number <= count; ++number)
            apply(number);
    }

    void apply(int number) {
        // The source is set first because the history entry is made from what the model then
        // holds, which may be a converted or reduced copy of the picture passed in.
        model().setSourceData(numbered(number));
        model().addHistory(model().sourceData());
    }

    /// The first word of the name of each button of the top bar that a finger can reach.
    static std::string usableButtons() {
        const TopMenu& bar = view().topMenu();
        QStringList names;
        // The order of this array is the order of the words in the result, so expected strings
        // read undo, redo, compare, close.
        for (const Node* button : std::array<const Node*, 4>{&bar.undoButton(), &bar.redoButton(),
                                                             &bar.compareButton(), &bar.closeButton()}) {
            if (tools::screen::touchPointOf(*button))
                names << QString(button->name()).remove("Button");
        }
        return names.join(' ').toStdString();
    }

    /// Whether the app took the key from the device.
    bool pressBack() {
        KeyEvent key{KeyEvent::BACK};
        Stage::current().dispatch(key);
        // The answer is read only after the rig has settled.
        rig().settle();
        return key.isStopped();
    }
};

TEST_F(MainScreen, TheTopBarsHeightSuitsTheDevice) {
    const std::pair<const char*, int> cases[]{
        {"phone", 79}, {"small-phone", 38}, {"tablet", 72}, {"playbook", 54}};
    for (const auto& [device, height] : cases) {
        start(device);
        EXPECT_EQ(view().topBarHeight(), height) << device;
        // The editor's origin on the stage must lie exactly where the bar ends, with no gap or
        // overlap.
        EXPECT_EQ(view().editView().toStage({}).y(), height) << device;
    }
}

TEST_F(MainScreen, ThePictureIsCappedButNeverShrunkByASmallerWindow) {
    start("small-phone");
    open(*photograph({2048, 1030}));
    // The longer side is brought to 1024 here and the other follows: 1030 is halved to 515.
    EXPECT_EQ(picture()->size(), QSize(1024, 515));

    start("desktop");
    model().setSourceData(Bitmap::create({1, 5000}));
    // Scaling 5000 down to 2048 would leave a width of about 0.4, so this guards the minimum of
    // one pixel.
    EXPECT_EQ(picture()->size(), QSize(1, 2048));
    open(*photograph({4096, 64}));
    run("resize 640 480");
    // The picture is set again after the window shrank, so a cap taken from the new window size
    // would show up as a smaller picture.
    model().setSourceData(picture());
    EXPECT_EQ(picture()->size(), QSize(2048, 32));
}

TEST_F(MainScreen, ThePictureIsTakenOverOnlyWhenNothingElseHoldsIt) {
    start("desktop");
    Ref<Bitmap> handedOver = numbered(1);
    // The address of the pixels tells a picture taken over from a copied one. It is noted before
    // the move empties the reference.
    const uchar* const pixels = handedOver->image().constBits();
    model().setSourceData(std::move(handedOver));
    EXPECT_EQ(picture()->image().constBits(), pixels);
    EXPECT_FALSE(picture()->isOpaque());
    EXPECT_EQ(picture()->pixel(0, 0), packArgb(255, 0, 0, 1));

    // The test keeps its own reference, so the model has to work on a copy and leave this picture
    // opaque and in its old format.
    const Ref<Bitmap> kept = numbered(2);
    model().setSourceData(kept);
    EXPECT_NE(picture()->image().constBits(), kept->image().constBits());
    EXPECT_TRUE(kept->isOpaque());
    EXPECT_EQ(kept->image().format(), QImage::Format_RGB32);
    EXPECT_EQ(picture()->pixel(0, 0), packArgb(255, 0, 0, 2));
}

TEST_F(MainScreen, TheHistoryKeepsTheOriginalAndTheLatestEdits) {
    startWithEdits(6);
    // After six edits the history holds 0, 3, 4, 5 and 6: the oldest edits went, the original
    // stayed. Undoing from 6 therefore shows 5, 4, 3 and then 0.
    for (const int number : {5, 4, 3, 0}) {
        run("tap @undoButton");
        EXPECT_EQ(shownNumber(), number);
    }
    run("tap @redoButton");
    // A new edit after undoing drops what could be redone: redo leads from 0 to 3, and applying 9
    // replaces 4, 5 and 6, leaving 0, 3 and 9.
    apply(9);
    EXPECT_EQ(model().historyList().size(), 3U);
    run("tap @undoButton");
    EXPECT_EQ(shownNumber(), 3);

    // Picture 3 is on show although 9 is the newest entry, so a restart must bring back the shown
    // step.
    restart();
    EXPECT_EQ(shownNumber(), 3);
}

TEST_F(MainScreen, AnIosTabletWithoutACameraKeepsFewerAndSmallerPictures) {
    const tools::DeviceProfile profile{"old-ipad", "iPhone OS iPad", {1024, 768}, 132, false};
    // Declared before the rig so that the folder outlives the app that uses it.
    const QTemporaryDir home;
    tools::Rig oldIpad({&profile, home.path()});
    oldIpad.launch();
    for (int number = 0; number < 5; ++number)
        oldIpad.model().addHistory(numbered(number));

    EXPECT_EQ(oldIpad.model().historyList().size(), 3U);
    EXPECT_EQ(oldIpad.model().maxSourceSize(), 1024);
}

TEST_F(MainScreen, TheTopButtonsFollowTheHistoryAndTheScreen) {
    start("small-phone");
    EXPECT_EQ(usableButtons(), "");
    open(*numbered(0));
    EXPECT_EQ(usableButtons(), "close");
    apply(1);
    EXPECT_EQ(usableButtons(), "undo compare close");
    // Back at the original there is nothing to compare with, so that button goes along with undo.
    run("tap @undoButton");
    EXPECT_EQ(usableButtons(), "redo close");
    run("tap @redoButton\ntap @saveButton");
    EXPECT_EQ(usableButtons(), "");
    run("back");
    EXPECT_EQ(usableButtons(), "undo compare close");

    run("tap Filters\ntap @saveButton\nback");
    EXPECT_EQ(usableButtons(), "undo");
}

TEST_F(MainScreen, CompareShowsTheOriginalUntilTheReleaseAnywhere) {
    startWithEdits(2);
    std::vector<int> shown;
    rig().framePassed.connect(view(), [&] {
        if (shown.empty() || shown.back() != shownNumber())
            shown.push_back(shownNumber());
    });
    // One frame passes before the press, so that the starting picture is recorded too.
    rig().wait(FRAME_INTERVAL);
    // The finger goes down on the button and is lifted far from it, which must still end the
    // comparison.
    rig().hand().drag({tools::screen::areaOf(view().topMenu().compareButton()).center(), {200, 300}});
    rig().settle();

    EXPECT_EQ(shown, (std::vector{2, 0, 2}));
    EXPECT_EQ(model().historyIndex(), 2);
}

TEST_F(MainScreen, ClosingAsksFirstAndDoesNotCostTheNextPictureItsScratchFile) {
    startWithEdits(1);
    run("tap @closeButton\nexpect Close this image?\ntap Cancel");
    EXPECT_EQ(shownNumber(), 1);

    run("tap @closeButton\ntap Ok\nexpect Open Image From\nback");
    EXPECT_EQ(usableButtons(), "");
    restart();
    EXPECT_FALSE(picture());

    // The second picture follows a close, and the restart proves that it reached the scratch file.
    open(*numbered(1));
    run("tap @closeButton\ntap Ok\nback");
    open(*numbered(2));
    restart();
    EXPECT_EQ(shownNumber(), 2);
}

TEST_F(MainScreen, BackClosesOneThingAtATimeAndThenLeavesTheKeyToTheDevice) {
    startWithEdits(0);
    run("tap Extras\ntap Stickers\ntap @saveButton\ntap Save\nexpect Image Size");
    EXPECT_TRUE(pressBack());
    run("absent Image Size");
    EXPECT_EQ(model().currentView(), ViewTypes::Save);
    EXPECT_TRUE(pressBack());
    run("expect Pixel");
    EXPECT_TRUE(pressBack());
    run("absent Pixel\nexpect Stickers");
    EXPECT_TRUE(pressBack());
    run("absent Stickers");
    EXPECT_FALSE(pressBack());
}

TEST_F(MainScreen, BackDuringTheSlideKeepsTheScreenAndTheModelInStep) {
    startWithEdits(0);
    // The delays place the back key at different moments of the slide, from its start to late in
    // it.
    for (const int delay : {0, 20, 200, 430, 490}) {
        run(QString("pace 0\ntap @saveButton\nwait %1\nback\nwait 1000\nabsent Save").arg(delay));
        EXPECT_EQ(model().currentView(), ViewTypes::Edit);
        EXPECT_EQ(view().currentView().get(), &view().editView());
        EXPECT_EQ(view().editView().x(), 0);
    }
}

TEST_F(MainScreen, TheBusyCoverTakesTouchesForAtMostThirtySeconds) {
    startWithEdits(0);
    view().setLoading(true);
    rig().wait(20s);
    // The second call starts the thirty seconds anew: 49 seconds after the first call the cover is
    // still up, and it goes 30.1 seconds after the second.
    view().setLoading(true);
    run("pace 0\nresize 480 320\nwait 29000");
    EXPECT_EQ(usableButtons(), "");
    rig().wait(1100ms);
    EXPECT_EQ(usableButtons(), "close");

    view().setLoading(true);
    MainView::click();
    pressBack();
    rig().wait(2s);
    EXPECT_EQ(usableButtons(), "close");
    // With no timer due, the cover's own time limit must have been cancelled as well.
    EXPECT_FALSE(Runtime::current().clock().nextDue()) << "the app should be at rest";
}

}
}
