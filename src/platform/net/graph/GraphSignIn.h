#pragma once

#include "platform/device/WebView.h"
#include "platform/net/graph/GraphReplies.h"

#include <QStringList>

namespace brimlux::inline platform {

/// One visit to the OAuth sign-in page. It answers once, later, and then the page is off the screen.
class GraphSignIn final : public Object {
public:
    using Completion = Callback<const SignInAnswer&>;

    /// Without a page the sign-in fails.
    GraphSignIn(const Ref<WebView>& page, Completion done) : page_(page), done_(std::move(done)) {}

    void start(const GraphSettings& settings, const QStringList& permissions);
    [[nodiscard]] bool hasAnswered() const { return !done_; }

private:
    void onLocationChanging(WebView::Navigation& navigation);
    void end(const SignInAnswer& answer);

    WeakRef<WebView> page_;
    Completion done_;
    QUrl redirectUrl_;
    QString state_;
    bool hasEnded_ = false;
};

}
