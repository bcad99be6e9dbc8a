/*
 * Turns moments in the app's life into AnalyticsTracker calls; the usage reports share one helper
 * that adds the build's tag and the device's name.
 */
#include "app/utils/AnalyticsManager.h"

#include "lib/data/BuildSettings.h"
#include "lib/net/AnalyticsTracker.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::app {
namespace {

void reportUsage(const QString& category) {
    const QString device = DeviceUtils::deviceName();
    // With the tag "demo" on a device named "Tab", the second argument is "demo: Tab" and the
    // third is "Tab" alone.
    AnalyticsTracker::event(category, BuildSettings::current().analyticsTag + ": " + device, device);
}

}

void AnalyticsManager::startup() {
    reportUsage("StartUp");
}

void AnalyticsManager::firstInstall() {
    reportUsage("Install");
}

void AnalyticsManager::imageOpened() {
    reportUsage("Image Opened");
}

void AnalyticsManager::imageSaved() {
    reportUsage("Save");
}

void AnalyticsManager::imageShared() {
    reportUsage("Share");
}

void AnalyticsManager::corvandelDownload(bool isAccepted) {
    AnalyticsTracker::event("Download-Corvandel", isAccepted ? "yes" : "no");
}

void AnalyticsManager::pageView(const QString& name) {
    AnalyticsTracker::pageView(name);
}

}
