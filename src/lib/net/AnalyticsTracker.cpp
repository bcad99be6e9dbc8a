#include "lib/net/AnalyticsTracker.h"

#include "lib/utils/DeviceUtils.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"

namespace brimlux::inline lib::AnalyticsTracker {
namespace {

QString marked(const QString& text) {
    return Device::current().facts().isDebugger ? "debug:" + text : text;
}

}

void pageView(const QString& id) {
    const QString path = '/' + marked(id);
    TRACE << "[Analytics] PageView: " << DeviceUtils::deviceName() << path;
    if (AnalyticsClient* client = Device::current().analytics())
        client->trackPageView(path);
}

void event(const QString& category, const QString& action, const QString& label) {
    TRACE << "[Analytics] Event: " << category << ' ' << marked(action) << ' ' << label;
    if (AnalyticsClient* client = Device::current().analytics())
        client->trackEvent(category, marked(action), label);
}

}
