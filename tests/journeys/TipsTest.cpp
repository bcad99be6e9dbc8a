/*
 * Checks when tips appear, where their arrows end and that the editor is usable again once they
 * have gone. Tips are brought up either by working through the app as a new user or by sending the
 * event for one directly. While a tip is up it holds back the pointer and the picture's tap
 * gesture, so several tests finish with the same check that everything was given back.
 */
#include "app/MainContext.h"
#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/commands/events/ShowTipEvent.h"
#include "app/commands/prompts/TipLayout.h"
#include "app/menus/EditMenu.h"
#include "app/menus/TopMenu.h"
#include "app/views/EditView.h"
#include "app/views/ImageView.h"
#include "driver/Screen.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/view/Placement.h"
#include "platform/display/Stage.h"
#include "support/Journey.h"

namespace brimlux {
namespace {

using namespace app;
namespace screen = tools::screen;

class Tips : public Journey {
protected:
    static MainView& view() { return MainView::instance(); }
    static ImageView& imageView() { return view().editView().imageView(); }

    /// A user who still gets tips, with a picture open and none on show.
    void startWithPicture() {
        start("small-phone");
        open(*photograph());
        // One save is still below the two at which tips stop.
        model().settings().numSaves = 1;
    }

    void request(ShowTipEvent::Type type, Node& target) {
        rig().context().bus().dispatch(ShowTipEvent{type, refTo(target)});
    }

    /// The tip with these words is whole on the screen, and its arrow ends on the edge of the control.
    void expectTip(const QString& words, const Node& control) {
        SCOPED_TRACE(qPrintable(words));
        run("expect " + words);
        const Ref<Node> tip = screen::nodeNamed("tip");
        // Half a pixel is allowed on each side, so a tip that touches the border is not failed for
        // rounding.
        EXPECT_TRUE(Stage::current().rect().adjusted(-0.5, -0.5, 0.5, 0.5).contains(screen::areaOf(*tip)));
        // The tip's own origin is the end of its arrow. The control's area is widened by 2 pixels
        // above and below but not sideways, so the arrow must point within its width.
        EXPECT_TRUE(screen::areaOf(control).adjusted(0, -2, 0, 2).contains(tip->toStage({})));
    }

