#include "platform/net/HttpClient.h"

#include "platform/core/Timer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace brimlux::inline platform {
namespace {

/// In real time, not the run's: an exchange whose owner has gone is dropped within this, even while its
/// server sends nothing that would wake it.
constexpr std::chrono::milliseconds ORPHAN_SWEEP_INTERVAL{50};

}

/// One request from its start to its answer. The client owns it for that long.
class HttpExchange final : public Object {
public:
    HttpExchange(HttpClient& client, HttpRequest request, HttpClient::Completion done)
        : client_(client), request_(std::move(request)), done_(std::move(done)) {}

    ~HttpExchange() override { dropReply(); }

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
    /// What Qt may hold of an answer that has not been handed over yet. Without a bound it takes in whatever
    /// the server sends, as fast as it comes, before the cap is ever checked.
    static constexpr qint64 READ_BUFFER_BYTES = qint64{1} << 20;
    static constexpr int FIRST_STATUS_THAT_REPEATS_A_POST = 307;
    static constexpr int FIRST_REFUSAL_STATUS = 400;

    static bool isWebAddress(const QUrl& url) {
        return url.isValid() && (url.scheme() == "http" || url.scheme() == "https");
    }

    void refuse(const char* reason) {
        const Callback<> failLater(*this, [this, reason] { fail(reason); });
        QMetaObject::invokeMethod(&listener_, failLater, Qt::QueuedConnection);
    }

    void ask(const QUrl& url) {
        QNetworkRequest head(url);
        // In Qt 6.4 the policy that asks before each redirection loses the answer at the second one.
        head.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // Qt's HTTP/2 grants the server more of its window as data arrives, not as the app reads it, so the
        // read buffer would not bound an answer: every request speaks HTTP/1.1.
        head.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        reply_ = open(head);
        QObject::connect(reply_, &QNetworkReply::readyRead, &listener_,
                         Callback<>(*this, &HttpExchange::receive));
        QObject::connect(reply_, &QNetworkReply::finished, &listener_,
                         Callback<>(*this, &HttpExchange::finish));
    }

    /// The one place where a request starts, whatever its method. Qt passes the read buffer's bound to its
    /// HTTP thread only once a request has started, and starts one that has a body at its next event, by
    /// which time the bound set here would have been lost. So the bound is set again by an event that follows
    /// that start at once, and reaches the HTTP thread before it can have read any of the answer.
    QNetworkReply* open(const QNetworkRequest& head) {
        QNetworkReply* reply = nullptr;
        if (request_.method == HttpRequest::Method::Get) {
            reply = client_.network().get(head);
        } else {
            QNetworkRequest typed(head);
            typed.setHeader(QNetworkRequest::ContentTypeHeader, request_.contentType);
            reply = client_.network().post(typed, request_.body);
        }
        reply->setReadBufferSize(READ_BUFFER_BYTES);
        QMetaObject::invokeMethod(
            reply, [reply] { reply->setReadBufferSize(READ_BUFFER_BYTES); }, Qt::QueuedConnection);
        return reply;
    }

    void dropReply() {
        if (!reply_)
            return;
        QObject::disconnect(reply_, nullptr, &listener_, nullptr);
        reply_->abort();
        // The reply may be in the middle of telling this exchange something.
        std::exchange(reply_, nullptr)->deleteLater();
    }

    void redirect(const QUrl& target, int status) {
        if (++numRedirections_ > MAX_REDIRECTIONS)
            return fail("too many redirections");
        if (!isWebAddress(target) || !request_.allowsRedirectionTo(target))
            return fail("an unsafe redirection");
        if (status < FIRST_STATUS_THAT_REPEATS_A_POST)
            request_.method = HttpRequest::Method::Get;
        dropReply();
        body_.clear();
        numReceived_ = 0;
        ask(target);
    }

    void receive() {
        if (!isAwaited())
            return cancel();
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        const qint64 total = length.isValid() ? length.toLongLong() : -1;
        const qint64 available = reply_->bytesAvailable();
        if (std::max(total, numReceived_ + available) > request_.maxResponseBytes)
            return fail("the answer is too large");
        numReceived_ += request_.keepsBody ? keep(available) : std::max<qint64>(reply_->skip(available), 0);
        progress({numReceived_, total});
    }

    /// Reads the bytes into the body, which grows by doubling, but never past the cap, and never on the
    /// server's word of the length to come.
    qint64 keep(qint64 count) {
        const qint64 start = body_.size();
        if (start + count > body_.capacity())
            body_.reserve(std::min(request_.maxResponseBytes, std::max(start + count, 2 * body_.capacity())));
        body_.resize(start + count);
        const qint64 read = std::max<qint64>(reply_->read(body_.data() + start, count), 0);
        body_.truncate(start + read);
        return read;
    }

    void finish() {
        if (reply_->bytesAvailable() > 0)
            receive();
        if (!isAwaited())
            return cancel();
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const auto error = reply_->error();
        // Qt calls a refusal an error too, with a code above those of a broken transfer.
        const bool isRefusal = status >= FIRST_REFUSAL_STATUS && error >= QNetworkReply::ContentAccessDenied;
        if (error != QNetworkReply::NoError && !isRefusal)
            return fail(QVariant::fromValue(error).toString());
        if (const QUrl location = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            !location.isEmpty())
            return redirect(reply_->url().resolved(location), status);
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
    QNetworkReply* reply_ = nullptr;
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

// Made at the first request: it loads the TLS library, which a run without requests can do without.
QNetworkAccessManager& HttpClient::network() {
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();
    return *network_;
}

}
