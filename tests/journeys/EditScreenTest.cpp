/*
 * Exercises the main screen around the picture: the tabs, the strips and grids they open, and the
 * picture's own place, zoom and pan. Each test starts on a small phone and acts by scripted
 * touches, then reads menu state, areas in stage coordinates or rendered pixels. Several steps
 * build on the layout left by the one before, so their order matters. Slides between menus are cut
 * short on purpose to show that input returns.
 */
#include "app/MainContext.h"
#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/menus/EditMenu.h"
#include "app/menus/tiles/TileMenu.h"
#include "app/views/EditView.h"
#include "app/views/ImageView.h"
#include "driver/Screen.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/ColorTheme.h"
#include "platform/display/Stage.h"
#include "support/Journey.h"

namespace brimlux {
namespace {

using namespace app;
using tools::screen::areaOf;

class EditScreen : public Journey {
protected:
    void SetUp() override { start("small-phone"); }

    EditView& screen() { return rig().context().get<MainView>().editView(); }
    QRectF pictureArea() { return areaOf(screen().imageView().bitmap()); }
};

TEST_F(EditScreen, TheSelectedTabReadsOnEveryAccent) {
    EditMenu& menu = screen().editMenu();
    // Held by reference, so that each check reads the same label after the accent or the theme has
    // changed under a selected tab.
    const TextField& label =
        dynamic_cast<LabelButton&>(*menu.buttonContainer().children().front()).labelText();
    ColorTheme::setWhiteMode(true);
    AccentColors::setCurrentColor(AccentColors::RED);
    menu.setCurrentType("Edits");
    EXPECT_EQ(label.format().color, WHITE);

    AccentColors::setCurrentColor(AccentColors::AQUA);
    ColorTheme::setWhiteMode(false);
    EXPECT_EQ(label.format().color, BLACK);

    menu.deselectButton();
    EXPECT_EQ(label.format().color, ColorTheme::TEXT_ALMOST_WHITE);
}

TEST_F(EditScreen, TheTabsNeedAPictureAndOpenAndCloseTheirStrips) {
    EXPECT_FALSE(rig().hand().reach("Edits"));
    EXPECT_FALSE(rig().hand().reach("@saveButton"));

    open(*photograph());
    run("tap Edits\nexpect AUTOFIX\ntap Extras\nexpect STICKERS\nabsent AUTOFIX\ntap Extras\nabsent "
        "STICKERS");
    run("tap Edits\ntap Brightness\ntap Discard\nback\nabsent BRIGHTNESS");
    EXPECT_TRUE(screen().editMenu().currentType().isEmpty());
    EXPECT_THAT(device().log("pageview"), testing::IsSupersetOf({"/edits", "/extras", "/edits-Brightness"}));
}

TEST_F(EditScreen, ThePictureFillsTheSpaceAboveTheBarAndTheStripAtAnySize) {
    open(*photograph({100, 400}));
    EXPECT_NEAR(pictureArea().bottom(), areaOf(screen().editMenu()).top(), 1.5);
    for (const QString step :
         {"tap Edits", "resize 480 320", "tap Brightness\ntap Apply", "tap @undoButton"}) {
        // The steps add up: the strip opened first is still there after the resize, and the edit
        // and its undo then happen in landscape.
        SCOPED_TRACE(step.toStdString());
        run(step);
        EXPECT_NEAR(pictureArea().top(), screen().toStage({0, 0}).y(), 1.5);
        EXPECT_NEAR(pictureArea().bottom(), screen().currentMenu()->toStage({0, 0}).y(), 1.5);
        EXPECT_NEAR(pictureArea().center().x(), screen().viewWidth() / 2, 1.5);
    }
}

TEST_F(EditScreen, ADragScrollsTheStripAndStartsNothing) {
    open(*photograph());
    run("tap Edits");
    const QPointF tile = areaOf(**rig().hand().reach("Straighten")).center();
    // The drag begins on a tile, so it could pass for a tap. AUTOFIX leaving the view shows that
    // the strip moved, and the log shows that no edit began.
    rig().hand().drag({tile, tile - QPointF(150, 0)});
    run("wait 2500\nabsent AUTOFIX");
    EXPECT_THAT(device().log("pageview"), testing::Not(testing::Contains("/edits-Straighten")));
}

TEST_F(EditScreen, InputComesBackHoweverASlideIsCutShort) {
    open(*photograph());
    for (const QString interruption : {"back", "resize 480 320", "back\nwait 100\nresize 320 480"}) {
        SCOPED_TRACE(interruption.toStdString());
        // The short pace returns control while the strip is still sliding, which the next check
        // confirms by finding input off.
        run("pace 100\ntap Edits");
        EXPECT_FALSE(screen().isPointerEnabled());
        // The second tap on Extras closes its strip again, so the next round starts without one.
        run(interruption + "\npace 2500\nwait 1000\ntap Extras\nabsent AUTOFIX\ntap Extras");
    }
    // The same strip is wanted again while it is still on its way out.
    run("tap Edits\npace 100\nback");
    screen().setCurrentMenu("Edits");
    run("wait 1000\ntap Brightness");
}

TEST_F(EditScreen, ASecondLevelMenuStandsInForItsStripUntilBackOrUntilThePictureIsClosed) {
    open(*photograph());
    run("tap Extras\ntap Stickers\nresize 480 320\nexpect EYES\nabsent IMAGE LAYER");
    run("back\nabsent EYES\nexpect IMAGE LAYER");
    run("tap Stickers");
    // Taking the picture away must close both levels, the stickers and the strip they stand in
    // for.
    model().setSourceData(nullptr);
    run("wait 1000\nabsent EYES\nabsent IMAGE LAYER");
}

TEST_F(EditScreen, AGridStaysAfterADiscardAndClosesAfterAnApply) {
    open(*photograph());
    // Roma can be tapped only if the grid is still there after Awake was discarded.
    run("tap Filters\nwait 1000\ntap Awake\ntap Discard\ntap Roma\ntap Apply\nabsent ROMA");
    EXPECT_FALSE(screen().currentMenu());
    EXPECT_TRUE(screen().editMenu().currentType().isEmpty());
}

TEST_F(EditScreen, TheLooksGridIsKeptAndRedrawnForEachPictureWhileTheFramesGridIsNewEachTime) {
    const auto tileColour = [this](const QString& tile) {
        const QPointF centre = areaOf(**rig().hand().reach(tile)).center();
        // The screen's pixels are read directly, so the stage has to be drawn first.
        Stage::current().render();
        return Stage::current().screen().pixel(static_cast<int>(centre.x()), static_cast<int>(centre.y()));
    };
    const auto openLooks = [&](QRgb colour) {
        open(*Bitmap::create({400, 300}, Alpha::Opaque, colour));
        run("tap Filters\nwait 1000");
        return std::pair(screen().currentMenu(), tileColour("Awake"));
    };
    const auto [firstGrid, onRed] = openLooks(0xFFD02020);
    const auto [secondGrid, onBlue] = openLooks(0xFF2020D0);
    // The same grid object comes back for the second picture, yet its tile has another colour, so
    // its previews were drawn anew.
    EXPECT_EQ(firstGrid, secondGrid);
    EXPECT_NE(onRed, onBlue);

    run("tap Frames");
    // Holding the first grid keeps its address in use, so a new grid cannot compare equal to it by
    // chance.
    const Ref<TileMenu> frames = screen().currentMenu();
    run("tap Frames\ntap Frames");
    EXPECT_NE(screen().currentMenu(), frames);
}

TEST_F(EditScreen, FingersZoomAboutTheirCentreAndPan) {
    open(*photograph());
    const QRectF fitted = pictureArea();
    run("pinch 2");
    EXPECT_NEAR(pictureArea().width(), 2 * fitted.width(), 1);
    EXPECT_LT((pictureArea().center() - fitted.center()).manhattanLength(), 1);

    run("drag 0.5 0.5 0.6 0.5");
    // The drag is a fraction of the picture as shown, now twice as wide: a fitted width of 300
    // becomes 600, and a tenth of that is 60, or 300 / 5.
    EXPECT_NEAR(pictureArea().center().x(), fitted.center().x() + fitted.width() / 5, 1);
}

TEST_F(EditScreen, ATapShowsThePictureFullScreenExceptDuringAnEdit) {
    open(*photograph());
    run("touch 0.5 0.5");
    EXPECT_FALSE(rig().hand().reach("Edits"));
    // A tap near the corner has to bring the controls back, or the next step could not reach
    // Edits.
    rig().hand().tap({5, 5});
    // Discard is still within reach after the touch, so the picture did not go full screen.
    run("tap Edits\ntap Brightness\ntouch 0.5 0.5\ntap Discard");
}

}
}
