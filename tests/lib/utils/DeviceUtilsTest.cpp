/*
 * Starts the app kit on described screens and systems, then reads what DeviceUtils derives from
 * them: sizes, device name, camera folder, shown paths and store links. startRun() has to come
 * before the measures and names are read, since it supplies the screen and system. Build settings
 * are changed directly where a case needs them.
 */
#include "lib/KitTest.h"

namespace brimlux::test {
namespace {

using DeviceUtilsTest = KitTest;

// Rows come in pairs around the limits. 1600 pixels at 320 dpi are exactly 5 inches and still a
// phone, while 1601 make a tablet; the PlayBook is a tablet at only 4 inches. The scale fits dpi /
// 320 + longSide / 2048, so 800 at 320 dpi gives 1 + 0.390625. The font fits dpi / 10 on phones
// and longSide / 40 on tablets: 1024 / 40 = 25.6.
TEST_F(DeviceUtilsTest, DerivesTheMeasuresFromDensityAndLongSide) {
    struct Case {
        int longSide;
        double dpi;
        const char* system;
        bool isTablet;
        double screenScale, fontSize;
        int hitSize, padding, paddingSmall, dialogWidth, dialogHeight, divSize;
    };
    for (const Case& each : {
             Case{800, 320, "Android", false, 1.390625, 32, 123, 27, 13, 800, 480, 1},
             Case{1024, 132, "iPhone OS iPad", true, 0.9125, 25.6, 96, 18, 9, 665, 399, 1},
             Case{480, 160, "Android", false, 0.734375, 16, 70, 14, 7, 400, 250, 1},
             Case{500, 160, "Android", false, 0.744141, 16, 70, 14, 7, 400, 250, 1},
             Case{501, 160, "Android", false, 0.744629, 16, 61, 14, 7, 400, 250, 1},
             Case{1600, 320, "Android", false, 1.78125, 32, 123, 35, 17, 1040, 624, 1},
             Case{1601, 320, "Android", true, 1.781738, 40.025, 153, 35, 17, 1040, 624, 2},
             Case{640, 160, "PlayBook", true, 0.8125, 16, 61, 16, 8, 416, 250, 1},
         }) {
        SCOPED_TRACE(each.longSide);
        // The long side is passed as the height, and 300 is less than each of them, so the
        // measures can't simply rest on the width.
        startRun({300, each.longSide}, {each.system, "", each.dpi});
        EXPECT_EQ(DeviceUtils::isTablet(), each.isTablet);
        EXPECT_NEAR(DeviceUtils::screenScale(), each.screenScale, 1e-5);
        EXPECT_NEAR(DeviceUtils::fontSize(), each.fontSize, 1e-5);
        EXPECT_EQ(std::tuple(DeviceUtils::hitSize(), DeviceUtils::padding(), DeviceUtils::paddingSmall(),
                             DeviceUtils::divSize()),
                  std::tuple(each.hitSize, each.padding, each.paddingSmall, each.divSize));
        EXPECT_EQ(std::pair(DeviceUtils::dialogWidth(), DeviceUtils::dialogHeight()),
                  std::pair(each.dialogWidth, each.dialogHeight));
    }
}

// The order of recognition matters where several hints match: a system naming both iPhone and iPad
// is an iPad, and "BlackBerry 10" outweighs an android manufacturer. Letter case is ignored. Only
// the PlayBook and Android rows have a camera folder; elsewhere the optional is empty.
TEST_F(DeviceUtilsTest, RecognisesTheDeviceUnlessTheBuildNamesIt) {
    struct Case {
        QString system, manufacturer, name;
        std::optional<QString> cameraRoll;
    };
    for (const Case& each : {
             Case{"BlackBerry PlayBook OS", "", "PlayBook", "/user/shared/camera"},
             Case{"BlackBerry 10", "android", "bb10", {}},
             Case{"iPhone OS 6 iPad3,1", "", "iPad", {}},
             Case{"IPHONE OS 6", "", "iPhone", {}},
             Case{"Linux", "Android Linux", "Android", "/user/DCIM/Camera"},
             Case{"Linux", "", "bb10", {}},
         }) {
        startRun({800, 600}, {each.system, each.manufacturer});
        EXPECT_EQ(DeviceUtils::deviceName(), each.name);
        EXPECT_EQ(DeviceUtils::cameraRoll(), each.cameraRoll);
    }
    // Set after the last start, which recognised bb10, so the override has to win over a device
    // that is already known.
    BuildSettings::current().deviceOverride = "Amazon";
    EXPECT_TRUE(DeviceUtils::onAmazon());
}

TEST_F(DeviceUtilsTest, ShowsAPathWholeWithTheHomeAsATilde) {
    startRun({800, 600}, {"Linux", ""});
    // The home is /user here. Paths are tidied before the comparison, so doubled slashes, ".." and
    // a closing slash disappear. The home must match as a whole folder: /username only shares its
    // first letters and stays as it is.
    for (const auto& [path, shown] : std::initializer_list<std::pair<QString, QString>>{
             {"/user/Desktop/Brimlux/a.jpg", "~/Desktop/Brimlux/a.jpg"},
             {"/user//Desktop/../DCIM/", "~/DCIM"},
             {"/user", "~"},
             {"/username/a.jpg", "/username/a.jpg"},
             {"/media/card/a b/c.png", "/media/card/a b/c.png"},
         })
        EXPECT_EQ(DeviceUtils::shownPath(path), shown) << path.toStdString();
}

TEST_F(DeviceUtilsTest, StoreLinksNeedTheirHostAndId) {
    BuildSettings::current().iosStoreHost = "apps.example";
    // With no host the Amazon link comes back empty even though an id is given. The last check has
    // an empty id instead. The Android link uses the market scheme and needs no host.
    BuildSettings::current().amazonStoreHost.clear();
    EXPECT_EQ(DeviceUtils::getITunesMarketURL("42").toString(), "https://apps.example/us/app/id42");
    EXPECT_EQ(DeviceUtils::getAndroidMarketURL("a.b").toString(), "market://details?id=a.b");
    EXPECT_TRUE(DeviceUtils::getAmazonMarketURL("a.b").isEmpty());
    EXPECT_TRUE(DeviceUtils::getPlayBookMarketURL("").isEmpty());
}

}

}
