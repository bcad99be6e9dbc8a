#pragma once

#include <QString>

/// Hands reports to the device's analytics client, if it has one. Under a debugger they are marked "debug:".
namespace brimlux::inline lib::AnalyticsTracker {

void pageView(const QString& id);
void event(const QString& category, const QString& action, const QString& label = {});

}
