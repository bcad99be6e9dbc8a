/*
 * Puts the tracking id in front of each report's fields and posts them as a form. A failure is
 * only traced, so callers never learn of it.
 */
#include "platform/net/HttpAnalyticsClient.h"

#include "platform/core/Trace.h"
#include "platform/net/HttpClient.h"

namespace brimlux::inline platform {

void HttpAnalyticsClient::trackPageView(const QString& path) {
    report({{"type", "pageview"}, {"path", path}});
}

void HttpAnalyticsClient::trackEvent(const QString& category, const QString& action, const QString& label) {
    report({{"type", "event"}, {"category", category}, {"action", action}, {"label", label}});
}

void HttpAnalyticsClient::report(FormFields fields) {
    if (collector_.isEmpty() || trackingId_.isEmpty())
        return;
    fields.emplace(fields.begin(), "id", trackingId_);
    // It captures nothing, so it needs no member when the answer arrives.
    const auto traceFailure = [](const Result<HttpResponse>& response) {
        if (!response)
            TRACE << "[Analytics] " << response.error().message;
    };
    HttpRequest request = HttpRequest::post(collector_, fields);
    // The callback looks only at the error, never at a body.
    request.keepsBody = false;
    HttpClient::current().send(request, {*this, traceFailure});
}

}
