#include "app/MainContext.h"
#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/events/FacebookServiceEvent.h"
#include "app/views/facebook/FacebookBrowser.h"
#include "driver/Screen.h"
#include "lib/components/Image.h"
#include "lib/data/BuildSettings.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Codecs.h"
#include "platform/net/HttpClient.h"
#include "support/FakeFacebook.h"
#include "support/FlatPictures.h"
#include "support/HeapPeak.h"
#include "support/Journey.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>

namespace brimlux::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Response = LoopbackServer::Response;
using Request = LoopbackServer::Request;
using Visitor = tools::ScriptedWebView::Visitor;

// Both scripts end with a line break, so a test can append its next step directly. The two
// messages below have none.
const QString BROWSE = "tap @imageButton\ntap Facebook\n";
const QString POST = "tap @saveButton\ntap Facebook\ntap Send\n";
const QString BROWSING_FAILED = "error while trying to access your Facebook Images";
const QString POSTING_FAILED = "Something went wrong when trying to upload the Photo.";

/// Red on the left, blue on the right.
Ref<Bitmap> flag() {
    const auto picture = Bitmap::create({600, 400}, Alpha::Opaque, 0xFF0000FF);
    picture->fillRect({0, 0, 300, 400}, 0xFFFF0000);
    return picture;
}

bool isShown(const QString& name) {
    return tools::screen::nodeNamed(name) != nullptr;
}

/// The thumbnails in view, loaded or not.
std::vector<Ref<lib::Image>> thumbnailsShown() {
    std::vector<Ref<lib::Image>> thumbnails;
    for (const Ref<Node>& node : tools::screen::visibleNodes()) {
        // An image counts by its source, not by its bitmap, so a tile whose picture was refused is
        // still in the list.
        if (auto image = std::dynamic_pointer_cast<lib::Image>(node); image && !image->source().isEmpty())
            thumbnails.push_back(std::move(image));
    }
    return thumbnails;
}

/// Whether the picture was decoded just large enough to fill its tile.
bool justCoversItsTile(const lib::Image& thumbnail) {
    const QSizeF tile = thumbnail.bounds().size();
    const QSizeF kept = thumbnail.bitmapData()->size();
    return kept.expandedTo(tile) == kept && (kept.width() == tile.width() || kept.height() == tile.height());
}

/// The phone has the native service, the desktop the web one.
class FacebookTest : public Journey, public testing::WithParamInterface<const char*> {
protected:
    FacebookTest() {
        // The settings are prepared first and then pointed at the fake server. Tests that prepare
        // again repeat this order before they launch.
        prepare(GetParam());
        facebook.configure();
    }

    [[nodiscard]] bool isNative() { return device().socialSharing() != nullptr; }

    void expectBrowserClosed() {
        for (const Ref<Node>& child : app::MainView::instance().children())
            EXPECT_FALSE(std::dynamic_pointer_cast<app::FacebookBrowser>(child));
        EXPECT_FALSE(isShown("spinner"));
        EXPECT_FALSE(device().shownWebView());
    }

    void expectFailedSignIn() {
        expectBrowserClosed();
        // The native service reports a failed sign-in in an alert, while the web one just closes.
        run(isNative() ? "expect Error: loginFailed\ntap Ok" : "absent Error");
        EXPECT_THAT(facebook.requestsFor("/v2/me/albums"), IsEmpty());
    }

    /// The files of the home that hold the text, by their first folder.
    [[nodiscard]] QStringList placesOf(const QByteArray& text) const {
        QStringList places;
        for (QDirIterator files(inHome({}), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            QFile file(files.next());
            // A folder is listed once for each file that matches, so a result of exactly one
            // "Keychain" also means one single file. For a file Keychain/a/b the part before the
            // first slash is kept.
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
                places << QDir(inHome({})).relativeFilePath(file.fileName()).section('/', 0, 0);
        }
        return places;
    }

    FakeFacebook facebook{*flag()};
};

INSTANTIATE_TEST_SUITE_P(BothServices, FacebookTest, testing::Values("phone", "desktop"),
                         [](const auto& device) { return std::string(device.param); });

TEST_P(FacebookTest, ATapInTheMarginAroundTheTilesOpensTheNearest) {
    rig().launch();
    run(BROWSE + "expect Summer");
    const QRectF summer = tools::screen::areaOf(*tools::screen::nodeNamed("album1"));
    // The point lies 8 pixels outside the tile, up and to the left, and must still open album a1.
    rig().hand().tap(summer.topLeft() - QPointF(8, 8));
    run("wait 1000");
    EXPECT_THAT(facebook.requestsFor("/v2/a1/photos"), testing::SizeIs(1));
}

/// Collects the trace while it exists.
class TraceCapture {
public:
    TraceCapture() {
        text().clear();
        QLoggingCategory::setFilterRules("brimlux.debug=true");
        // The handler has to be a plain function pointer, so the lambda can capture nothing and
        // the text lives in a static. Two captures at once would share it.
        qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& line) { text() += line; });
    }
    ~TraceCapture() {
        // A null handler brings back the default one, so later tests do not write into this text.
        qInstallMessageHandler(nullptr);
        QLoggingCategory::setFilterRules({});
    }

    static QString& text() {
        static QString lines;
        return lines;
    }
};

