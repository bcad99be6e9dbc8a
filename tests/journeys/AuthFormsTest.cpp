/*
 * Plays whole sharing sessions in the running app against a local fake server, with scripted taps
 * and typing in place of a user. The fixture launches the app, opens a photograph and taps the
 * save button, and show() then puts one of the two forms into the share dialog. The tests look at
 * both ends: what the dialog shows, and which requests the server received. They cover success,
 * failure and cancelling, and where the password may be sent.
 */
#include "app/MainModel.h"
#include "app/dialogs/sharing/FacebookAuthForm.h"
#include "app/dialogs/sharing/ShareDialog.h"
#include "app/dialogs/sharing/TwitterAuthForm.h"
#include "lib/data/BuildSettings.h"
#include "lib/dialogs/DialogManager.h"
#include "platform/graphics/Codecs.h"
#include "support/FakeFacebook.h"
#include "support/Journey.h"

namespace brimlux::test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using Response = LoopbackServer::Response;

const QString UPLOAD_PATH = "/api/uploadAndPost";
const QString FILL_IN = "tap @userNameText\ntype ada\ntap @passText\ntype Password\n";

class AuthFormsTest : public Journey {
protected:
    AuthFormsTest() {
        prepare("desktop");
        server.configure();
        // The app is pointed at the fake server before it is launched, so that uploads stay on
        // this machine.
        BuildSettings::current().photoHostUrl = server.url();
        rig().launch();
        open(*photograph());
        run("tap @saveButton");
    }

    template <class Form>
    void show() {
        run("tap Facebook");
        // Works on the dialog that is open at this moment, so the tap on Facebook must have led to
        // the ShareDialog first.
        std::dynamic_pointer_cast<app::ShareDialog>(DialogManager::currentDialog())
            ->addForm(make<Form>("Look!", picture()));
        rig().settle();
    }

    void expectCelebration(const QString& pageView, const QString& thanks) {
        run("expect Upload Complete\nexpect " + thanks + "\ntap Ok");
        EXPECT_FALSE(DialogManager::currentDialog());
        EXPECT_THAT(device().log("pageview"), Contains(pageView));
    }

    FakeFacebook server{*photograph()};
};

TEST_F(AuthFormsTest, TheTwitterFormUploadsAPngAndRemembersTheAccount) {
    server.serve(UPLOAD_PATH, {R"(<?xml version="1.0"?><rsp status="ok"><mediaid>1</mediaid></rsp>)"});
    const int numSaves = model().settings().numSaves;
    show<app::TwitterAuthForm>();
    run("tap Sign In");
    EXPECT_THAT(server.requests(), IsEmpty()) << "the hints were taken for an account";

    // The typed password must not be readable in the form, though the upload carries it as
    // entered.
    run(FILL_IN + "absent Password\ntap Sign In");
    expectCelebration("//share-twitter", "Tweet Complete!");
    EXPECT_EQ(model().settings().numSaves, numSaves + 1);
    const auto parts = formPartsOf(server.requests().at(0));
    EXPECT_EQ(parts["username"], "ada");
    EXPECT_EQ(parts["password"], "Password");
    EXPECT_EQ(parts["message"], "Look!");
    // These are the first bytes of the PNG signature.
    EXPECT_TRUE(parts["media"].startsWith("\x89PNG"));
    EXPECT_EQ((*decodePicture(parts["media"]))->pixel(200, 150), picture()->pixel(200, 150));

    server.serve(UPLOAD_PATH, {R"(<rsp status="fail"><err msg="Busy"/></rsp>)"});
    show<app::TwitterAuthForm>();
    // With a remembered account the form uploads by itself when shown. The server's refusal is not
    // quoted, and ten stars stand for the eight-character password, so its length doesn't show.
    run("expect ada\nexpect **********\nabsent Busy\ntap Sign In");
    // One request came from the first form, one from the second form on its own, and one from the
    // tap on Sign In.
    ASSERT_EQ(server.requests().size(), 3U);
    EXPECT_EQ(formPartsOf(server.requests()[1])["password"], "Password");
    EXPECT_EQ(formPartsOf(server.requests()[2])["password"], "Password");

    run("tap Cancel");
    EXPECT_FALSE(DialogManager::currentDialog());
    EXPECT_EQ(server.requests().size(), 3U);
}

