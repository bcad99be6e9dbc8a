/*
 * Records what AnalyticsManager reports through a device that is its own analytics client, once as
 * a plain run and once as under a debugger.
 */
#include "app/utils/AnalyticsManager.h"

#include "lib/data/BuildSettings.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"

namespace brimlux::app {
namespace {

// Each report becomes one string, its parts joined by bars, so that order, category, action and
// label are compared at once.
class ListeningDevice final : public Device, private AnalyticsClient {
public:
    explicit ListeningDevice(bool isDebugger)
        : Device({.operatingSystem = "iPhone OS iPad", .manufacturer = {}, .isDebugger = isDebugger}, {}) {}

    AnalyticsClient* analytics() override { return this; }
    void browseForSave(const QString&, const QString&, PathCallback) override {}
    void openUrl(const QUrl&, Callback<const Result<>&>) override {}

    QStringList reports;

private:
    void trackPageView(const QString& path) override { reports << path; }
    void trackEvent(const QString& category, const QString& action, const QString& label) override {
        reports << category + '|' + action + '|' + label;
    }
};

QStringList reportsOf(bool isDebugger) {
    // Declared before the device, so it is destroyed after it.
    const Runtime runtime;
    ListeningDevice device(isDebugger);
    // With no override, the name in the reports has to come from the device's own description,
    // "iPhone OS iPad", which is reported as iPad.
    BuildSettings::current().deviceOverride.clear();
    BuildSettings::current().analyticsTag = "v1";
    AnalyticsManager::pageView("/share-email");
    AnalyticsManager::imageShared();
    AnalyticsManager::corvandelDownload(false);
    return device.reports;
}

// The mark goes after the slash that is put before a page: "/" + "debug:" + "/share-email".
TEST(Analytics, ReportsNameTheDeviceAndAreMarkedUnderADebugger) {
    EXPECT_EQ(reportsOf(false),
              QStringList({"//share-email", "Share|v1: iPad|iPad", "Download-Corvandel|no|"}));
    EXPECT_EQ(reportsOf(true), QStringList({"/debug:/share-email", "Share|debug:v1: iPad|iPad",
                                            "Download-Corvandel|debug:no|"}));
}

}
}