TEST_P(FacebookTest, APhotoGoesFromAnAlbumThroughAnEditBackToFacebook) {
    rig().launch();
    run(BROWSE + "expect Winter\nabsent Without a cover\ntap Summer\ntap @photo2");
    expectBrowserClosed();
    ASSERT_TRUE(picture());
    EXPECT_EQ(picture()->size(), QSize(600, 400));
    const Request albums = facebook.requestsFor("/v2/me/albums").at(0);
    EXPECT_EQ(albums.field("limit"), "64");
    EXPECT_EQ(albums.field("fields"), "id, name, cover_photo");
    EXPECT_EQ(facebook.requestsFor("/v2/p1/picture").at(0).field("access_token"), FakeFacebook::TOKEN);
    EXPECT_EQ(model().facebookAlbums().size(), 2U);
    EXPECT_EQ(model().facebookPhotos().size(), 2U);

    run(R"(tap Edits
           tap Rotate
           tap @flipHorizontal
           tap Apply
           tap @saveButton
           tap Facebook
           tap @messageField
           type Grüße & "kisses"
           tap Send
           expect Your picture has been uploaded to Facebook.)");

    // Browsing asks for the photos alone, and the right to publish is requested only when the user
    // posts.
    EXPECT_THAT(facebook.scopes(), ElementsAre("user_photos", "user_photos,publish_stream"));
    ASSERT_EQ(facebook.posts().size(), 1U);
    const FakeFacebook::Post& post = facebook.posts().front();
    EXPECT_EQ(post.message, "Grüße & \"kisses\"");
    // The picture of 600 by 400 is enlarged to a width of 1000, and 400 * 1000 / 600 = 666.7 is
    // cut to 666.
    EXPECT_EQ(post.picture->size(), QSize(1000, 666));
    // The flip has put blue on the left and red on the right. The limits leave room for small
    // colour changes on the way.
    EXPECT_GT(qBlue(post.picture->pixel(10, 300)), 240);
    EXPECT_GT(qRed(post.picture->pixel(990, 300)), 240);
    EXPECT_THAT(device().log("pageview"), Contains("//share-facebook"));
    EXPECT_FALSE(QFile::exists(inHome("Storage/tmp.jpg")));
    EXPECT_FALSE(app::MainView::instance().isLoading());
}

TEST_P(FacebookTest, TheTokenOutlivesARestartInTheSecretStoreAloneAndStaysOutOfTheTrace) {
    const TraceCapture trace;
    // Both answers are failures, and the second repeats the token in its message, so the paths
    // that report errors run with the secret in hand.
    facebook.serve("/v2/p1/picture", {.status = 500});
    facebook.serve("/v2/a1/photos", {R"({"error": {"message": "Bad token s3cret"}})", 400});
    rig().launch();
    run(BROWSE + "tap Summer\ntap Ok");
    EXPECT_THAT(placesOf("s3cret"), ElementsAre("Keychain"));
    // This shows that the trace was recorded at all. Without it the next check would also pass on
    // an empty text.
    EXPECT_TRUE(TraceCapture::text().contains("[GraphClient]"));
    EXPECT_FALSE(TraceCapture::text().contains("s3cret"));

    prepareRestart();
    facebook.configure();
    rig().launch();
    run(BROWSE + "expect Summer");
    // The one sign-in is the one from before the restart, so the stored token was used again.
    EXPECT_EQ(facebook.scopes().size(), 1);
}

