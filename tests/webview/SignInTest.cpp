/*
 * Drives the whole sign-in through a real window and an embedded web engine, with a loopback
 * server answering in Facebook's place, and then checks the store of secrets by itself. The
 * fixture starts the app and notes the name of the latest answer event; the test serves a page,
 * browses to it and runs events until an answer is noted. Its steps share one process and one set
 * of settings, so their order matters: the first check holds only while nothing has loaded the
 * engine. The environment is prepared before Qt starts.
 */
#include "app/Brimlux.h"
#include "app/MainContext.h"
#include "app/MainModel.h"
#include "app/commands/events/OpenImageEvent.h"
#include "app/events/FacebookServiceEvent.h"
#include "app/services/facebook/FacebookGraph.h"
#include "host/ClockDriver.h"
#include "host/DesktopDevice.h"
#include "host/StageWindow.h"
#include "lib/dialogs/DialogManager.h"
#include "platform/core/Timer.h"
#include "platform/display/Stage.h"
#include "platform/net/graph/GraphClient.h"
#include "support/FakeFacebook.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brimlux::test {
namespace {

// Looks for the engine's name among the files mapped into this process, which needs Linux's /proc.
// If the list cannot be opened, the answer is false, just as for an engine that is not loaded.
bool isEngineLoaded() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("WebEngine");
}

