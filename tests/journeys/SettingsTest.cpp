/*
 * Drives the settings screen as a user would, with scripted taps, drags and resizes, and judges
 * the outcome by pixels, node positions, the device's log and the model's settings. The fixture's
 * helpers read what is on show at that moment, so the settings have to be open before a swatch, a
 * row or a marker is looked up. Several tests restart the app part way, which tells a choice that
 * was stored from one that was merely held in memory.
 */
#include "app/MainContext.h"
#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/commands/events/SettingsEvent.h"
#include "driver/Screen.h"
#include "lib/data/BuildSettings.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/ColorTheme.h"
#include "platform/display/text/TextField.h"
#include "support/Journey.h"

namespace brimlux {
namespace {

using namespace app;
using namespace testing;
namespace screen = tools::screen;

class Settings : public Journey {
protected:
    static QPointF centreOf(const QString& control) {
        return screen::areaOf(*screen::controlsCalled(control).at(0)).center();
    }

    /// How many pixels of the screen have exactly that colour.
    long pixelsOf(Rgb color) { return std::ranges::count(rig().screenshot()->pixels(), opaque(color)); }

    // The words have to match a field's whole text. A miss throws instead of returning some
    // colour, so a comparison cannot pass or fail on a made-up value.
    static Rgb colorOfText(const QString& words) {
        for (const Ref<Node>& node : screen::visibleNodes()) {
            if (const auto* field = dynamic_cast<TextField*>(node.get()); field && field->text() == words)
                return field->format().color;
        }
        throw std::runtime_error("no such text");
    }

