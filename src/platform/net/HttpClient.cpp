#include "platform/net/HttpClient.h"

#include "platform/core/Timer.h"
#include "platform/net/HttpAnswerReader.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include <array>

namespace brimlux::inline platform {
namespace {

/// In real time, not the run's: an exchange whose owner has gone is dropped within this, even while its
/// server sends nothing that would wake it.
constexpr std::chrono::milliseconds ORPHAN_SWEEP_INTERVAL{50};

}

/// One request from its start to its answer, on a connection of its own. The client owns it for that long.
///
/// It speaks HTTP/1.1 itself rather than through Qt's network access: Qt reads a head of any length, and
/// its HTTP/2 grants the server more data as it arrives rather than as the app reads it, so neither could
/// be held to the request's bounds.
class HttpExchange final : public Object {
public:
    HttpExchange(HttpClient& client, HttpRequest request, HttpClient::Completion done)
        : client_(client), request_(std::move(request)), done_(std::move(done)) {}

    ~HttpExchange() override { hangUp(); }

    void start() {
        if (!isWebAddress(request_.url))
            return refuse("not a web address");
        if (!request_.isSafeToSend())
            return refuse("not fit for a secret");
        if (request_.timeout)
            after(*request_.timeout, *this, [this] { fail("timed out"); });
        ask(request_.url);
    }

    [[nodiscard]] bool isAwaited() const { return static_cast<bool>(done_); }

    void cancel() {
        done_ = {};
        std::erase(client_.exchanges_, refTo(*this));
    }

    Callback<HttpProgress> progress;

private:
    static constexpr int MAX_REDIRECTIONS = 10;
    /// What the socket may hold of an answer that has not been read yet. The rest waits in the kernel, whose
    /// window then stops the server.
    static constexpr qint64 READ_BUFFER_BYTES = qint64{1} << 20;
    /// What is taken from the socket at a time.
    static constexpr qint64 READ_PIECE_BYTES = qint64{64} << 10;
    static constexpr quint16 HTTP_PORT = 80;
    static constexpr quint16 HTTPS_PORT = 443;
    static constexpr int FIRST_STATUS_THAT_REPEATS_A_POST = 307;

    static bool isWebAddress(const QUrl& url) {
        return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
    }

    static bool isRedirection(int status) {
        static constexpr std::array STATUSES{301, 302, 303, 307, 308};
        return std::ranges::find(STATUSES, status) != STATUSES.end();
    }

    void refuse(const char* reason) {
        const Callback<> failLater(*this, [this, reason] { fail(reason); });
        QMetaObject::invokeMethod(&listener_, failLater, Qt::QueuedConnection);
    }

