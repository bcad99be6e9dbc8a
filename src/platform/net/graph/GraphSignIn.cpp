#include "platform/net/graph/GraphSignIn.h"

#include "platform/core/Timer.h"
#include "platform/net/HttpRequest.h"

#include <QUuid>

namespace brimlux::inline platform {

void GraphSignIn::start(const GraphSettings& settings, const QStringList& permissions) {
    const Ref<WebView> page = page_.lock();
    if (!page)
        return end({});
    redirectUrl_ = settings.redirectUrl;
    // From the system's entropy, not the run's seedable numbers: nobody may be able to guess it.
    state_ = QUuid::createUuid().toString(QUuid::Id128);

    page->locationChanging.connect(*this, &GraphSignIn::onLocationChanging);
    page->loadFailed.connect(*this, [this] { end({}); });
    page->dismissed.connect(*this, [this] { end({SignInOutcome::Canceled}); });
    page->load(
        HttpRequest::get(settings.signInUrl, {{"client_id", settings.appId},
                                              {"redirect_uri", redirectUrl_.toString(QUrl::FullyEncoded)},
                                              {"response_type", "token"},
                                              {"display", "touch"},
                                              {"scope", permissions.join(',')},
                                              {"state", state_}})
            .url);
}

void GraphSignIn::onLocationChanging(WebView::Navigation& navigation) {
    if (hasEnded_)
        return;
    const bool isAnswer = navigation.url.matches(redirectUrl_, QUrl::RemoveQuery | QUrl::RemoveFragment);
    // The user types a password into these pages.
    navigation.isPrevented = isAnswer || !isFitForSecrets(navigation.url);
    if (navigation.isPrevented)
        end(isAnswer ? readSignInAnswer(navigation.url, state_) : SignInAnswer{});
}

void GraphSignIn::end(const SignInAnswer& answer) {
    if (std::exchange(hasEnded_, true))
        return;
    if (const Ref<WebView> page = page_.lock())
        page->hide();
    // Later, because the answer's owner may want to be rid of the page that is speaking now.
    after(0ms, *this, [this, answer] { std::exchange(done_, {})(answer); });
}

}
