/*
 * Builds GET and POST requests as plain values and judges where one that holds a secret may go.
 * `get` and `post` share `encodeForm`, and nothing here touches the network. `HttpExchange` asks
 * `isSafeToSend` before it connects and `allowsRedirectionTo` before it follows a redirection,
 * each time on the request's first address, not on the last one reached.
 */
#include "platform/net/HttpRequest.h"

#include <QHostAddress>
#include <QUrlQuery>
#include <QUuid>

namespace brimlux::inline platform {
namespace {

// Quotes and line breaks would end the header that the name stands in.
QByteArray quoted(const QString& name) {
    return '"' + name.toUtf8().replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A") + '"';
}

// OAuth's name for it, so that a token is known even to a caller who has nothing but the address.
QString tokenIn(const QUrl& url) {
    return QUrlQuery(url).queryItemValue("access_token", QUrl::FullyDecoded);
}

// `port()` is -1 where the address names none, so an https address with `:443` and the same one
// without it count as two origins and fall under the stricter rules.
bool isSameOrigin(const QUrl& one, const QUrl& other) {
    return one.scheme() == other.scheme() && one.host() == other.host() && one.port() == other.port();
}

}

QByteArray encodeForm(const FormFields& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

QString traceableUrl(const QUrl& url) {
    return url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

bool isFitForSecrets(const QUrl& url) {
    // A name that is no IP address gives a null `QHostAddress`, which is not loopback; nothing is
    // looked up.
    const bool isLoopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == "https" ? !url.host().isEmpty() : url.scheme() == "http" && isLoopback;
}

QUrl withPath(QUrl base, const QString& path) {
    const QString present = base.path(QUrl::FullyEncoded);
    // Tolerant mode keeps the escapes that are already there: in the default mode the `%20` of a
    // present path would become `%2520`. `/v1` and `me/photos` give `/v1/me/photos`.
    base.setPath(present + (present.endsWith('/') ? "" : "/") + path, QUrl::TolerantMode);
    return base;
}

HttpRequest HttpRequest::get(QUrl url, const FormFields& query) {
    if (!query.empty()) {
        const QString present = url.hasQuery() ? url.query(QUrl::FullyEncoded) + '&' : QString();
        url.setQuery(present + QString::fromLatin1(encodeForm(query)));
    }
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::post(QUrl url, const FormFields& fields) {
    return {std::move(url), Method::Post, "application/x-www-form-urlencoded", encodeForm(fields)};
}

HttpRequest HttpRequest::postMultipart(QUrl url, const FormFields& fields, const FormFile& file) {
    // From the system's entropy, not the run's seedable numbers: no content may be able to predict it.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    const QByteArray opening = "--" + boundary + "\r\nContent-Disposition: form-data; name=";
    QByteArray body;
    for (const auto& [name, value] : fields)
        body += opening + quoted(name) + "\r\n\r\n" + value.toUtf8() + "\r\n";
    body += opening + quoted(file.field) + "; filename=" + quoted(file.fileName);
    body += "\r\nContent-Type: " + file.contentType + "\r\n\r\n";
    body += file.bytes;
    // The CRLF before the last boundary belongs to the boundary, so the file keeps its exact
    // bytes.
    body += "\r\n--" + boundary + "--\r\n";
    return {std::move(url), Method::Post, "multipart/form-data; boundary=" + boundary, std::move(body)};
}

bool HttpRequest::isSafeToSend() const {
    return isFitForSecrets(url) || (!carriesSecret && tokenIn(url).isEmpty());
}

bool HttpRequest::allowsRedirectionTo(const QUrl& target) const {
    if (isSameOrigin(url, target))
        return true;
    const QString token = tokenIn(url);
    // The target is decoded as the token was, so a token `a|b` is also found where the target
    // spells it `a%7Cb`, in whatever part of the address.
    const bool passesTokenOn =
        !token.isEmpty() && QUrl::fromPercentEncoding(target.toEncoded()).contains(token);
    const bool leavesTls = url.scheme() == "https" && target.scheme() != "https";
    return !carriesSecret && !passesTokenOn && !leavesTls;
}

}
