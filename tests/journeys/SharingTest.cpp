/*
 * Takes a picture from the save screen to the device's sharing channels, to links or to a fake
 * Facebook, and checks what arrives there. The fixture opens the picture and goes to the save
 * screen; a test then taps a tile and reads the entries that the device logged under that kind.
 * Tests with Facebook prepare the run first, configure the fake next and launch last.
 */
#include "app/MainContext.h"
#include "app/MainView.h"
#include "app/renderers/ShareRenderer.h"
#include "driver/Screen.h"
#include "lib/data/BuildSettings.h"
#include "lib/dialogs/BaseDialog.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/events/ShareEvent.h"
#include "support/FakeFacebook.h"
#include "support/Journey.h"

namespace brimlux::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class SharingTest : public Journey {
protected:
    void startOnSaveScreen(std::string_view device = "phone") {
        start(device);
        open(*photograph());
        run("tap @saveButton");
    }
};

TEST_F(SharingTest, EachDeviceOffersTheChannelsThatItHas) {
    const std::map<std::string_view, QString> offers{{"phone", "Share Email Instagram Twitter Facebook"},
                                                     {"iphone", "Email Instagram Twitter Facebook"},
                                                     {"playbook", "Facebook"}};
    for (const auto& [name, expected] : offers) {
        startOnSaveScreen(name);
        QStringList tiles{"Share", "Email", "Instagram", "Twitter", "Facebook"};
        // A tile without a control on show is dropped and the rest keep the order of this list.
        // The comparison therefore tells which channels are offered, not how they are arranged.
        tiles.removeIf([](const QString& tile) { return tools::screen::controlsCalled(tile).empty(); });
        EXPECT_EQ(tiles.join(' '), expected) << name;
    }
}

TEST_F(SharingTest, EachChannelHandsThePictureAndItsTextsToTheDevice) {
    startOnSaveScreen();
    // Each entry holds the tile, the kind of log and the logged details. The details are joined by
    // bars, so a text left empty still leaves its bar: the mail has two texts before the picture's
    // size, the tweet one.
    const std::array<std::array<QString, 3>, 4> channels{{{"Email", "mail", "Check this out... |  | 400x300"},
                                                          {"Twitter", "tweet", " | 400x300"},
                                                          {"Instagram", "instagram", " | 400x300"},
                                                          {"Share", "share", " |  | 400x300"}}};
    for (const auto& [tile, kind, details] : channels) {
        run("tap " + tile);
        // Matching a list of one also proves that a tap hands the picture over once and not twice.
        EXPECT_THAT(device().log(kind), ElementsAre(details));
        EXPECT_EQ(device().sharing.lastPicture()->image(), picture()->image());
        EXPECT_FALSE(app::MainView::instance().isLoading());
    }
}

TEST_F(SharingTest, OnlyAMailThatWasSentCountsAsAShareAndOnlyOneThatFailedIsExplained) {
    using enum SocialSharing::MailOutcome;
    startOnSaveScreen();
    // Sent has to come last. The log keeps growing through the loop, so after a sent mail the
    // count would stay at 1 and the outcomes that expect 0 would fail.
    for (const auto outcome : {Saved, Canceled, Failed, Sent}) {
        device().sharing.mailOutcome = outcome;
        run("tap Email");
        EXPECT_EQ(device().log("pageview").count("//share-email"), outcome == Sent ? 1 : 0);
        // The dialog of a failed mail is closed here, or it would still be open when the next
        // round taps Email.
        run(outcome == Failed ? "expect open your mail program\ntap Ok" : "absent Error");
    }
}

TEST_F(SharingTest, AMissingAppIsExplained) {
    startOnSaveScreen("tablet");
    BuildSettings::current().instagramPackageId = "org.example.photos";
    // The same dialog is answered twice, first with Cancel and then with Install Now. The single
    // link in the log shows that Cancel opened nothing.
    run("tap Instagram\nexpect Instagram is missing...\ntap Cancel\ntap Instagram\ntap Install Now\nabsent "
        "missing");
    EXPECT_THAT(device().log("link"), ElementsAre("market://details?id=org.example.photos"));
    EXPECT_THAT(device().log("instagram"), IsEmpty());

    device().sharing.offersTweetSheet = false;
    run("tap Twitter\nexpect Woops: Can't find Twitter");
    EXPECT_THAT(device().log("tweet"), IsEmpty());
}

