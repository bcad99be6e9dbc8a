#pragma once

#include "platform/device/WebView.h"
#include "platform/net/HttpClient.h"

namespace brimlux::tools {

/// A web view that really fetches its page, together with a user who reads it for a moment and then acts.
class ScriptedWebView final : public WebView {
public:
    enum class Visitor { FollowsFirstLink, Dismisses, Lingers };

    /// The visitor is asked at every page.
    explicit ScriptedWebView(const Visitor& visitor) : visitor_(visitor) {}

    void setViewPort(std::optional<QRectF> area) override { viewPort_ = area; }
    void load(const QUrl& url) override;
    void hide() override { visit_.reset(); }

    [[nodiscard]] bool isShown() const { return visit_ != nullptr; }
    [[nodiscard]] const std::optional<QRectF>& viewPort() const { return viewPort_; }

private:
    void goTo(const QUrl& url);
    void read(const QUrl& url, const QByteArray& page);

    const Visitor& visitor_;
    std::optional<QRectF> viewPort_;
    /// Owns the request and the visitor's pause.
    Ref<Object> visit_;
};

}