    /// The centres of the swatch markers on show, bottom first.
    static std::vector<QPointF> markers() {
        std::vector<QPointF> centres;
        for (const Ref<Node>& node : screen::visibleNodes()) {
            if (node->name() == "marker")
                centres.push_back(screen::areaOf(*node).center());
        }
        return centres;
    }
};

TEST_F(Settings, EveryWayOfClosingWorksAndEachOpeningIsCounted) {
    start("small-phone");
    const int openedBefore = model().settings().numSettingsOpened;
    // The resize has to come last: the points above it are meant for the upright window, and y 470
    // would lie below a window 320 high. Its own check for absence runs while the pace is still 0,
    // ahead of the longer wait in the loop.
    const std::function<void()> closings[]{
        [&] { run("tap @logo"); },
        [&] {
            rig().hand().tap({160, 470});
        },
        [&] {
            rig().hand().tap({10, 10});
        },
        [&] { run("pace 0\nresize 480 320\nabsent Background\npace 2500"); },
    };
    for (const auto& close : closings) {
        run("tap @logo\nexpect Background");
        // While the settings are open the image button behind them must have no point that a
        // finger can reach, and after closing it must have one again.
        EXPECT_FALSE(screen::touchPointOf(*screen::nodeNamed("imageButton")));
        close();
        run("wait 600\nabsent Background");
        EXPECT_TRUE(screen::touchPointOf(*screen::nodeNamed("imageButton")));
    }
    EXPECT_THAT(device().log("pageview").filter("settings"), SizeIs(4));
    restart();
    // The count is read after a restart, so four more than before means that the openings were
    // stored and not just counted in memory.
    EXPECT_EQ(model().settings().numSettingsOpened, openedBefore + 4);
}

TEST_F(Settings, EveryRowIsOnScreenInAnyShapeOfWindow) {
    start("small-phone");
    for (const QSize size : {QSize(320, 480), QSize(480, 320), QSize(400, 401)}) {
        // A resize closes the settings, as the test above shows, so the logo is tapped again for
        // each size.
        run(QString("resize %1 %2\ntap @logo").arg(size.width()).arg(size.height()));
        for (const char* name : {"black1", "accent7", "twitterButton"})
            EXPECT_TRUE(QRectF({}, size).contains(screen::areaOf(*screen::nodeNamed(name)))) << name;
    }
}

TEST_F(Settings, ASwatchRecoloursTheScreenAtOnceAndForGood) {
    start("small-phone");
    run("tap @logo");
    // Both counts are taken with the settings already open. The swatches themselves are thus in
    // the figures before and after, and the difference comes from the recoloured screen.
    const long blueBefore = pixelsOf(AccentColors::BLUE);
    const long redBefore = pixelsOf(AccentColors::RED);
    run("pace 0\ntap @accent2");
    EXPECT_LT(pixelsOf(AccentColors::BLUE), blueBefore);
    EXPECT_GT(pixelsOf(AccentColors::RED), redBefore);
    run("tap @whiteDots");
    EXPECT_EQ(colorOfText("Contact Us"), BLACK);
    // A quarter of the 320 x 480 window is 38400 pixels. The background has a pattern, so it is
    // not expected to be white throughout.
    EXPECT_GT(pixelsOf(WHITE), 320 * 480 / 4);

    restart();
    EXPECT_EQ(ColorTheme::bgType(), "whiteDots");
    // This must run before the settings are opened again, since the swatches on that screen show
    // accent colours of their own.
    EXPECT_EQ(pixelsOf(AccentColors::BLUE), 0);
    run("tap @logo");
    // The markers come bottom first, so the accent's marker is expected ahead of the background's.
    EXPECT_THAT(markers(), ElementsAre(centreOf("@accent2"), centreOf("@whiteDots")));
}

TEST_F(Settings, AFingerChoosesEverySwatchThatItPassesButOnlyWhileItIsDown) {
    start("small-phone");
    run("tap @logo");
    std::vector<Rgb> applied;
    AccentColors::changed().connect(model(), [&](Rgb color) { applied.push_back(color); });

    // A move without a press before it must choose nothing, although it lands on a swatch; its
    // colour would otherwise head the list below.
    rig().input().touchesMoved(std::array{Touch{0, centreOf("@accent6")}});
    rig().hand().drag(
        {centreOf("@accent1"), centreOf("@accent2"), centreOf("@accent3"), centreOf("@accent4")});
    // The drag names four swatches but three colours are announced: the swatch where the finger
    // comes down adds none, and the other three follow in the order of the path.
    EXPECT_THAT(applied, ElementsAre(AccentColors::RED, AccentColors::AQUA, AccentColors::ORANGE));
}

TEST_F(Settings, StoredLooksThatAreNotOfferedAreNeitherMarkedNorChanged) {
    start("small-phone");
    model().settings().accentColor = AccentColors::BRONZE;
    model().settings().bgType = "tartan";
    // The fields above are changed directly in the model, so this event is what gets them stored
    // before the restart.
    rig().context().bus().dispatch(SettingsEvent{SettingsEvent::SAVE});
    restart();
    run("tap @logo");
    EXPECT_THAT(markers(), IsEmpty());
    // Opening the screen must not swap an unknown choice for one that it does offer, so both
    // values are compared after the settings were shown.
    EXPECT_EQ(model().settings().accentColor, AccentColors::BRONZE);
    EXPECT_EQ(model().settings().bgType, "tartan");
}

TEST_F(Settings, TheRateAndContactRowsOpenTheirLinksAndOnlyAMailThatCannotStartIsExplained) {
    start("small-phone");
    BuildSettings::current().storePackageId = "org.example.brimlux";
    BuildSettings::current().supportAddress = "help@example.org";
    run("tap @logo");

    // The finger comes down on one row and slides to the next before it lifts. The first row must
    // lose its highlight, and neither row may open its link.
    rig().input().touchBegan({0, centreOf("Rate Brimlux")});
    EXPECT_EQ(colorOfText("Rate Brimlux"), AccentColors::BLUE);
    rig().input().touchesMoved(std::array{Touch{0, centreOf("Contact Us")}});
    EXPECT_EQ(colorOfText("Rate Brimlux"), ColorTheme::textColor());
    rig().input().touchEnded(0);
    EXPECT_THAT(device().log("link"), IsEmpty());

    run("tap Rate Brimlux\ntap Contact Us");
    EXPECT_THAT(device().log("link"),
                ElementsAre("market://details?id=org.example.brimlux", "mailto:help@example.org"));
    EXPECT_THAT(device().log("pageview").filter("settings-"), SizeIs(2));

    // Taken before links start to fail: a store link that cannot open must leave precisely these
    // texts on the screen, whereas the mail link brings up a dialog.
    const QStringList shown = screen::texts();
    device().answers.opensLinks = false;
    run("tap Rate Brimlux\nwait 500");
    EXPECT_EQ(screen::texts(), shown);
    run("tap Contact Us\nexpect Error\nexpect open your mail program\ntap Ok\nabsent Error");
    EXPECT_EQ(colorOfText("Contact Us"), ColorTheme::textColor());
}

}
}
