#pragma once

#include <QString>

#include <string_view>

namespace brimlux::inline lib {

/// The ids, hosts and addresses that differ from one distribution of the app to the next. A feature whose
/// setting is empty sends nothing anywhere.
///
/// The build reads this file and makes a CMake cache variable of every name below, so a new setting is one
/// more line here.
struct BuildSettings {
    /// This run's settings. They start out as configured; tests and the driver assign others.
    [[nodiscard]] static BuildSettings& current();

    /// What a device that cannot be recognised counts as.
    QString defaultDevice = configured("BRIMLUX_DEFAULT_DEVICE", "bb10");
    /// Unless empty, replaces the recognised device name.
    QString deviceOverride = configured("BRIMLUX_DEVICE_OVERRIDE", "Desktop");

    /// Where usage reports are posted.
    QString analyticsUrl = configured("BRIMLUX_ANALYTICS_URL");
    QString analyticsTrackingId = configured("BRIMLUX_ANALYTICS_TRACKING_ID");
    /// Heads the action of every usage event.
    QString analyticsTag = configured("BRIMLUX_ANALYTICS_TAG", "Brimlux");

    QString facebookAppId = configured("BRIMLUX_FACEBOOK_APP_ID");
    QString graphApiUrl = configured("BRIMLUX_GRAPH_API_URL", "https://graph.facebook.com");
    QString facebookSignInUrl =
        configured("BRIMLUX_FACEBOOK_SIGN_IN_URL", "https://www.facebook.com/dialog/oauth");
    QString facebookRedirectUrl =
        configured("BRIMLUX_FACEBOOK_REDIRECT_URL", "https://www.facebook.com/connect/login_success.html");
    /// A scheme and a host each, to which the app adds the path.
    QString facebookSharerUrl = configured("BRIMLUX_FACEBOOK_SHARER_URL", "https://www.facebook.com");
    QString tweetFormUrl = configured("BRIMLUX_TWEET_FORM_URL", "https://twitter.com");
    QString photoHostUrl = configured("BRIMLUX_PHOTO_HOST_URL");

    /// Bare host names.
    QString iosStoreHost = configured("BRIMLUX_IOS_STORE_HOST");
    QString amazonStoreHost = configured("BRIMLUX_AMAZON_STORE_HOST");

    QString storePackageId = configured("BRIMLUX_STORE_PACKAGE_ID");
    QString iosStoreId = configured("BRIMLUX_IOS_STORE_ID");
    QString appWorldId = configured("BRIMLUX_APP_WORLD_ID");
    QString promotedPackageId = configured("BRIMLUX_PROMOTED_PACKAGE_ID");
    QString promotedIosStoreId = configured("BRIMLUX_PROMOTED_IOS_STORE_ID");
    QString instagramPackageId = configured("BRIMLUX_INSTAGRAM_PACKAGE_ID");
    QString instagramStoreUrl = configured("BRIMLUX_INSTAGRAM_STORE_URL");

    QString appPageUrl = configured("BRIMLUX_APP_PAGE_URL");
    QString sampleVideoUrl = configured("BRIMLUX_SAMPLE_VIDEO_URL");
    QString supportAddress = configured("BRIMLUX_SUPPORT_ADDRESS");

private:
    [[nodiscard]] static QString configured(std::string_view variable, const char* byDefault = "");
};

}