    void expectEverythingGivenBack() {
        // Lets running animations end first, since the pointer and the gesture come back only when
        // a tip is done.
        rig().settle();
        EXPECT_FALSE(screen::nodeNamed("tip"));
        EXPECT_TRUE(view().isPointerEnabled());
        EXPECT_EQ(view().editView().childIndex(imageView()), 0);
        EXPECT_TRUE(imageView().tapGesture().isEnabled());
        EXPECT_TRUE(screen::touchPointOf(imageView().bitmap()));
    }
};

TEST_F(Tips, ANewUserMeetsEachAtItsMomentAndPointingAtItsControl) {
    for (const char* name : {"small-phone", "desktop"}) {
        SCOPED_TRACE(name);
        start(name, Prompts::On);
        const EditMenu& menu = view().editView().editMenu();
        expectTip("Open a photo", menu.imageButton());
        open(*photograph());
        expectTip("Pick a tool", menu.buttonContainer());

        // The first edit applied brings no tip; the second one does.
        run("tap Edits\ntap Brightness\ntap Apply");
        EXPECT_FALSE(screen::nodeNamed("tip"));
        run("tap Brightness\ntap Apply");
        expectTip("Save and share", menu.saveButton());
        run("touch 0.5 0.5\ntap Brightness\nwait 1000");
        expectTip("to zoom in", imageView().container());
        // The first touch puts the zoom tip away. Two more edits are then applied, the third and
        // the fourth, before the tip on comparing is due.
        run("touch 0.5 0.5\ntap Apply\ntap Brightness\ntap Apply");
        expectTip("see the original", view().topMenu().compareButton());
        run("touch 0.5 0.5");
        expectEverythingGivenBack();

        restart();
        expectTip("Press the logo", *screen::nodeNamed("logo"));
        // The press on the control that the tip points at must do both: remove the tip and open
        // the settings.
        run("tap @logo\nabsent Press the logo\nexpect Background");
        restart();
        EXPECT_FALSE(screen::nodeNamed("tip"));
    }
}

TEST_F(Tips, StopAfterTheSecondSave) {
    startWithPicture();
    model().settings().numSaves = 2;
    request(ShowTipEvent::SETTINGS, view().topMenu().logo());
    EXPECT_FALSE(screen::nodeNamed("tip"));
    EXPECT_TRUE(view().isPointerEnabled());
}

TEST_F(Tips, AResizeEndsTheSlideAndInputReturnsWhenItsTimeIsUp) {
    startWithPicture();
    request(ShowTipEvent::PINCH_TO_ZOOM, imageView().container());
    // The resize falls within the slide and removes the tip at once, but the pointer must stay off
    // until the slide's time has passed, which the next steps check.
    run("pace 0\nwait 500\nresize 480 320\nabsent to zoom in");
    EXPECT_FALSE(view().isPointerEnabled());
    run("pace 2500");
    expectEverythingGivenBack();
}

TEST_F(Tips, OverlappingOnesEachWaitForAPressAfterTheirOwnSlide) {
    startWithPicture();
    request(ShowTipEvent::PINCH_TO_ZOOM, imageView().container());
    rig().wait(1s);
    request(ShowTipEvent::SETTINGS, view().topMenu().logo());
    // The second tip is now 300 ms into its slide while the first was asked for 1.3 seconds ago.
    // The pointer must stay off for the later one.
    rig().wait(300ms);
    EXPECT_FALSE(view().isPointerEnabled());

    // This press ends the older tip alone, so the tap gesture stays off until the second press.
    run("touch 0.5 0.5\nabsent to zoom in\nexpect Press the logo");
    EXPECT_FALSE(imageView().tapGesture().isEnabled());
    run("touch 0.5 0.5");
    expectEverythingGivenBack();
}

TEST_F(Tips, GoWithTheirEditorOrTheirTarget) {
    startWithPicture();
    // With two edits counted already, opening Brightness brings the zoom tip without applying any
    // here.
    model().setApplyCount(2);
    run("tap Edits\ntap Brightness\nexpect to zoom in\nback");
    expectEverythingGivenBack();

    Node& button = view().editView().editMenu().saveButton();
    request(ShowTipEvent::UNDO_BUTTON, button);
    run("wait 1200\nexpect Undo takes back");
    // Taking the target off the screen must end its tip without a press.
    button.removeFromParent();
    expectEverythingGivenBack();
}

TEST_F(Tips, OneThatComesOverADialogCanStillBePressedAway) {
    startWithPicture();
    DialogManager::alert("Title", "Message");
    request(ShowTipEvent::COMPARE, view().topMenu().compareButton());
    request(ShowTipEvent::SAVE, view().editView().editMenu().saveButton());
    // After 1200 both slides are over. The press in the middle must reach the tips although a
    // dialog is open, and the dialog's own button must work afterwards.
    run("wait 1200\ntouch 0.5 0.5\ntap Ok");
    expectEverythingGivenBack();
}

TEST_F(Tips, TheMemeTipIsNotBoundButHasABandAcrossTheMiddle) {
    startWithPicture();
    request(ShowTipEvent::MEME, imageView());
    EXPECT_FALSE(screen::nodeNamed("tip"));

    // The request above shows nothing, so the layout is computed directly. The band runs from 90
    // to 350, and its middle, 90 + 260 / 2 = 220, is also the centre of the tip.
    const TipLayout layout = layOutTip({ShowTipEvent::MEME}, {0, 0, 320, 40}, {0, 0, 320, 480});
    EXPECT_EQ(placedBounds(*layout.tip).center(), QPointF(160, 220));
    EXPECT_EQ(layout.underlay, QRectF(0, 90, 320, 260));
}

}
}