TEST_P(FacebookTest, AnExpiredTokenIsDroppedSoThatTheNextTrySignsInAgain) {
    rig().launch();
    facebook.serve("/v2/a1/photos", {R"({"error": {"code": 190}})", 400});
    run(BROWSE + "tap Summer\nexpect " + BROWSING_FAILED + "\ntap Ok");
    EXPECT_THAT(placesOf("s3cret"), IsEmpty());
    run(BROWSE + "expect Summer");
    // With the token gone from the home, browsing had to sign in a second time, and that
    // succeeded.
    EXPECT_EQ(facebook.scopes().size(), 2);
}

TEST_P(FacebookTest, ACancelledSignInEndsBrowsingAndPostingWithoutAWord) {
    device().answers.visitor = Visitor::Dismisses;
    rig().launch();
    open(*flag());
    run(BROWSE + "absent Error");
    expectBrowserClosed();
    run(POST + "absent Error\nabsent Complete");
    EXPECT_FALSE(app::MainView::instance().isLoading());
    // Posting without a token starts with public_profile. After browsing, in the test of the whole
    // journey, it asked for publish_stream on top of user_photos.
    EXPECT_THAT(facebook.scopes(), ElementsAre("user_photos", "public_profile"));
    EXPECT_THAT(facebook.requestsFor("/v2/me/photos"), IsEmpty());
}

TEST_P(FacebookTest, ASignInThatIsForgedOrBrokenFails) {
    const auto forging = [](const QByteArray& genuine, const QByteArray& forged) {
        // The two texts are copied into the handler, which runs long after this call has returned.
        // It builds the genuine grant for the request and changes one part: "state=abc" becomes
        // "state=0abc" and no longer matches what the app sent.
        return [=](const Request& request) {
            return FakeFacebook::pageLinkingTo(FakeFacebook::grantFor(request).replace(genuine, forged));
        };
    };
    const std::vector<LoopbackServer::Handler> pages{
        forging("state=", "state=0"), forging("/signed-in", "/signed-in-elsewhere"),
        forging("access_token", "error"), forging("127.0.0.1", "unencrypted.invalid"),
        [](const Request&) { return Response{.status = 500}; }};
    rig().launch();
    for (const LoopbackServer::Handler& page : pages) {
        facebook.serve("/dialog/oauth", page);
        run(BROWSE);
        expectFailedSignIn();
    }
    // One sign-in for each page means that no round left a token behind for the next and that none
    // was tried twice.
    EXPECT_EQ(facebook.scopes().size(), std::ssize(pages));
}

TEST_P(FacebookTest, NothingIsSentWithoutAnApplicationIdOrToAnUnencryptedHost) {
    // Pointers to members let one loop spoil one setting at a time, while configure() has put the
    // other in order.
    for (const auto setting : {&BuildSettings::facebookAppId, &BuildSettings::graphApiUrl}) {
        prepare(GetParam());
        facebook.configure();
        BuildSettings::current().*setting =
            setting == &BuildSettings::graphApiUrl ? "http://graph.invalid" : "";
        rig().launch();
        run(BROWSE);
        expectFailedSignIn();
        open(*flag());
        run(POST + "absent Complete\ntap @backButton");
        EXPECT_FALSE(app::MainView::instance().isLoading());
    }
    // The server outlives both rounds, so this covers browsing and posting under either setting.
    EXPECT_THAT(facebook.requests(), IsEmpty());
}

