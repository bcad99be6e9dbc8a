#pragma once

#include "app/dialogs/sharing/AuthForm.h"

namespace brimlux::inline platform {
class TextField;
class WebView;
}

namespace brimlux::app {

/// Holds a web view for Facebook's sign-in page; beneath that it shows a spinner and a line of status.
class FacebookAuthForm final : public AuthForm {
public:
    using AuthForm::AuthForm;

    /// Null on a device without one. It leaves the screen with the form.
    [[nodiscard]] const Ref<WebView>& stageWebView() const { return webView_; }
    /// Lays the web view over the place at which the form comes to rest.
    void initWebView();

    void setText(const QString& status);

    [[nodiscard]] bool hasOwnButtons() const override { return false; }
    void updateLayout() override;

private:
    void build() override;

    Ref<Node> bg_;
    Ref<Node> spinner_;
    Ref<TextField> statusText_;
    Ref<WebView> webView_;
};

}
