#include "lib/utils/DeviceUtils.h"

#include "lib/data/BuildSettings.h"
#include "platform/core/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

#include <QDir>

#include <cmath>

namespace brimlux::inline lib {
namespace {

constexpr double TABLET_INCHES = 5;
constexpr double PHONE_INCHES = 4;
constexpr int RETINA_PIXELS = 1600;
constexpr int SMALL_SCREEN_PIXELS = 500;

struct Metrics {
    int longSide = 0;
    std::optional<double> dialogWidth;
};

int longSide() {
    return runState<Metrics>().longSide;
}

double dpi() {
    return Device::current().facts().screenDpi;
}

double exactDialogWidth() {
    constexpr double MIN_INCHES = 2.5;
    constexpr double SHARE_OF_LONG_SIDE = 0.65;
    std::optional<double>& width = runState<Metrics>().dialogWidth;
    if (!width)
        width = std::max(std::trunc(MIN_INCHES * dpi()), SHARE_OF_LONG_SIDE * longSide());
    return *width;
}

QUrl storeLink(const QString& prefix, const QString& id) {
    return id.isEmpty() ? QUrl() : QUrl(prefix + id);
}

QUrl webStoreLink(const QString& host, const QString& path, const QString& id) {
    return host.isEmpty() ? QUrl() : storeLink("https://" + host + path, id);
}

}

void DeviceUtils::init(const Stage& stage) {
    runState<Metrics>().longSide = std::max(stage.stageWidth(), stage.stageHeight());
}

QString DeviceUtils::deviceName() {
    const BuildSettings& settings = BuildSettings::current();
    if (!settings.deviceOverride.isEmpty())
        return settings.deviceOverride;

    const DeviceFacts& facts = Device::current().facts();
    const auto systemIs = [&](const char* word) {
        return facts.operatingSystem.contains(QLatin1String(word), Qt::CaseInsensitive);
    };
    if (systemIs("playbook"))
        return PLAYBOOK;
    if (systemIs("blackberry"))
        return BB10;
    if (systemIs("iphone"))
        return systemIs("ipad") ? IPAD : IPHONE;
    if (systemIs("android") || facts.manufacturer.contains(ANDROID, Qt::CaseInsensitive))
        return ANDROID;
    return settings.defaultDevice;
}

bool DeviceUtils::isTablet() {
    return longSide() / dpi() > TABLET_INCHES || onPlayBook() || deviceName() == IPAD;
}

bool DeviceUtils::isRetina() {
    return longSide() > RETINA_PIXELS;
}

double DeviceUtils::tabletScale() {
    return isTablet() ? longSide() / dpi() / PHONE_INCHES : 1;
}

double DeviceUtils::screenScale() {
    constexpr double BASE_DPI = 160;
    constexpr double BASE_LONG_SIDE = 1024;
    if (longSide() == 0) {
        TRACE << "[MobileUtils.screenScale] Warning: Stage has not been set";
        return 1;
    }
    return (dpi() / BASE_DPI + longSide() / BASE_LONG_SIDE) / 2;
}

int DeviceUtils::hitSize() {
    constexpr double FINGERS_PER_INCH = 2.6;
    constexpr double SMALL_SCREEN_BOOST = 1.15;
    const double size = std::trunc(std::trunc(dpi() / FINGERS_PER_INCH) * tabletScale());
    return static_cast<int>(longSide() <= SMALL_SCREEN_PIXELS ? size * SMALL_SCREEN_BOOST : size);
}

double DeviceUtils::fontSize() {
    constexpr double LINES_PER_INCH = 10;
    return dpi() / LINES_PER_INCH * tabletScale();
}

int DeviceUtils::smallestFontSize() {
    constexpr double SHARE_OF_FONT_SIZE = 0.65;
    return static_cast<int>(SHARE_OF_FONT_SIZE * fontSize());
}

// A label names a control in a word or two that are read at a glance, with the control beside them; running
// text is read word by word. So a label may go a little smaller, to about the size of the tool tiles' own
// captions, before it has to wrap.
int DeviceUtils::smallestLabelSize() {
    constexpr double SHARE_OF_FONT_SIZE = 0.55;
    return static_cast<int>(SHARE_OF_FONT_SIZE * fontSize());
}

int DeviceUtils::padding() {
    return static_cast<int>(20 * screenScale());
}

int DeviceUtils::paddingSmall() {
    return static_cast<int>(10 * screenScale());
}

int DeviceUtils::dialogWidth() {
    return static_cast<int>(exactDialogWidth());
}

int DeviceUtils::dialogHeight() {
    constexpr double SHARE_OF_WIDTH = 0.6;
    constexpr int MIN_HEIGHT = 250;
    return std::max(static_cast<int>(SHARE_OF_WIDTH * exactDialogWidth()), MIN_HEIGHT);
}

std::optional<QString> DeviceUtils::cameraRoll() {
    const DeviceFolders& folders = Device::current().folders();
    if (onAndroid())
        return folders.user + "/DCIM/Camera";
    if (onPlayBook())
        return QDir::cleanPath(folders.desktop + "/../camera");
    return std::nullopt;
}

QString DeviceUtils::shownPath(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    const QString home = QDir::cleanPath(Device::current().folders().user);
    if (home.isEmpty() || home == "/" || !(clean == home || clean.startsWith(home + '/')))
        return clean;
    return '~' + clean.mid(home.size());
}

QUrl DeviceUtils::getAndroidMarketURL(const QString& packageId) {
    return storeLink("market://details?id=", packageId);
}

QUrl DeviceUtils::getPlayBookMarketURL(const QString& appId) {
    return storeLink("appworld://content/", appId);
}

QUrl DeviceUtils::getITunesMarketURL(const QString& appId) {
    return webStoreLink(BuildSettings::current().iosStoreHost, "/us/app/id", appId);
}

QUrl DeviceUtils::getAmazonMarketURL(const QString& packageId) {
    return webStoreLink(BuildSettings::current().amazonStoreHost, "/gp/mas/dl/android?p=", packageId);
}

}