TEST_F(AuthFormsTest, AFailedUploadShowsTheTwitterFormAgainAndThePasswordGoesNowhereElse) {
    LoopbackServer stranger;
    show<app::TwitterAuthForm>();
    run(FILL_IN);
    // An error status outweighs a good body, and a good status doesn't make up for a body that
    // isn't the expected answer. A 307 asks the client to repeat the POST with its body, which
    // would hand the password to the stranger.
    for (const Response& response :
         {Response{R"(<rsp status="ok"/>)", 500}, Response{"ok"},
          Response{.status = 307, .headers = "Location: " + stranger.url("/").toUtf8() + "\r\n"}}) {
        server.serve(UPLOAD_PATH, response);
        run("tap Sign In\nabsent Upload Complete");
    }
    // The same server, by an address that is not known to be this machine's.
    BuildSettings::current().photoHostUrl = server.url().replace("127.0.0.1", "0.0.0.0");
    run("tap Sign In\nexpect Sign In");
    // Three attempts reached the server in the loop, so the fourth tap sent nothing.
    EXPECT_EQ(server.requests().size(), 3U);
    EXPECT_THAT(stranger.requests(), IsEmpty());
}

TEST_F(AuthFormsTest, TheFacebookFormBringsItsPageBackUntilTheUserSignsInThenPostsOnce) {
    // The visitor closes the page whenever it appears, so the form asks for it again and the
    // server sees more than one request for it.
    device().answers.visitor = tools::ScriptedWebView::Visitor::Dismisses;
    show<app::FacebookAuthForm>();
    EXPECT_GT(server.scopes().size(), 1);
    device().answers.visitor = tools::ScriptedWebView::Visitor::FollowsFirstLink;
    rig().settle();

    expectCelebration("//share-facebook", "Post Complete!");
    // However often the page came back, the picture is posted once.
    ASSERT_EQ(server.posts().size(), 1U);
    EXPECT_EQ(server.posts()[0].message, "Look!");
    EXPECT_TRUE(server.posts()[0].file.startsWith("\x89PNG"));
}

TEST_F(AuthFormsTest, CancellingTheFacebookFormTakesItsPageAwayAndPostsNothing) {
    // This visitor leaves the page open, so it can be measured and then cancelled.
    device().answers.visitor = tools::ScriptedWebView::Visitor::Lingers;
    show<app::FacebookAuthForm>();
    ASSERT_TRUE(device().shownWebView());
    const Ref<Dialog> dialog = DialogManager::currentDialog();
    const QRectF page = device().shownWebView()->viewPort().value();
    EXPECT_EQ(page.left(), dialog->x());
    EXPECT_EQ(page.width(), dialog->width());

    run("absent Send\ntap Cancel");
    EXPECT_FALSE(DialogManager::currentDialog());
    EXPECT_FALSE(device().shownWebView());
    // The single request is the one for the page itself.
    EXPECT_EQ(server.requests().size(), 1U);
}

TEST_F(AuthFormsTest, AFacebookFormThatFailsGivesTheDialogBack) {
    // Signing in works here, but the post of the photo is refused. The form must then clear its
    // progress text and give the dialog its buttons back.
    server.serve("/v2/me/photos", {R"({"error": {"code": 190}})", 400});
    show<app::FacebookAuthForm>();
    run("absent Uploading\ntap Discard");

    server.serve("/dialog/oauth", {.status = 500});
    show<app::FacebookAuthForm>();
    run("tap Discard");
    // One request comes from each of the two forms shown, so the failed page was not retried as a
    // dismissed one would be.
    EXPECT_EQ(server.scopes().size(), 2) << "a page that does not load is not asked for again";
}

}
}
