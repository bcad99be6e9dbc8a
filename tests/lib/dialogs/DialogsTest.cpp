/*
 * Tests how dialogs are opened, stacked, laid out and closed through DialogManager, and how the
 * message, options, tile and colour dialogs behave inside it. Most tests build a dialog, hand it
 * to the manager, tap at stage points and then look at places or at the signals heard. The
 * manager's current dialog is the one on top, and the helpers for tapping buttons work on that
 * one. Closing can happen from inside a signal's handler, so several tests let go of their own
 * references first or open a new dialog while another closes.
 */
#include "lib/KitTest.h"
#include "lib/data/Strings.h"
#include "lib/dialogs/ColorButton.h"
#include "lib/dialogs/ColorDialog.h"
#include "lib/dialogs/OptionsDialog.h"
#include "lib/dialogs/TileDialog.h"

namespace brimlux::test {
namespace {

// A point in the stage's corner, which centred dialogs leave free. A tap here closes the top
// dialog unless it is locked.
constexpr QPointF BESIDE(2, 2);

class DialogsTest : public KitTest {
protected:
    Ref<TitleDialog> show(const QString& title, DialogOptions options = {}) {
        auto dialog = make<TitleDialog>(400, 400, title);
        // The title is captured by value because the dialog is closed long after show() has
        // returned.
        dialog->closed.connect(*this, [this, title] { closed << title; });
        DialogManager::addDialog(dialog, options);
        return dialog;
    }

    // Needs an open dialog that is a BaseDialog, since the result of the cast is used unchecked.
    void tapButton(int index) {
        tap(*std::dynamic_pointer_cast<BaseDialog>(DialogManager::currentDialog())
                 ->buttonContainer()
                 .buttonList()
                 .at(index));
    }

