// The whole app on the desktop device, browsing a Graph server on loopback that answers as a hostile one
// may. It prints its peak resident memory in kibibytes and how long the photo grid took to fill, in
// milliseconds, on a line of standard output; anything else it reports on standard error and exits 1.
//
// brimlux-facebook-drive CASE, where CASE is one of the keys of `CASES`.

#include "app/MainModel.h"
#include "driver/Rig.h"
#include "driver/Screen.h"
#include "driver/Script.h"
#include "platform/net/HttpClient.h"
#include "support/FakeFacebook.h"
#include "support/FlatPictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace brimlux::bench {
namespace {

constexpr QSize THUMBNAIL_SIZE{130, 130};
constexpr QSize HUGE_COVER_SIZE{8000, 8000};
// The most pixels that a photograph from a server may have and still open.
constexpr QSize LARGEST_PHOTO_SIZE{6000, 4000};
constexpr QSize HUGE_WEBP_SIZE{16383, 16383};
constexpr QSize HUGE_GIF_SIZE{16000, 16000};
constexpr QSize HUGE_JPEG_SIZE{12000, 12000};
constexpr int PAGE = 25;
constexpr int MANY_PHOTOS = 100'000;
constexpr int MANY_ALBUMS = 64;

const QString BROWSE = "tap @imageButton\ntap Facebook\nwait 1000\n";
const QString OPEN_ALBUM = "tap Summer\nwait 3000\n";
const QString OPEN_PHOTO = "tap @photo2\nwait 1000\n";

struct Case {
    /// Makes the server hostile.
    std::function<void(test::FakeFacebook&)> serve;
    bool opensPhoto = false;
};

const std::map<QString, Case> CASES{
    {"page", {[](test::FakeFacebook& server) { server.servePhotos(PAGE, test::flatPng(THUMBNAIL_SIZE)); }}},
    {"photos",
     {[](test::FakeFacebook& server) { server.servePhotos(MANY_PHOTOS, test::flatPng(THUMBNAIL_SIZE)); }}},
    {"covers", {[](test::FakeFacebook& server) {
         server.serveAlbums(MANY_ALBUMS, {test::flatPng(HUGE_COVER_SIZE)});
         server.servePhotos(PAGE, test::flatPng(THUMBNAIL_SIZE));
     }}},
    {"kinds", {[](test::FakeFacebook& server) {
         server.serveAlbums(MANY_ALBUMS, {test::flatWebp(HUGE_WEBP_SIZE), test::flatGif(HUGE_GIF_SIZE),
                                          test::flatProgressiveJpeg(HUGE_JPEG_SIZE)});
         server.servePhotos(PAGE, test::flatPng(THUMBNAIL_SIZE));
     }}},
    {"photo",
     {[](test::FakeFacebook& server) {
          server.servePhotos(PAGE, test::flatPng(THUMBNAIL_SIZE));
          server.serve("/large.png", {test::flatPng(LARGEST_PHOTO_SIZE)});
      },
      true}},
};

/// Lets the answers that are on their way arrive, however long they take to decode.
void awaitNetwork() {
    while (HttpClient::current().hasRequestsInFlight())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// The most that this process has had resident.
Result<double> peakKibibytes() {
    QFile status("/proc/self/status");
    const auto match = QRegularExpression(R"(VmHWM:\s*(\d+))")
                           .match(status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray());
    if (!match.hasMatch())
        return Error{"the peak resident memory is unknown"};
    return match.captured(1).toDouble();
}

Result<> browse(const Case& hostile) {
    test::FakeFacebook server(*Bitmap::create({600, 400}));
    hostile.serve(server);
    const QTemporaryDir home;
    tools::Rig rig({.device = tools::findDeviceProfile("desktop"), .home = home.path(), .prompts = false});
    server.configure();
    rig.launch();
    if (const Result<> shown = tools::runScript(rig, BROWSE + "expect Summer"); !shown)
        return shown;
    awaitNetwork();

    const auto start = std::chrono::steady_clock::now();
    if (const Result<> opened = tools::runScript(rig, OPEN_ALBUM); !opened)
        return opened;
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    if (!tools::screen::nodeNamed("photo" + QString::number(PAGE)) ||
        tools::screen::nodeNamed("photo" + QString::number(PAGE + 1)))
        return Error{"the photo grid does not hold one page"};

    if (hostile.opensPhoto) {
        if (const Result<> opened = tools::runScript(rig, OPEN_PHOTO); !opened)
            return opened;
        if (!rig.model().sourceData())
            return Error{"the photo did not open"};
    }
    const Result<double> peak = peakKibibytes();
    if (!peak)
        return peak.error();
    std::printf("%.0f %.1f\n", *peak, taken.count());
    return {};
}

}
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const auto hostile = brimlux::bench::CASES.find(QCoreApplication::arguments().value(1));
    if (hostile == brimlux::bench::CASES.end()) {
        std::fprintf(stderr, "No such case\n");
        return 1;
    }
    const brimlux::Result<> outcome = brimlux::bench::browse(hostile->second);
    if (!outcome)
        std::fprintf(stderr, "%s\n", qUtf8Printable(outcome.error().message));
    return outcome ? 0 : 1;
}