    void ask(const QUrl& url) {
        url_ = url;
        reader_ = HttpAnswerReader();
        socket_ = std::make_unique<QSslSocket>();
        socket_->setReadBufferSize(READ_BUFFER_BYTES);
        QObject::connect(socket_.get(), &QSslSocket::readyRead, &listener_,
                         Callback<>(*this, &HttpExchange::receive));
        QObject::connect(socket_.get(), &QSslSocket::disconnected, &listener_,
                         Callback<>(*this, &HttpExchange::onClosed));
        QObject::connect(socket_.get(), &QSslSocket::errorOccurred, &listener_,
                         Callback<QAbstractSocket::SocketError>(*this, &HttpExchange::onSocketError));
        if (url.scheme() == "https") {
            QSslConfiguration tls = socket_->sslConfiguration();
            tls.setAllowedNextProtocols({QSslConfiguration::NextProtocolHttp1_1});
            socket_->setSslConfiguration(tls);
            QObject::connect(socket_.get(), &QSslSocket::encrypted, &listener_,
                             Callback<>(*this, &HttpExchange::sendHead));
            socket_->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(HTTPS_PORT)));
        } else {
            QObject::connect(socket_.get(), &QSslSocket::connected, &listener_,
                             Callback<>(*this, &HttpExchange::sendHead));
            socket_->connectToHost(url.host(), static_cast<quint16>(url.port(HTTP_PORT)));
        }
    }

    /// The request as it goes out. The answer may be packed, which is what Qt's network access asked for.
    void sendHead() {
        QByteArray target = url_.path(QUrl::FullyEncoded).toUtf8();
        if (target.isEmpty())
            target = "/";
        if (url_.hasQuery())
            target += '?' + url_.query(QUrl::FullyEncoded).toUtf8();
        QByteArray host = url_.host(QUrl::FullyEncoded).toUtf8();
        if (host.contains(':'))
            host = '[' + host + ']';
        if (url_.port() != -1)
            host += ':' + QByteArray::number(url_.port());
        const bool isPost = request_.method == HttpRequest::Method::Post;
        QByteArray head =
            (isPost ? "POST " : "GET ") + target + " HTTP/1.1\r\nHost: " + host +
            "\r\nUser-Agent: Mozilla/5.0\r\nAccept-Encoding: gzip, deflate\r\nConnection: close\r\n";
        if (isPost) {
            head += "Content-Type: " + request_.contentType +
                    "\r\nContent-Length: " + QByteArray::number(request_.body.size()) + "\r\n";
        }
        head += "\r\n";
        // In one piece and at once: a body held back behind its head waits for the server's delayed ACK.
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket_->write(isPost ? head + request_.body : head);
    }

    /// Closes the connection at once, whatever is on its way.
    void hangUp() {
        if (!socket_)
            return;
        QObject::disconnect(socket_.get(), nullptr, &listener_, nullptr);
        socket_->abort();
        // The socket may be in the middle of telling this exchange something.
        socket_.release()->deleteLater();
    }

    void redirect(const QUrl& target, int status) {
        if (++numRedirections_ > MAX_REDIRECTIONS)
            return fail("too many redirections");
        if (!isWebAddress(target) || !request_.allowsRedirectionTo(target))
            return fail("an unsafe redirection");
        if (status < FIRST_STATUS_THAT_REPEATS_A_POST)
            request_.method = HttpRequest::Method::Get;
        hangUp();
        body_.clear();
        numReceived_ = 0;
        ask(target);
    }

    void receive() {
        if (!isAwaited())
            return cancel();
        const HttpAnswerReader::BodySink sink = [this](QByteArrayView piece) { return take(piece); };
        while (socket_->bytesAvailable() > 0 && !reader_.isWhole()) {
            const QByteArray bytes = socket_->read(READ_PIECE_BYTES);
            const bool hadHead = reader_.hasHead();
            if (Result<> read = reader_.read(bytes, sink); !read)
                return fail(read.error().message);
            if (!hadHead && reader_.hasHead()) {
                if (const std::optional<qint64> length = reader_.length();
                    length && *length > request_.maxResponseBytes)
                    return fail("the answer is too large");
            }
        }
        if (reader_.hasHead())
            progress({numReceived_, reader_.length().value_or(-1)});
        if (reader_.isWhole())
            finish();
    }

    /// Keeps a piece of the body, which grows by doubling, but never past the cap, and never on the server's
    /// word of the length to come.
    Result<> take(QByteArrayView piece) {
        if (numReceived_ + piece.size() > request_.maxResponseBytes)
            return Error{"the answer is too large"};
        numReceived_ += piece.size();
        if (!request_.keepsBody)
            return {};
        if (body_.size() + piece.size() > body_.capacity())
            body_.reserve(std::min(request_.maxResponseBytes,
                                   std::max(body_.size() + piece.size(), 2 * body_.capacity())));
        body_.append(piece);
        return {};
    }

    void onSocketError(QAbstractSocket::SocketError error) {
        if (!isAwaited())
            return cancel();
        if (error == QAbstractSocket::RemoteHostClosedError)
            return onClosed();
        fail(socket_->errorString());
    }

    /// The server has hung up, which ends an answer that gives no length.
    void onClosed() {
        if (!isAwaited())
            return cancel();
        const QSslSocket* const closed = socket_.get();
        receive();
        // What was read may have ended the exchange, or redirected it onto a new connection.
        if (!isAwaited() || socket_.get() != closed || reader_.isWhole())
            return;
        if (Result<> whole = reader_.close(); !whole)
            return fail(whole.error().message);
        finish();
    }

    void finish() {
        const int status = reader_.status();
        if (isRedirection(status)) {
            if (const QByteArray location = reader_.field("location"); !location.isEmpty())
                return redirect(url_.resolved(QUrl::fromEncoded(location)), status);
        }
        hangUp();
        body_.squeeze();
        complete(HttpResponse{status, std::move(body_)});
    }

    void fail(const QString& reason) { complete(Error{traceableUrl(request_.url) + ": " + reason}); }

    void complete(const Result<HttpResponse>& outcome) {
        const HttpClient::Completion done = done_;
        cancel();
        done(outcome);
    }

    HttpClient& client_;
    HttpRequest request_;
    HttpClient::Completion done_;
    QObject listener_;
    QUrl url_;
    std::unique_ptr<QSslSocket> socket_;
    HttpAnswerReader reader_;
    QByteArray body_;
    qint64 numReceived_ = 0;
    int numRedirections_ = 0;
};

bool HttpCall::isPending() const {
    const auto exchange = exchange_.lock();
    return exchange && exchange->isAwaited();
}

void HttpCall::cancel() {
    if (const auto exchange = exchange_.lock())
        exchange->cancel();
}

HttpCall& HttpCall::onProgress(Callback<HttpProgress> callback) {
    if (const auto exchange = exchange_.lock())
        exchange->progress = std::move(callback);
    return *this;
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::current() {
    return runState<HttpClient>();
}

HttpCall HttpClient::send(const HttpRequest& request, Completion done) {
    dropOrphans();
    const auto exchange = exchanges_.emplace_back(make<HttpExchange>(*this, request, std::move(done)));
    exchange->start();
    if (!orphanSweep_) {
        orphanSweep_ = std::make_unique<QTimer>();
        orphanSweep_->setInterval(ORPHAN_SWEEP_INTERVAL);
        QObject::connect(orphanSweep_.get(), &QTimer::timeout, [this] { dropOrphans(); });
    }
    if (!orphanSweep_->isActive())
        orphanSweep_->start();
    return HttpCall(exchange);
}

// Dropping an exchange aborts its transfer.
void HttpClient::dropOrphans() {
    std::erase_if(exchanges_, [](const auto& each) { return !each->isAwaited(); });
    if (exchanges_.empty() && orphanSweep_)
        orphanSweep_->stop();
}

bool HttpClient::hasRequestsInFlight() const {
    return std::ranges::any_of(exchanges_, &HttpExchange::isAwaited);
}

}
