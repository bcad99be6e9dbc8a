#pragma once

#include "platform/device/Facilities.h"
#include "platform/net/HttpRequest.h"

namespace brimlux::inline platform {

/// Posts each usage report to a collector as a form, and waits for no answer. While the collector or the
/// tracking id is unset it sends nothing.
class HttpAnalyticsClient final : public AnalyticsClient, public Object {
public:
    HttpAnalyticsClient(QUrl collector, QString trackingId)
        : collector_(std::move(collector)), trackingId_(std::move(trackingId)) {}

    /// Sends the fields `id`, `type` ("pageview") and `path`.
    void trackPageView(const QString& path) override;
    /// Sends the fields `id`, `type` ("event"), `category`, `action` and `label`.
    void trackEvent(const QString& category, const QString& action, const QString& label) override;

private:
    void report(FormFields fields);

    QUrl collector_;
    QString trackingId_;
};

}