TEST_P(FacebookTest, BadAnswersCloseTheBrowserWithAnAlert) {
    struct Case {
        const char* path;
        Response response;
    };
    // A second server to which one answer redirects. It must not hear from the app, since a
    // request that followed the redirect would reach a host of the answer's choosing.
    LoopbackServer stranger;
    const QByteArray elsewhere = "Location: " + stranger.url("/").toUtf8() + "\r\n";
    // From the last step to the first, so that each case is the first thing to go wrong.
    const std::vector<Case> cases{
        {"/large.png", {"no picture"}},
        {"/large.png", {flatPng({70'000, 4000}, 0)}},
        {"/large.png", {flatPng({16'000, 16'000})}},
        {"/large.png", {flatGif({16'000, 16'000})}},
        {"/v2/p2", {R"({"images": [{"height": 9, "source": "file:///etc/passwd"}]})"}},
        {"/v2/p2", {R"({"images": [{"height": 9, "source": "http://127.0.0.1:1/refused"}]})"}},
        {"/v2/a1/photos", {R"({"data": {"id": "p1"}})"}},
        {"/v2/a1/photos", {R"({"data": []})", 500}},
        {"/v2/me/albums", {"<html>"}},
        {"/v2/me/albums", {.body = R"({"data": []}  )", .missingBytes = 2}},
        {"/v2/me/albums", {.status = 307, .headers = elsewhere}}};
    rig().launch();
    for (const auto& [path, response] : cases) {
        SCOPED_TRACE(response.body.toStdString());
        facebook.serve(path, response);
        run(BROWSE);
        // How far the browser gets depends on the case. A bad album list shows no album and a bad
        // photo list no photo, so each tap is made only if there is something to tap.
        if (isShown("album1"))
            run("tap Summer");
        if (isShown("photo2"))
            run("tap @photo2");
        expectBrowserClosed();
        run("expect " + BROWSING_FAILED + "\ntap Ok");
    }
    EXPECT_FALSE(picture());
    EXPECT_THAT(stranger.requests(), IsEmpty());
}

TEST_P(FacebookTest, BadAnswersToAPostAreNeverASuccess) {
    rig().launch();
    open(*flag());
    run("tap @saveButton");
    // A success needs both a good status and an id: the first answer has the id with status 500,
    // the next two have status in order but no id, and the last is complete but never delivered.
    for (const Response& response : {Response{R"({"id": "p3"})", 500}, Response{"true"}, Response{"{}"},
                                     Response{R"({"id": "p3"})", 200, {}, true}}) {
        facebook.serve("/v2/me/photos", response);
        run("tap Facebook\ntap Send");
        // No reply comes, so the app's own time limit has to end the post. Two minutes on the
        // stepped clock must be enough for it.
        if (response.isHeld)
            run("wait 120000");
        run("expect " + POSTING_FAILED + "\ntap Ok");
        EXPECT_FALSE(app::MainView::instance().isLoading());
        EXPECT_FALSE(QFile::exists(inHome("Storage/tmp.jpg")));
    }
    EXPECT_THAT(device().log("pageview"), testing::Not(Contains("//share-facebook")));
}

TEST_P(FacebookTest, APhotoThatArrivesAfterTheBrowserHasClosedOpensNothing) {
    rig().launch();
    // The details of the photo are held back, which leaves the browser waiting with its spinner
    // until they are released.
    facebook.serve("/v2/p2", {.body = R"({"images": [{"height": 9, "source": ")" +
                                      facebook.url("/large.png").toUtf8() + "\"}]}",
                              .isHeld = true});
    run(BROWSE + "tap Summer\ntap @photo2");
    EXPECT_TRUE(isShown("spinner"));
    run("tap @closeButton\nexpect Winter\nback\nexpect Winter\ntap @closeButton");
    // Released only now, after the browser has closed, so the answer finds nobody waiting for it.
    facebook.releaseHeld();
    awaitAnswers();
    run("wait 1000\nabsent Woops");
    // The late answer is still followed as far as the large picture, but that picture must not be
    // opened.
    EXPECT_EQ(facebook.requestsFor("/large.png").size(), 1U);
    EXPECT_FALSE(picture());
}

TEST_P(FacebookTest, TheGridFillsThePanelScrollsToItsEndAndFollowsAResize) {
    QByteArrayList albums;
    // The number is padded to two digits, which makes each name exactly 30 characters long. The
    // grid is expected to cut it after 24, at "01 is a name of 30 chara".
    for (int index = 1; index <= 30; ++index)
        albums << QString(R"({"id": "a1", "cover_photo": "p1", "name": "%1 is a name of 30 characters."})")
                      .arg(index, 2, 10, QChar('0'))
                      .toUtf8();
    facebook.serve("/v2/me/albums", {R"({"data": [)" + albums.join(',') + "]}"});
    const auto columns = [] {
        const auto top = [](int number) {
            return tools::screen::nodeNamed("album" + QString::number(number))->y();
        };
        int count = 1;
        // Tiles in the first row share the top of album1. With five columns album6 is the first to
        // lie lower, so the count stops at 5. There must be more tiles than fit in one row, or the
        // loop would ask for a tile that does not exist.
        while (top(count + 1) == top(1))
            ++count;
        return count;
    };
    rig().launch();
    run(BROWSE + "wait 1000");
    EXPECT_THAT(tools::screen::texts(), Contains("01 is a name of 30 chara"));
    EXPECT_EQ(columns(), isNative() ? 2 : 5);
    // Each device is turned to the other's orientation, and both then have room for three columns.
    run(isNative() ? "resize 1280 720" : "resize 800 1280");
    EXPECT_EQ(columns(), 3);

    // The last album lies below the panel's edge, so reaching it takes drags across the tiles.
    run("tap @album30");
    EXPECT_EQ(facebook.requestsFor("/v2/a1/photos").size(), 1U) << "the drags on the way opened an album";
}

TEST_P(FacebookTest, AFloodOfPhotosAndHugePicturesLeaveAWorkingBrowser) {
    facebook.serveAlbums(3, {flatPng({2400, 1600})});
    // This replaces the answer for the third album alone, whose cover now claims 70,000 by 4000
    // pixels.
    facebook.serve("/v2/c3/picture", {flatPng({70'000, 4000}, 0)});
    facebook.servePhotos(100'000, flatPng({1600, 2400}));
    facebook.serve("/large.png", {flatPng({3000, 2000})});
    QSize opened;
    const Object listener;
    rig().launch();
    rig().context().bus().on(app::FacebookServiceEvent::HI_RES_PHOTO_LOADED, listener,
                             [&](const app::FacebookServiceEvent& answer) {
                                 // Notes the size as decoded, before the picture is handed on, so
                                 // that a later reduction would show as a difference.
                                 opened = std::get<Ref<Bitmap>>(answer.data)->size();
                             });

    run(BROWSE + "expect Album 3\nwait 1000");
    awaitAnswers();
    std::vector<Ref<lib::Image>> covers = thumbnailsShown();
    ASSERT_EQ(covers.size(), 3U);
    // The refused cover has a tile but no bitmap. It is taken out here because the next check
    // reads the bitmap.
    std::erase_if(covers, [](const auto& each) { return !each->bitmapData(); });
    EXPECT_EQ(covers.size(), 2U) << "a picture too large to hold is no picture";
    EXPECT_TRUE(std::ranges::all_of(covers, [](const auto& each) { return justCoversItsTile(*each); }));

    run("tap Summer\nwait 3000");
    // The replies come in real time, while the app's clock is stepped.
    awaitAnswers();
    const auto thumbnails = thumbnailsShown();
    ASSERT_EQ(thumbnails.size(), 25U);
    EXPECT_TRUE(std::ranges::all_of(thumbnails, [](const auto& each) { return justCoversItsTile(*each); }));
    EXPECT_TRUE(isShown("photo25"));
    // Of 100,000 photos listed, only the 25 tiles in view have asked for their pictures. The
    // album's own address starts with /v2/a1 and is not counted.
    EXPECT_EQ(std::ranges::count_if(facebook.requests(),
                                    [](const Request& each) { return each.path().startsWith("/v2/p"); }),
              25);

    run("tap @photo2");
    expectBrowserClosed();
    // The picture of 3000 by 2000 already arrives at the model's greatest width, so it is not
    // decoded in full and reduced afterwards.
    EXPECT_EQ(opened.width(), model().maxSourceSize());
    EXPECT_EQ(picture()->size(), opened);
}

/// A small file that claims a huge picture, of a kind that the app reads.
struct HostileCover {
    const char* kind;
    // A plain function pointer. Writers that take more than a size are wrapped in a lambda to fit
    // it.
    QByteArray (*write)(QSize);
    // At 4 bytes a pixel, 8000 by 8000 comes to 256,000,000 bytes, or 244 MiB, however small the
    // file is.
    QSize claim;
};

const std::array HOSTILE_COVERS{
    HostileCover{"png", [](QSize size) { return flatPng(size); }, {8000, 8000}},
    HostileCover{"webp", flatWebp, {16383, 16383}},
    HostileCover{"gif", flatGif, {16000, 16000}},
    HostileCover{"progressivejpeg", [](QSize size) { return flatProgressiveJpeg(size); }, {12000, 12000}},
};

// Otherwise a fixture that no decoder can read would pass as a picture refused.
TEST(HostileCovers, AreGreyAndClaimTheirSize) {
    for (const HostileCover& cover : HOSTILE_COVERS) {
        SCOPED_TRACE(cover.kind);
        // A small picture from the same writer must decode. Its sides differ, so a swapped width
        // and height would be noticed.
        const Result<Ref<Bitmap>> small = decodePicture(cover.write({21, 13}));
        ASSERT_TRUE(small);
        EXPECT_EQ((*small)->size(), QSize(21, 13));
        EXPECT_THAT((*small)->pixels(), testing::Each(0xFF808080));

        QBuffer huge;
        huge.setData(cover.write(cover.claim));
        // The reader gives the size without the picture being decoded, so the claim is checked at
        // little cost.
        EXPECT_EQ(QImageReader(&huge).size(), cover.claim);
    }
}

/// On each service, 64 albums whose covers are all of one hostile kind.
class HostileCoversTest : public Journey,
                          public testing::WithParamInterface<std::tuple<const char*, HostileCover>> {
protected:
    HostileCoversTest() {
        prepare(std::get<0>(GetParam()));
        facebook.configure();
    }

    FakeFacebook facebook{*flag()};
};

INSTANTIATE_TEST_SUITE_P(BothServices, HostileCoversTest,
                         testing::Combine(testing::Values("phone", "desktop"),
                                          testing::ValuesIn(HOSTILE_COVERS)),
                         [](const auto& param) {
                             // Gives names such as phone_png, which is why the kinds are written
                             // without signs or spaces.
                             return std::string(std::get<0>(param.param)) + "_" +
                                    std::get<1>(param.param).kind;
                         });

TEST_P(HostileCoversTest, SixtyFourCoversCostLittleAndLeaveAWorkingBrowser) {
    constexpr int NUM_ALBUMS = 64;
    // The tiles' own pixels and their caches take about 50 MiB; one of these pictures held whole, 244 MiB to
    // 1 GiB.
    constexpr qint64 HEAP_ALLOWANCE = qint64{150} << 20;
    const HostileCover& cover = std::get<1>(GetParam());
    facebook.serveAlbums(NUM_ALBUMS, {cover.write(cover.claim)});
    rig().launch();

    // Measuring starts after the launch, so what the app needs to start up does not count towards
    // the allowance.
    const HeapPeak peak;
    run(BROWSE + "expect Summer\nwait 1000");
    awaitAnswers();
    // Empty where the build cannot count, in which case the test fails outright and does not pass
    // unmeasured.
    const std::optional<qint64> held = peak.bytes();
    ASSERT_TRUE(held) << "a build without a sanitizer cannot count the heap";
    EXPECT_LT(*held, HEAP_ALLOWANCE) << "the heap grew by " << (*held >> 20) << " MiB";
    const auto covers = thumbnailsShown();
    EXPECT_EQ(covers.size(), std::size_t{NUM_ALBUMS});
    EXPECT_TRUE(std::ranges::all_of(covers, [](const auto& each) {
        // A cover may be refused or reduced. Both are fine as long as nothing larger than the tile
        // is kept.
        return !each->bitmapData() || justCoversItsTile(*each);
    })) << "a cover is kept larger than its tile";

    // The browser must still work after the covers, so an ordinary photo is opened to its full 600
    // by 400.
    run("tap Summer\ntap @photo2");
    ASSERT_TRUE(picture());
    EXPECT_EQ(picture()->size(), QSize(600, 400));
}

// A suite of its own lets the tests below run on the desktop alone. Those of the base are not
// repeated here.
class FacebookWebTest : public FacebookTest {};
INSTANTIATE_TEST_SUITE_P(WebService, FacebookWebTest, testing::Values("desktop"));

TEST_P(FacebookWebTest, TheSignInPageSitsInTheBrowsersPanelAndLeavesWithIt) {
    device().answers.visitor = Visitor::Lingers;
    rig().launch();
    run(BROWSE + "resize 1000 700");
    ASSERT_TRUE(device().shownWebView());
    // The panel leaves 35 pixels on each side: 35 + 930 + 35 is the new width of 1000. The page
    // was open before the resize or has to follow it.
    const QRectF area = device().shownWebView()->viewPort().value();
    EXPECT_EQ(area.left(), 35);
    EXPECT_EQ(area.width(), 930);

    run("tap @closeButton");
    expectBrowserClosed();
    // The first opening must not have stayed behind, waiting for a sign-in.
    device().answers.visitor = Visitor::FollowsFirstLink;
    run(BROWSE);
    // Had the first opening still been waiting, this sign-in would have answered it as well and
    // the albums would have been requested twice.
    EXPECT_EQ(facebook.requestsFor("/v2/me/albums").size(), 1U);
}

}
}
