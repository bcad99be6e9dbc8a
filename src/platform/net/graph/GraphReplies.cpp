/*
 * Turns what Graph sends back into plain values: a JSON body into a reply or an error, and the
 * address that ends a sign-in into an outcome with its token. Neither function keeps state, and an
 * error carries just a code or a fixed text.
 */
#include "platform/net/graph/GraphReplies.h"

#include <QJsonDocument>
#include <QUrlQuery>

namespace brimlux::inline platform {
namespace {

constexpr int INVALID_TOKEN_CODE = 190;

}

GraphAnswer readGraphAnswer(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return {Error{"the answer is no JSON object"}};
    // An object without `error` is the reply itself. An `error` that is null still counts as a
    // refusal, with code 0.
    if (const QJsonValue error = document["error"]; !error.isUndefined()) {
        const int code = error["code"].toInt();
        return {Error{QString("refused with code %1").arg(code)}, code == INVALID_TOKEN_CODE};
    }
    return {document.object()};
}

SignInAnswer readSignInAnswer(const QUrl& redirection, const QString& state) {
    // A token comes in the fragment, a refusal in the query.
    const QUrlQuery fields(redirection.fragment(QUrl::FullyEncoded) + '&' +
                           redirection.query(QUrl::FullyEncoded));
    if (fields.queryItemValue("state", QUrl::FullyDecoded) != state)
        return {};
    if (fields.hasQueryItem("error"))
        return {fields.queryItemValue("error") == "access_denied" ? SignInOutcome::Canceled
                                                                  : SignInOutcome::Failed};
    const QString token = fields.queryItemValue("access_token", QUrl::FullyDecoded);
    return token.isEmpty() ? SignInAnswer{} : SignInAnswer{SignInOutcome::SignedIn, token};
}

}