    QStringList closed;
};

TEST_F(DialogsTest, ClosedIsSentOnceWhateverTheRoute) {
    show("replaced");
    const auto locked = show("locked", {.lockModal = true});
    show("beside", {.removeExisting = false});
    // The first tap closes "beside"; the second meets the locked dialog, which stays.
    tap(BESIDE);
    tap(BESIDE);
    EXPECT_EQ(DialogManager::currentDialog(), locked);

    // Just a weak reference is kept, so the dialog lives on through the manager alone and must be
    // gone once it is removed.
    const WeakRef<Dialog> top = show("top", {.removeExisting = false});
    DialogManager::removeDialogs();
    // It was already closed by the call above, and removing it again must not send a second
    // notice.
    DialogManager::removeDialog(*locked);
    EXPECT_EQ(closed, (QStringList{"replaced", "beside", "top", "locked"}));
    EXPECT_TRUE(top.expired());
    EXPECT_EQ(root().numChildren(), 0);
}

TEST_F(DialogsTest, ADialogOpenedByAnotherOnesClosingStays) {
    // The handler opens a dialog while the alert is still being closed; the rest of that closing
    // must not take the new one away with it.
    DialogManager::alert("Saved", "Done")->closed.connect(*this, [this] { show("next"); });
    tapButton(0);
    EXPECT_NE(DialogManager::currentDialog(), nullptr);
    EXPECT_EQ(root().numChildren(), 2);
}

TEST_F(DialogsTest, NothingBeneathHearsOfPressesWhileOneIsOpen) {
    const auto button = root().add<BaseButton>();
    button->setSize(100, 100);
    int heard = 0;
    button->clicked.connect(*this, [&] { ++heard; });
    root().on(PointerEvent::PRESS, *this, [&] { ++heard; });
    show("modal");
    // This tap closes the dialog and is used up by that. The same tap afterwards reaches both the
    // button and the root, hence 2.
    tap(BESIDE);
    EXPECT_EQ(heard, 0);
    tap(BESIDE);
    EXPECT_EQ(heard, 2);
}

TEST_F(DialogsTest, NarrowsAndCentres) {
    struct Case {
        QSize view, dialog;
        double scale;
        QRectF place;
    };
    // A dialog wider than the view gets 0.9 of its width: 832 becomes 648 in 720, at x = 36, while
    // 720 fits and stays. The width is compared after scaling: 450 x 0.6 = 270 fits in 320. Halves
    // are rounded down, so (1280 - 499) / 2 gives 390 and (400 - 403) / 2 gives -2. The places
    // show the scaled position but the unscaled size.
    for (const Case& each : {
             Case{{720, 1280}, {832, 499}, 1, {36, 390, 648, 499}},
             Case{{720, 400}, {720, 403}, 1, {0, -2, 720, 403}},
             Case{{480, 800}, {400, 250}, 0.6, {120, 325, 400, 250}},
             Case{{320, 480}, {450, 350}, 0.6, {25, 135, 450, 350}},
         }) {
        DialogManager::setSize(each.view.width(), each.view.height());
        const auto dialog = make<BaseDialog>(each.dialog.width(), each.dialog.height());
        dialog->setScale(each.scale);
        DialogManager::addDialog(dialog);
        EXPECT_EQ(placeOf(*dialog), each.place);
    }
}

TEST_F(DialogsTest, ButtonsShareTheBottomRow) {
    const auto dialog = make<BaseDialog>(400, 250);
    dialog->setButtonHeight(50);
    dialog->setButtons({"a", "b", "c"});
    // With a border of 1, three buttons share 398 pixels at 132 each. The third starts at 1 + 2 x
    // 132 = 265, and the row at 250 - 50 - 1 = 199.
    EXPECT_EQ(dialog->buttonContainer().buttonList()[2]->container().boundsIn(*dialog),
              QRectF(265, 199, 132, 50));
}

// A message grows its dialog, then shrinks to the smallest text of the device, then scrolls.
TEST_F(DialogsTest, AMessageNeverRunsIntoTheButtonsNorShrinksPastReading) {
    startRun({320, 480}, {"Android", "", 160});
    for (const int sentences : {1, 8, 60}) {
        SCOPED_TRACE(sentences);
        const auto dialog =
            DialogManager::alert("Error", QString("Something went wrong. ").repeated(sentences));
        const TextField& message = dialog->messageText();
        // The message's parent is the window it is seen through; text taller than that has to
        // scroll, which is expected at 60 sentences and not at 8.
        const QRectF window = message.parent()->boundsIn(*dialog);
        EXPECT_LT(window.bottom(), dialog->buttonContainer().y());
        EXPECT_EQ(window.height() < message.textHeight(), sentences == 60);
        EXPECT_GE(message.format().size, DeviceUtils::smallestFontSize());
        EXPECT_TRUE(stage().rect().contains(placeOf(*dialog)));
        // One sentence fits the usual height of 250, and the longer messages make the dialog
        // taller.
        EXPECT_EQ(dialog->height() == 250, sentences == 1);
    }
}

TEST_F(DialogsTest, ShrinksToItsText) {
    const auto dialog = make<TitleDialog>(600, 900, "Title", "Message");
    dialog->setButtons({Strings::OK});
    dialog->shrinkToText();
    const TextField& message = dialog->messageText();
    // The buttons follow 20 below the text, give or take a pixel of rounding, and the dialog ends
    // 1 below the buttons.
    EXPECT_NEAR(dialog->buttonContainer().y(), message.parent()->y() + message.textHeight() + 20, 1);
    EXPECT_EQ(dialog->height(), dialog->buttonContainer().y() + dialog->buttonHeight() + 1);
}

TEST_F(DialogsTest, AFileNameThatNoLineCanHoldBreaksInsideItselfAtTheMessageSize) {
    const auto dialog = make<TitleDialog>(
        300, 250, "Save Complete", "Find it in ~/Brimlux/Brimlux-0A1B2C3D4E5F60718293A4B5C6D7E8F9.jpg");
    const TextField& message = dialog->messageText();
    // The name has no space to break at, yet the text keeps its usual size, the fraction cut off,
    // instead of shrinking until the name fits on a line.
    EXPECT_EQ(message.format().size, static_cast<int>(0.8 * DeviceUtils::fontSize()));
    EXPECT_LE(message.textWidth(), dialog->titleText().width());
    // A name broken inside itself fills its line to the full width of the field.
    EXPECT_EQ(message.shownTextRect().width(), message.width());
}

TEST_F(DialogsTest, ATitleTooLongForItsLineWrapsAboveTheDivider) {
    const auto dialog = make<TitleDialog>(300, 250, QString("Title ").repeated(12), "Message");
    const TextField& title = dialog->titleText();
    EXPECT_GT(title.numLines(), 1);
    // Room for each line at the smallest size shows that the title is not cut off at the height of
    // one line.
    EXPECT_GE(title.shownTextRect().height(), title.numLines() * title.smallestSize());
    EXPECT_GE(dialog->topDivider().y(), title.y() + title.shownTextRect().bottom());
    EXPECT_GT(dialog->messageText().parent()->y(), dialog->topDivider().y());
}

TEST_F(DialogsTest, AnOwnerMayCloseTheOptionsWhileItHearsTheChoice) {
    auto dialog = make<OptionsDialog>(600, 700, "Open", QStringList{"Camera", "Gallery"});
    dialog->setButtons({Strings::CANCEL});
    QString chosen;
    dialog->buttonClicked.connect(*this, [&](const ButtonEvent& event) {
        // With the test's own reference gone, this takes the dialog off while it is still sending
        // the signal. The label is read afterwards on purpose: the event must outlast the removal.
        DialogManager::removeDialogs();
        chosen = event.label;
    });
    DialogManager::addDialog(dialog);
    // Worked out before the reference is let go, because the tile of text is reached through the
    // dialog.
    const QPointF second = centreOf(*dialog->optionsMenu().buttonList()[1]);
    dialog.reset();
    tap(second);
    EXPECT_EQ(chosen, "Gallery");
}

TEST_F(DialogsTest, TilesFormAGridAndOnlyATapPicks) {
    std::vector<Ref<Node>> pictures(7);
    std::ranges::generate(pictures, [] { return make<BitmapNode>(Bitmap::create({8, 8})); });
    const auto dialog = make<TileDialog>(pictures);
    dialog->setSize(300, 350);
    dialog->setButtons({Strings::CANCEL});
    DialogManager::addDialog(dialog);
    const QPointF first = placeOf(*dialog->tileList()[0]).topLeft();
    // Three tiles to a row, 100 apart across and 90 down: index 5 is the third in the second row,
    // and index 6 opens the third.
    EXPECT_EQ(placeOf(*dialog->tileList()[5]).translated(-first), QRectF(200, 90, 90, 90));
    EXPECT_EQ(placeOf(*dialog->tileList()[6]).translated(-first), QRectF(0, 180, 90, 90));

    QStringList heard;
    dialog->buttonClicked.connect(*this, [&](const ButtonEvent& event) { heard << event.label; });
    const QPointF start = centreOf(*dialog->tileList()[4]);
    press(start);
    // A move of 20 makes the press a drag, so letting go over the same tile picks nothing.
    moveTo(start - QPointF(0, 20));
    release();
    EXPECT_EQ(dialog->currentSticker(), nullptr);
    tap(*dialog->tileList()[4]);
    EXPECT_EQ(heard, QStringList{""});
    EXPECT_EQ(dialog->currentSticker(), pictures[4]);
}

// Tiles of 90 with gaps of 10, from (5, 10) in the dialog; rows of 3, 3 and 1. Below the last row, from 280,
// a touch only scrolls.
TEST_F(DialogsTest, ATapInAGapOrAMarginTakesTheNearestTileAndADragThereScrolls) {
    std::vector<Ref<Node>> pictures(7);
    std::ranges::generate(pictures, [] { return make<BitmapNode>(Bitmap::create({8, 8})); });
    const auto dialog = make<TileDialog>(pictures);
    // The row of buttons takes the height of a finger, which leaves 300 for the tiles.
    dialog->setSize(300, 300 + DeviceUtils::hitSize());
    dialog->setButtons({Strings::CANCEL});
    DialogManager::addDialog(dialog);
    ASSERT_EQ(centreOf(*dialog->tileList()[0]), dialog->toStage({50, 55}));
    int heard = 0;
    dialog->buttonClicked.connect(*this, [&] { ++heard; });

    struct Case {
        QPointF point;
        std::optional<std::size_t> tile;
    };
    // The first tile ends at 95 and the second begins at 105, so 98 goes to the first and 102 to
    // the second. (150, 240) lies in the last row, where the one tile stands on the left, and a
    // touch on an empty place picks nothing.
    for (const Case& each : {Case{{98, 50}, 0},
                             {{102, 50}, 1},
                             {{2, 3}, 0},
                             {{150, 3}, 1},
                             {{298, 150}, 5},
                             {{50, 275}, 6},
                             {{50, 286}, {}},
                             {{150, 240}, {}},
                             {{150, 286}, {}}}) {
        SCOPED_TRACE(testing::Message() << each.point.x() << ", " << each.point.y());
        const int before = heard;
        tap(dialog->toStage(each.point));
        EXPECT_EQ(heard, before + (each.tile ? 1 : 0));
        if (each.tile) {
            EXPECT_EQ(dialog->currentIndex(), each.tile);
        }
    }

    // The window is now 200 high for tiles that reach down to 280, so there is something to
    // scroll.
    dialog->setSize(300, 200 + DeviceUtils::hitSize());
    const double top = centreOf(*dialog->tileList()[0]).y();
    press(dialog->toStage({150, 3}));
    moveTo(dialog->toStage({150, -37}));
    release();
    // Gives the list time to settle, so that the tile is measured where it comes to rest and not
    // in the middle of a movement.
    wait(1s);
    EXPECT_LT(centreOf(*dialog->tileList()[0]).y(), top - 20);
    // Tiles were picked in the loop above, but no earlier pick is left standing after the drag.
    EXPECT_EQ(dialog->currentSticker(), nullptr);
}

TEST_F(DialogsTest, TheColourDialogIsSizedByItsPaletteAndShownSmallerOnASmallStage) {
    for (const auto& [size, scale] : {std::pair{QSize(480, 800), 0.6}, {{800, 600}, 1}, {{2048, 1536}, 1}}) {
        startRun(size, {"Android", "", 240});
        const auto button = root().add<ColorButton>();
        button->setSize(300, 100);
        tap(*button);
        const auto dialog = std::dynamic_pointer_cast<ColorDialog>(DialogManager::currentDialog());
        // What the dialog adds to the palette in width and in height alike: a finger's size and
        // margins of 10 on both sides.
        const double surround = DeviceUtils::hitSize() + 20;
        EXPECT_EQ(dialog->scaleX(), scale);
        EXPECT_EQ(placeOf(dialog->panel()), QRectF(10, 10, 358, 268));
        EXPECT_EQ(placeOf(*dialog).size(), QSizeF(358 + surround, 268 + surround));
    }
}

TEST_F(DialogsTest, ColorButtonAnnouncesOnlyAConfirmedColour) {
    const auto button = root().add<ColorButton>();
    button->setSize(300, 100);
    std::vector<Argb> heard;
    button->changed.connect(*this,
                            [&](const ChangeEvent<Argb>& change) { heard.push_back(change.newValue); });
    // Opens the dialog and picks a colour but leaves it open; the caller then taps button 0 to
    // dismiss it or button 1 to confirm.
    const auto pick = [&] {
        tap(*button);
        const auto dialog = std::dynamic_pointer_cast<ColorDialog>(DialogManager::currentDialog());
        tap(dialog->panel().toStage({100, 100}));
        return dialog->color();
    };

    pick();
    tapButton(0);
    // Confirming without a pick announces black, which shows that the colour dismissed just before
    // was not kept.
    tap(*button);
    tapButton(1);
    const Argb picked = pick();
    tapButton(1);
    EXPECT_THAT(heard, testing::ElementsAre(opaque(BLACK), picked));
    EXPECT_NE(picked, opaque(BLACK));
    EXPECT_EQ(shownAt({265, 50}), rgbOf(picked));
}

}

}
