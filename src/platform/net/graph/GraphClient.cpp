/*
 * Turns Graph API calls into HTTP requests that carry the user's token, and keeps that token in
 * memory and in the device's secret store. `start` chooses the settings on which the rest depends;
 * the stored record or a sign-in then fills in the token and its permissions. Queries and photos
 * both go out through `send`, which refuses without a token and signs out when the answer calls
 * the current one invalid.
 */
#include "platform/net/graph/GraphClient.h"

#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/device/SecretStore.h"
#include "platform/net/HttpClient.h"
#include "platform/net/graph/GraphSignIn.h"

#include <QJsonDocument>

namespace brimlux::inline platform {
namespace {

constexpr qint64 MAX_REPLY_BYTES = 4 << 20;
constexpr Duration UPLOAD_TIMEOUT = 120s;

bool isUsable(const GraphSettings& settings) {
    return !settings.appId.isEmpty() && isFitForSecrets(settings.apiUrl) &&
           isFitForSecrets(settings.signInUrl) && isFitForSecrets(settings.redirectUrl);
}

// A token belongs to one application and one host; a build for another must not find it.
QString secretKey(const GraphSettings& settings) {
    return "facebook/" + settings.appId + '@' + settings.apiUrl.host();
}

GraphAnswer answerOf(const Result<HttpResponse>& response) {
    if (!response)
        return {response.error()};
    GraphAnswer answer = readGraphAnswer(response->body);
    // The body is read before the status counts, so an error found in it wins over the bare
    // number; a reply that reads well is still overruled by, say, a 500.
    if (answer.reply && !response->isSuccess())
        return {Error{QString("status %1").arg(response->status)}};
    return answer;
}

}

GraphClient& GraphClient::current() {
    return runState<GraphClient>();
}

void GraphClient::start(const GraphSettings& settings, const Callback<const Result<>&>& started) {
    settings_ = isUsable(settings) ? std::optional(settings) : std::nullopt;
    SecretStore* secrets = Device::current().secrets();
    // Having no store, or being signed in already, is still a success: there is just nothing to
    // restore.
    if (!settings_ || !secrets || isSignedIn()) {
        const Result<> outcome = settings_ ? Result<>() : Error{"Facebook is not set up in this build"};
        after(0ms, *this, [started, outcome] { started(outcome); });
        return;
    }
    secrets->read(secretKey(settings), {*this, [this, started](const std::optional<QString>& stored) {
                                            // The user may have signed in before the store
                                            // answers, and the older token must not replace the
                                            // new one.
                                            if (stored && !isSignedIn())
                                                restoreSignIn(*stored);
                                            started({});
                                        }});
}

void GraphClient::signIn(const QStringList& permissions, const Ref<WebView>& page,
                         const SignInCompletion& done) {
    if (!settings_) {
        after(0ms, *this, [done] { done(SignInOutcome::Failed); });
        return;
    }
    // The new token replaces the old one, so it has to allow all that the old one did.
    QStringList scope = permissions_ + permissions;
    // With `a,b` held and `b,c` asked for, the scope becomes `a,b,c`.
    scope.removeDuplicates();
    const GraphSignIn::Completion onAnswer(*this, [this, scope, done](const SignInAnswer& answer) {
        // The token is kept before `done` runs, so the caller already finds the user signed in.
        if (answer.outcome == SignInOutcome::SignedIn)
            keepSignIn(answer.accessToken, scope);
        done(answer.outcome);
    });
    // Sign-ins that have answered are let go here, not in their own callback, which could destroy
    // them while they are still running it.
    std::erase_if(signIns_, [](const auto& each) { return each->hasAnswered(); });
    signIns_.emplace_back(make<GraphSignIn>(page, onAnswer))->start(*settings_, scope);
}

void GraphClient::requestPermissions(const QStringList& permissions, const Ref<WebView>& page,
                                     const SignInCompletion& done) {
    if (std::ranges::all_of(permissions, [this](const QString& each) { return permissions_.contains(each); }))
        after(0ms, *this, [done] { done(SignInOutcome::SignedIn); });
    else
        signIn(permissions, page, done);
}

void GraphClient::signOut() {
    accessToken_.clear();
    permissions_.clear();
    if (SecretStore* secrets = Device::current().secrets(); secrets && settings_)
        secrets->remove(secretKey(*settings_));
}

void GraphClient::request(const GraphQuery& query, const Completion& done) {
    FormFields fields = query.parameters;
    fields.emplace_back("access_token", accessToken_);
    send(HttpRequest::get(addressOf(query.path), fields), done);
}

void GraphClient::postPhoto(const QString& message, const QString& fileName, const QByteArray& bytes,
                            const Completion& done) {
    // In the body the token is out of sight of the check on the address, so it is `carriesSecret`,
    // set in `send`, that keeps it from an unfit host.
    HttpRequest upload = HttpRequest::postMultipart(
        addressOf(FacebookFacility::POST_PATH),
        {{"access_token", accessToken_}, {"message", message}, {"fileName", fileName}},
        {"source", fileName, fileName.endsWith(".png") ? "image/png" : "image/jpeg", bytes});
    upload.timeout = UPLOAD_TIMEOUT;
    send(std::move(upload), {*this, [done](const GraphReply& reply) {
                                 const bool namesNoPhoto = reply && !reply->contains("id");
                                 done(namesNoPhoto ? Error{"the answer names no photo"} : reply);
                             }});
}

// The empty address that stands for missing settings is no web address, so `HttpExchange` refuses
// it.
QUrl GraphClient::addressOf(const QString& path) const {
    return settings_ ? withPath(settings_->apiUrl, path) : QUrl();
}

// A record that cannot be parsed gives an empty token, which leaves the user signed out.
void GraphClient::restoreSignIn(const QString& stored) {
    const QJsonDocument record = QJsonDocument::fromJson(stored.toUtf8());
    accessToken_ = record["token"].toString();
    permissions_ = record["permissions"].toString().split(',', Qt::SkipEmptyParts);
}

void GraphClient::keepSignIn(const QString& accessToken, const QStringList& permissions) {
    accessToken_ = accessToken;
    permissions_ = permissions;
    // `restoreSignIn` splits the list at the same commas, so a permission's name must not hold
    // one.
    const QJsonDocument record(QJsonObject{{"token", accessToken}, {"permissions", permissions.join(',')}});
    if (SecretStore* secrets = Device::current().secrets(); secrets && settings_)
        secrets->write(secretKey(*settings_), record.toJson(QJsonDocument::Compact));
}

void GraphClient::send(HttpRequest request, const Completion& done) {
    if (!isSignedIn()) {
        after(0ms, *this, [done] { done(Error{"not signed in"}); });
        return;
    }
    request.carriesSecret = true;
    request.maxResponseBytes = MAX_REPLY_BYTES;
    // The token is copied because another sign-in may replace it while the request is under way; a
    // late refusal of the old one must not sign the user out.
    const auto onResponse = [this, done, token = accessToken_](const Result<HttpResponse>& response) {
        const GraphAnswer answer = answerOf(response);
        if (answer.isTokenInvalid && token == accessToken_)
            signOut();
        if (!answer.reply)
            TRACE << "[GraphClient] " << answer.reply.error().message;
        // Comes after the sign-out, so that `done` sees the state that the answer has led to.
        done(answer.reply);
    };
    HttpClient::current().send(request, {*this, onResponse});
}

}