// Takes screen coordinates, so callers map widget points first. The call returns once xdotool has
// exited.
void clickAt(QPoint point) {
    QProcess::execute("xdotool",
                      {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

/// The app as `main` assembles it, in a real window.
class SignInTest : public testing::Test, public Object {
protected:
    SignInTest() {
        facebook.configure();
        const auto app = Stage::current().add<app::Brimlux>();
        window.show();
        // The listeners below need the context's bus, so events run until the app has a context.
        processEventsUntil([&] { return app->context() != nullptr; });
        context = app->context().get();
        using Answer = app::FacebookServiceEvent;
        for (const auto type :
             {Answer::LOGIN_CANCELED, Answer::LOGIN_FAILED, Answer::ALBUMS_LOADED, Answer::ALBUMS_FAILED})
            context->bus().on(type, *this, [this, type] { answer = type.name; });
    }

    // This body runs before the members are destroyed, so the app leaves the stage while the
    // window and the runtime still exist.
    ~SignInTest() override { Stage::current().removeChildren(); }

    void browse() {
        // Without this, `awaitAnswer` would return at once with the answer to the page before.
        answer = {};
        context->bus().dispatch(app::OpenImageEvent{app::OpenImageEvent::FACEBOOK});
    }

    std::string_view awaitAnswer() {
        processEventsUntil([this] { return !answer.empty(); });
        return answer;
    }

    // Order matters: the clock driver takes the runtime's clock and the device takes the window.
    // Destruction goes the other way round.
    Runtime runtime;
    host::ClockDriver clockDriver{runtime.clock()};
    host::StageWindow window{Stage::current()};
    host::DesktopDevice device{window};
    FakeFacebook facebook{*Bitmap::create({8, 8})};
    app::MainContext* context = nullptr;
    std::string_view answer;
};

TEST_F(SignInTest, TheEngineLoadsWithTheFirstPageWhichCanFailBeCancelledOrSignIn) {
    EXPECT_FALSE(isEngineLoaded());

    facebook.serve("/dialog/oauth", {.body = "Broken", .status = 500});
    browse();
    // Failure and cancellation both pass here; just a successful sign-in is ruled out.
    EXPECT_NE(awaitAnswer(), "albumsLoaded");
    EXPECT_TRUE(isEngineLoaded());
    DialogManager::removeDialogs();

    // The user is never shown a page whose certificate cannot be verified.
    const LoopbackServer impostor(selfSignedFor("127.0.0.1"));
    const GraphSettings genuine = app::FacebookGraph::settingsFor(FakeFacebook::APP_ID);
    // The third address alone is replaced, so the sign-in page comes from the impostor.
    GraphClient::current().start({genuine.appId, genuine.apiUrl, impostor.url("/"), genuine.redirectUrl}, {});
    browse();
    EXPECT_NE(awaitAnswer(), "albumsLoaded");
    // HTTP is sent after the TLS handshake, so a single request would mean that the certificate
    // had been accepted.
    EXPECT_TRUE(impostor.requests().empty());
    DialogManager::removeDialogs();
    GraphClient::current().start(genuine, {});

    // A page cannot borrow another host's name by setting off for an address that never answers.
    facebook.serve("/never", {.isHeld = true});
    // Both names reach the same server, but they differ as text, which shows whose name the label
    // takes.
    const QByteArray elsewhere = facebook.url("/never").replace("127.0.0.1", "localhost").toUtf8();
    facebook.serve("/dialog/oauth", {.body = "<script>onload = () => location = '" + elsewhere + "'</script>",
                                     .headers = "Content-Type: text/html\r\n"});
    browse();
    // The held answer keeps the navigation pending while the label is read.
    processEventsUntil([this] { return !facebook.requestsFor("/never").empty(); });
    EXPECT_EQ(window.findChildren<QLabel*>().constLast()->text().toStdString(), "127.0.0.1");
    const auto* cancelButton = window.findChildren<QPushButton*>().constLast();
    clickAt(cancelButton->mapToGlobal(cancelButton->rect().center()));
    EXPECT_EQ(awaitAnswer(), "loginCanceled");

    // One button fills the page. It posts a form, which is answered by a redirection.
    QByteArray grant;
    // Asking for this page fills `grant`, which the `/login` handler below sends back. Both hold
    // it by reference.
    facebook.serve("/dialog/oauth", [&](const LoopbackServer::Request& request) {
        grant = FakeFacebook::grantFor(request);
        return LoopbackServer::Response{
            .body = R"(<form method=post action=/login><button style="width: 95vw; height: 90vh">Allow)",
            .headers = "Content-Type: text/html\r\n"};
    });
    facebook.serve("/login", [&](const LoopbackServer::Request&) {
        return LoopbackServer::Response{.status = 302, .headers = "Location: " + grant + "\r\n"};
    });

    browse();
    // Nothing tells when the page is ready for a click.
    Timer clicking(500ms);
    // The button spans most of the page, so the middle of the window hits it.
    clicking.ticked.connect(*this, [this] { clickAt(window.mapToGlobal(window.rect().center())); });
    clicking.start();
    EXPECT_EQ(awaitAnswer(), "albumsLoaded");
    EXPECT_EQ(context->get<app::MainModel>().facebookAlbums().size(), 2U);
    EXPECT_TRUE(facebook.requestsFor("/signed-in").empty());
}

TEST(DesktopSecretsTest, WithoutAKeychainASecretLastsForTheRunAlone) {
    Runtime runtime;
    const host::ClockDriver clockDriver(runtime.clock());
    const auto readFrom = [](host::DesktopSecrets& secrets) {
        std::optional<QString> found;
        secrets.read(
            "key", {secrets, [&](const std::optional<QString>& secret) { found = secret.value_or("none"); }});
        // An absent secret arrives as "none", which tells an empty answer from one that has not
        // come yet.
        processEventsUntil([&] { return found.has_value(); });
        return found;
    };
    host::DesktopSecrets thisRun;
    host::DesktopSecrets nextRun;
    thisRun.write("key", "secret");
    EXPECT_EQ(readFrom(thisRun), "secret");
    EXPECT_EQ(readFrom(nextRun), "none");
    thisRun.remove("key");
    EXPECT_EQ(readFrom(thisRun), "none");
}

}
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Keeps the run out of the developer's own folders and keychain.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    // These would take precedence over HOME and lead back to the real folders.
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qunsetenv(name);
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // xdotool speaks to an X server, so the windows have to be X windows.
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
