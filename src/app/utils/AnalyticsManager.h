#pragma once

#include <QString>

namespace brimlux::app {

/// Reports how the app is used. A report never changes what the app does.
class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    static void startup();
    static void firstInstall();
    static void imageOpened();
    static void imageSaved();
    static void imageShared();
    /// The user's answer to the house promotion.
    static void corvandelDownload(bool isAccepted);

    static void pageView(const QString& name);
};

}
