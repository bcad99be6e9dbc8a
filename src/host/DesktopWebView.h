#pragma once

#include "platform/device/WebView.h"

#include <QPointer>
#include <QWidget>

namespace brimlux::host {

/// The web engine's page laid over the window, under a strip that names its host and offers a way out. The
/// engine is loaded with the first page.
class DesktopWebView final : public WebView {
public:
    explicit DesktopWebView(QWidget& window) : window_(window) {}
    ~DesktopWebView() override;

    void setViewPort(std::optional<QRectF> area) override;
    void load(const QUrl& url) override;
    void hide() override;

private:
    class Sheet;

    QWidget& window_;
    std::optional<QRectF> viewPort_;
    /// Belongs to the window. Null while the view is off the screen.
    QPointer<Sheet> sheet_;
    /// The owner of what the present page says; a page that was hidden is no longer heard.
    Ref<Object> visit_;
};

}
