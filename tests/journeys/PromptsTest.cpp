/*
 * Checks the messages the app shows unasked: the request for a rating, the promotion, the news and
 * the introductory video. Counters in the settings decide when they come, so tests set those
 * counters, restart or save, and look for words on the screen. Store links are built from the
 * build settings and are read back from the device's log, as are events. Some tests also resize
 * the stage or tap beside a dialog to see whether it stays.
 */
#include "app/MainContext.h"
#include "app/MainModel.h"
#include "app/commands/events/CommandEvent.h"
#include "app/commands/events/SettingsEvent.h"
#include "driver/Screen.h"
#include "lib/data/BuildSettings.h"
#include "lib/dialogs/DialogManager.h"
#include "support/Journey.h"

namespace brimlux {
namespace {

using namespace app;
using namespace testing;
namespace screen = tools::screen;

class Prompting : public Journey {
protected:
    void send(CommandEvent::Type type) { rig().context().bus().dispatch(CommandEvent{type}); }
    // Tests change the settings in memory; this has them saved before a restart reads them back.
    void store() { rig().context().bus().dispatch(SettingsEvent{SettingsEvent::SAVE}); }
    static bool shows(const QString& words) { return !screen::texts().filter(words).isEmpty(); }

    // Each value differs from the others, so a link in the log shows which setting it was built
    // from.
    static void configureStores() {
        BuildSettings& build = BuildSettings::current();
        build.iosStoreHost = "ios.example";
        build.amazonStoreHost = "amazon.example";
        build.storePackageId = "own";
        build.iosStoreId = "11";
        build.appWorldId = "22";
        build.promotedPackageId = "other";
        build.promotedIosStoreId = "33";
    }

    /// A user who has never saved, and is spared the tips about opening and the promotion.
    void startSaving() {
        start("small-phone");
        open(*photograph({40, 30}));
        model().settings().numSaves = 0;
        model().settings().reviewAccepted = false;
    }

    /// Whether the save ends in the rating prompt.
    bool save() {
        run("tap @saveButton\ntap Save\ntap Low\ntap Ok");
        return shows("Enjoying the app?");
    }

    // The count of earlier promotions is reset as well, since it limits how many more may come.
    void startWithSaves(int count) {
        start("small-phone");
        model().settings().numSaves = count;
        model().settings().numCorvandelPrompts = 0;
        store();
    }