TEST_F(SharingTest, TheComposeDialogPostsOnlyOnSendAndNeverItsPrompt) {
    FakeFacebook facebook(*photograph());
    prepare();
    facebook.configure();
    rig().launch();
    // A very narrow picture tests the limit on the size of a post: halving 2000 to 1000 makes the
    // width 1.5, which ends up as 1.
    open(*Bitmap::create({3, 2000}));
    // The dialog is left once by its button and once by the back key, and neither way may send a
    // request.
    run("tap @saveButton\ntap Facebook\ntap Discard\ntap Facebook\nback\nabsent Say something");
    EXPECT_THAT(facebook.requests(), IsEmpty());

    // A tap on the underlay must leave the dialog open, so the prompt is expected after it.
    // Sending with the prompt still in the field has to post an empty message.
    run("tap Facebook\ntap @underlay\nexpect Say something...\ntap Send\ntap Ok");
    // Typing goes ten characters past the limit, so 300 of the 310 are expected in the post.
    run("tap Facebook\ntap @messageField\nabsent Say something\ntype " + QString(310, 'x') + "\ntap Send");
    // Stops the test here if a post is missing, because the lines below index both.
    ASSERT_EQ(facebook.posts().size(), 2U);
    EXPECT_EQ(facebook.posts()[0].message, "");
    EXPECT_EQ(facebook.posts()[1].message, QString(300, 'x'));
    EXPECT_EQ(facebook.posts()[0].picture->size(), QSize(1, 1000));
    EXPECT_EQ(facebook.posts()[0].picture->pixel(0, 500), opaque(BLACK));
    // Two posts lead to two permission requests in all, the first for the profile alone and the
    // second with publishing added.
    EXPECT_THAT(facebook.scopes(), ElementsAre("public_profile", "public_profile,publish_stream"));
}

// The field runs down to the button row, and in portrait it ends above it.
TEST_F(SharingTest, TheMessageFieldEndsAtTheButtons) {
    FakeFacebook facebook(*photograph());
    for (const auto& [device, isLandscape] : {std::pair("playbook", true), std::pair("phone", false)}) {
        SCOPED_TRACE(device);
        prepare(device);
        facebook.configure();
        rig().launch();
        open(*photograph());
        run("tap @saveButton\ntap Facebook\nexpect Say something...");
        const auto& dialog = dynamic_cast<const BaseDialog&>(*DialogManager::currentDialog());
        const Ref<Node> field = tools::screen::nodeNamed("messageField");
        // The field's y counts from its parent. It can be compared with the button row only if the
        // dialog is that parent, hence the assertion.
        ASSERT_EQ(field->parent(), &dialog);
        // Confirms that the device gives the shape of dialog that the branch below assumes.
        EXPECT_EQ(dialog.viewWidth() > dialog.viewHeight(), isLandscape);
        const double buttons = dialog.buttonContainer().y();
        const double bottom = field->y() + field->height();
        if (isLandscape)
            EXPECT_NEAR(bottom, buttons, 1);
        else
            EXPECT_LE(bottom, buttons);
    }
}

TEST_F(SharingTest, TheAppIsRecommendedByTheTweetSheetOrElseByLinks) {
    // Starts a new run for each call, so a log read afterwards holds just the links and tweets of
    // that run.
    const auto tapBoth = [this](std::string_view name, const QString& appPage) {
        start(name);
        BuildSettings& build = BuildSettings::current();
        build.appPageUrl = appPage;
        build.facebookSharerUrl = "https://friends.example";
        // This address ends in a slash and the one above does not, yet both expected links have a
        // single slash before their path.
        build.tweetFormUrl = "https://tweets.example/";
        app::MainView::instance().add<app::ShareRenderer>()->setWidth(418);
        run("tap @facebookButton\ntap @twitterButton");
    };
    // The page's address travels as a parameter of another address, so its own marks are escaped:
    // & becomes %26, for example. Left plain, it would end the parameter and cut off the b.
    const QString link = "https%3A%2F%2Fapp.example%2F%3Fa%3D1%26b";
    const QString sharer = "https://friends.example/sharer/sharer.php?u=" + link;

    tapBoth("phone", "https://app.example/?a=1&b");
    EXPECT_THAT(device().log("link"), ElementsAre(sharer));
    EXPECT_THAT(
        device().log("tweet"),
        ElementsAre(
            "Brimlux is an amazing photo editor! Check it out @ https://app.example/?a=1&b #brimlux"));

    // No tweet sheet is used here, so the recommendation becomes a link. The text is escaped, with
    // a space as %20 and @ as %40, and the hashtag moves from the text to a parameter of its own.
    tapBoth("desktop", "https://app.example/?a=1&b");
    EXPECT_THAT(
        device().log("link"),
        ElementsAre(sharer, "https://tweets.example/intent/tweet?text=Brimlux%20is%20an%20amazing%20photo"
                            "%20editor%21%20Check%20it%20out%20%40%20" +
                                link + "&hashtags=brimlux"));

    // With no page to recommend, neither button may open a link.
    tapBoth("desktop", {});
    EXPECT_THAT(device().log("link"), IsEmpty());
}

}
}
