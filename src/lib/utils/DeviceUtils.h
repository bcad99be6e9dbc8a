#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace brimlux::inline platform {
class Stage;
}

namespace brimlux::inline lib {

/// Which device the app runs on, and the measures in pixels from which every layout is built, so that one
/// interface serves a small phone and a large tablet.
class DeviceUtils {
public:
    static inline const QString DESKTOP = "Desktop";
    static inline const QString ANDROID = "Android";
    static inline const QString AMAZON = "Amazon";
    static inline const QString NOOK = "Nook";
    static inline const QString PLAYBOOK = "PlayBook";
    static inline const QString IPAD = "iPad";
    static inline const QString IPHONE = "iPhone";
    static inline const QString BB10 = "bb10";

    /// Takes the stage's long side, on which the measures rest until the next call.
    static void init(const Stage& stage);

    [[nodiscard]] static QString deviceName();
    [[nodiscard]] static bool onAndroid() { return deviceName() == ANDROID; }
    [[nodiscard]] static bool onIOS() { return deviceName() == IPHONE || deviceName() == IPAD; }
    [[nodiscard]] static bool onPlayBook() { return deviceName() == PLAYBOOK; }
    [[nodiscard]] static bool onBB10() { return deviceName() == BB10; }
    [[nodiscard]] static bool onAmazon() { return deviceName() == AMAZON; }
    [[nodiscard]] static bool onNook() { return deviceName() == NOOK; }
    [[nodiscard]] static bool onDesktop() { return deviceName() == DESKTOP; }

    [[nodiscard]] static bool isTablet();
    [[nodiscard]] static bool isRetina();
    [[nodiscard]] static double tabletScale();
    [[nodiscard]] static double screenScale();
    /// The finger unit: the height of a button, a row or a bar.
    [[nodiscard]] static int hitSize();
    [[nodiscard]] static double fontSize();
    /// The size of the smallest message on the device, below which running text shrinks no further to fit.
    [[nodiscard]] static int smallestFontSize();
    /// The size below which the one-line label of a control, such as a tab, a button, a check box or a
    /// tile, shrinks no further to fit its line before it wraps; a little under the smallest message.
    [[nodiscard]] static int smallestLabelSize();
    [[nodiscard]] static int padding();
    [[nodiscard]] static int paddingSmall();
    /// The thickness of a divider.
    [[nodiscard]] static int divSize() { return isRetina() ? 2 : 1; }
    /// The standard size of a dialog, settled when it is first asked for.
    [[nodiscard]] static int dialogWidth();
    [[nodiscard]] static int dialogHeight();

    /// The camera's folder, on the devices that have one.
    [[nodiscard]] static std::optional<QString> cameraRoll();
    /// A path as the user can find it: whole, with the home folder written "~".
    [[nodiscard]] static QString shownPath(const QString& path);

    /// Store pages. An address is empty while its id, or its host in the `BuildSettings`, is.
    [[nodiscard]] static QUrl getAndroidMarketURL(const QString& packageId);
    [[nodiscard]] static QUrl getPlayBookMarketURL(const QString& appId);
    [[nodiscard]] static QUrl getITunesMarketURL(const QString& appId);
    [[nodiscard]] static QUrl getAmazonMarketURL(const QString& packageId);
};

}