    /// One letter for each restart: 'P' where the promotion came, which is then closed.
    std::string promotionsIn(int restarts) {
        std::string seen;
        for (int i = 0; i < restarts; ++i) {
            restart();
            seen += shows("Corvandel") ? 'P' : '-';
            if (seen.back() == 'P')
                run("tap @closeButton\nabsent Corvandel");
        }
        return seen;
    }
};

TEST_F(Prompting, ARatingIsAskedAtTheThirdSixthAndNinthSave) {
    startSaving();
    configureStores();
    // One way to refuse for each request, picked by count / 3 - 1: save 3 takes the first, 6 the
    // second, 9 the third. For a count outside these, value() gives an empty text instead of
    // failing.
    QStringList refusals{"tap Cancel", "back", "resize 330 480"};
    std::vector<int> asked;
    for (int count = 1; count <= 12; ++count) {
        if (save()) {
            asked.push_back(count);
            // A tap in the corner, beside the prompt, must not dismiss it.
            rig().hand().tap({2, 2});
            run("expect 5 stars\n" + refusals.value(count / 3 - 1) + "\nabsent 5 stars");
        }
        // Leaves the save screen, so that the next round can tap the save button again.
        run("back");
    }
    EXPECT_THAT(asked, ElementsAre(3, 6, 9));
    EXPECT_THAT(device().log("link"), IsEmpty());
}

TEST_F(Prompting, AfterOkARatingIsNeverAskedAgain) {
    startSaving();
    configureStores();
    // Two saves are already counted, so the next one is the third, which asks.
    model().settings().numSaves = 2;
    ASSERT_TRUE(save());
    run("tap Ok\nabsent 5 stars");
    EXPECT_THAT(device().log("link"), ElementsAre("market://details?id=own"));

    restart();
    // The next save is the sixth, which would ask again had the earlier Ok not been remembered.
    // The counter is set after the restart, which reloads the settings.
    model().settings().numSaves = 5;
    EXPECT_FALSE(save());
}

TEST_F(Prompting, EachPlatformHasItsStoreLinks) {
    struct Links {
        const char* platform;
        QStringList opened;
    };
    const QString promoted = "market://details?id=other";
    // Where a row has only the promoted link, the request for a rating must open nothing on that
    // platform.
    const Links table[]{
        {"iPhone", {"https://ios.example/us/app/id11", "https://ios.example/us/app/id33"}},
        {"PlayBook", {"appworld://content/22", promoted}},
        {"bb10", {promoted}},
        {"Desktop", {promoted}},
        {"Nook", {promoted}},
        {"Amazon", {"https://amazon.example/gp/mas/dl/android?p=own", promoted}},
        {"Android", {"market://details?id=own", promoted}},
    };
    start("small-phone");
    send(CommandEvent::OPEN_REVIEW_LINK);
    EXPECT_THAT(device().log("link"), IsEmpty()) << "no store is configured";

    configureStores();
    for (const Links& row : table) {
        // The log keeps growing through the loop, so each row looks only at what was added since
        // this point.
        const qsizetype before = device().log("link").size();
        BuildSettings::current().deviceOverride = row.platform;
        send(CommandEvent::OPEN_REVIEW_LINK);
        send(CommandEvent::OPEN_CORVANDEL_LINK);
        EXPECT_EQ(device().log("link").mid(before), row.opened) << row.platform;
    }
}

TEST_F(Prompting, ThePromotionComesAtSomeStartsAfterTwoSavesAndAtMostThreeTimes) {
    startWithSaves(1);
    EXPECT_THAT(promotionsIn(6), Not(HasSubstr("P")));

    startWithSaves(2);
    const std::string seen = promotionsIn(16);
    EXPECT_EQ(std::ranges::count(seen, 'P'), 3) << seen;
    // At least one start without the promotion has to come before one with it.
    EXPECT_THAT(seen, HasSubstr("-P"));
}

TEST_F(Prompting, ThePromotionStaysUntilItIsAnsweredAndADownloadEndsIt) {
    startWithSaves(2);
    // The promotion does not come at every start, so the app is restarted until it does, at most
    // sixteen times, and it is left open for the steps below.
    for (int tries = 0; tries < 16 && !shows("Corvandel"); ++tries)
        restart();
    configureStores();
    // Neither a tap beside the dialog nor the back key may close it, and after the screen is
    // turned both buttons must still lie fully inside it.
    rig().hand().tap({2, 478});
    run("back\nresize 480 320");
    for (const char* button : {"closeButton", "downloadButton"})
        EXPECT_TRUE(QRectF(0, 0, 480, 320).contains(screen::areaOf(*screen::nodeNamed(button)))) << button;

    run("tap Download\nabsent Corvandel");
    EXPECT_THAT(device().log("link"), ElementsAre("market://details?id=other"));
    EXPECT_THAT(device().log("event").filter("Download-Corvandel | yes"), SizeIs(1));
    // Only one of the three possible promotions has been seen, so it is the download that keeps
    // the others away.
    EXPECT_THAT(promotionsIn(8), Not(HasSubstr("P")));
}

TEST_F(Prompting, TheNewsNeedAndroidAndRoomAndAreRebuiltAtAResize) {
    for (const char* name : {"small-phone", "iphone"}) {
        start(name);
        send(CommandEvent::SHOW_VERSION_DIALOG);
        EXPECT_FALSE(DialogManager::currentDialog()) << name;
    }

    start("phone");
    send(CommandEvent::SHOW_VERSION_DIALOG);
    run("expect what's new\nexpect Camera Roll\nresize 1000 720");
    // Taken after the first resize, to find out whether the next one replaces the dialog. At 490 x
    // 490 the same object must remain, and its Ok button must still work.
    const Ref<Dialog> rebuilt = DialogManager::currentDialog();
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->width(), 800);
    run("resize 490 490");
    EXPECT_EQ(DialogManager::currentDialog(), rebuilt);
    run("tap Ok\nabsent what's new");
}

TEST_F(Prompting, TheVideoPlaysUntilItsDialogGoesAndThenPointsANewUserOn) {
    const QUrl address("https://video.example/intro.mp4");
    for (const char* closing : {"back", "resize 480 320"}) {
        startWithSaves(0);
        BuildSettings::current().sampleVideoUrl = address.toString();
        send(CommandEvent::SHOW_INTRO_VIDEO);
        rig().settle();
        EXPECT_THAT(device().videoPlayer()->playing(), ElementsAre(address));
        // The video is centred on the 320 x 480 screen, with 42 left free at each side and 58
        // above and below.
        EXPECT_EQ(screen::areaOf(*screen::nodeNamed("video")), QRectF(42, 58, 236, 364));

        // Both ways of closing must also stop the player, and a user without any saves is then
        // shown how to begin.
        run(QString(closing) + "\nexpect Open a photo");
        EXPECT_THAT(device().videoPlayer()->playing(), IsEmpty());
    }
}

TEST_F(Prompting, AVideoThatCannotBePlayedLeavesAnEmptyPanel) {
    start("small-phone");
    // With a picture open, the tip about opening one has no place, even for a user who has never
    // saved.
    open(*photograph());
    model().settings().numSaves = 0;
    device().videoPlayer()->isReachable = false;
    for (const char* address : {"", "https://video.example/missing.mp4"}) {
        BuildSettings::current().sampleVideoUrl = address;
        send(CommandEvent::SHOW_INTRO_VIDEO);
        rig().settle();
        EXPECT_TRUE(screen::areaOf(*screen::nodeNamed("video")).isEmpty());
        // Here a tap beside the panel does close it. The wait that follows gives a late tip the
        // time to appear.
        rig().hand().tap({2, 2});
        run("wait 2000\nabsent Open a photo");
        EXPECT_FALSE(DialogManager::currentDialog());
    }
}

}
}
