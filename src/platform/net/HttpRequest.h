#pragma once

#include "platform/core/Duration.h"

#include <QByteArray>
#include <QUrl>

#include <optional>
#include <vector>

namespace brimlux::inline platform {

/// Names and values, in the order in which they are sent.
using FormFields = std::vector<std::pair<QString, QString>>;

/// The fields as a query or a form body: everything but letters, digits and `-._~` is percent-encoded.
[[nodiscard]] QByteArray encodeForm(const FormFields& fields);

/// An address without its query, fragment and user, any of which can hold a secret.
[[nodiscard]] QString traceableUrl(const QUrl& url);

/// Whether a token or a password may be sent there: over TLS, or to this machine itself.
[[nodiscard]] bool isFitForSecrets(const QUrl& url);

/// The address with a percent-encoded path added to its own.
[[nodiscard]] QUrl withPath(QUrl base, const QString& path);

struct FormFile {
    QString field;
    QString fileName;
    QByteArray contentType;
    QByteArray bytes;
};

/// What to ask of a web server, and within which limits.
struct HttpRequest {
    enum class Method { Get, Post };

    /// Adds the fields to the address's query.
    [[nodiscard]] static HttpRequest get(QUrl url, const FormFields& query = {});
    [[nodiscard]] static HttpRequest post(QUrl url, const FormFields& fields);
    [[nodiscard]] static HttpRequest postMultipart(QUrl url, const FormFields& fields, const FormFile& file);

    /// False when a secret, or an `access_token` in the address, would go where it is not safe.
    [[nodiscard]] bool isSafeToSend() const;
    /// Whether to follow a redirection. None may leave TLS, or take a secret or the token to another origin.
    [[nodiscard]] bool allowsRedirectionTo(const QUrl& target) const;

    QUrl url;
    Method method = Method::Get;
    QByteArray contentType{};
    QByteArray body{};
    /// For the whole exchange, on the run's clock.
    std::optional<Duration> timeout = 30s;
    /// A longer answer is an error, found before the memory is taken.
    qint64 maxResponseBytes = qint64{64} << 20;
    /// False where the status alone matters: the body is then read into nothing, and the response's is empty.
    bool keepsBody = true;
    /// Such a request goes only to an address that `isFitForSecrets`, and stays with its origin.
    bool carriesSecret = false;
};

}
