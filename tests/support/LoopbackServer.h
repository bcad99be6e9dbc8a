#pragma once

#include <QByteArray>
#include <QMap>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QSslConfiguration;
class QTcpServer;
class QTcpSocket;

namespace brimlux::test {

/// A real HTTP server on a free loopback port. It runs on the test's thread, while Qt's events are processed.
class LoopbackServer {
public:
    struct Request {
        QByteArray method;
        /// Path and query, as they were sent.
        QByteArray target;
        /// By lower-case name.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;

        [[nodiscard]] QString path() const;
        /// The decoded value of a field of the query or of a URL-encoded body.
        [[nodiscard]] QString field(const QString& name) const;
    };

    struct Response {
        QByteArray body{};
        int status = 200;
        /// Further header lines, each ending in CR LF.
        QByteArray headers{};
        /// Keeps the answer back until `releaseHeld`.
        bool isHeld = false;
        /// Hangs up this many bytes before the announced end.
        int missingBytes = 0;
    };

    using Handler = std::function<Response(const Request&)>;

    LoopbackServer();
    /// Speaks HTTPS.
    explicit LoopbackServer(const QSslConfiguration& identity);
    ~LoopbackServer();

    /// `target` starts with a slash.
    [[nodiscard]] QString url(const QString& target = {}) const;

    /// Answers the requests for one path. Any other path gets a 404.
    void serve(const QString& path, Handler handler) { handlers_[path] = std::move(handler); }
    void serve(const QString& path, Response response);

    [[nodiscard]] const std::vector<Request>& requests() const { return requests_; }
    /// Processes Qt's events until that many requests have arrived in all.
    void awaitRequests(std::size_t count) const;
    void releaseHeld();

private:
    explicit LoopbackServer(std::unique_ptr<QTcpServer> listener);

    void accept();
    void answer(QTcpSocket& socket, const Request& request);

    std::map<QString, Handler> handlers_;
    std::vector<Request> requests_;
    std::vector<std::function<void()>> held_;
    std::unique_ptr<QTcpServer> listener_;
};

/// A new key with a certificate for that IP address, signed by nobody else.
[[nodiscard]] QSslConfiguration selfSignedFor(const QString& address);

/// Processes Qt's events until the condition holds. The run's clock stands still meanwhile. A condition that
/// never comes true fails the test.
void processEventsUntil(const std::function<bool()>& condition);

/// Processes Qt's events until the run's HTTP client has had every answer.
void awaitAnswers();

}
