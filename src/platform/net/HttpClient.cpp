#include "platform/net/HttpClient.h"

#include "platform/core/Timer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace brimlux::inline platform {

/// One request from its start to its answer. The client owns it for that long.
class HttpExchange final : public Object {
public:
    HttpExchange(HttpClient& client, HttpClient::Completion done) : client_(client), done_(std::move(done)) {}

    ~HttpExchange() override {
        if (!reply_)
            return;
        QObject::disconnect(reply_, nullptr, &listener_, nullptr);
        reply_->abort();
        // The reply may be in the middle of telling this exchange something.
        reply_->deleteLater();
    }

    void start(const HttpRequest& request) {
        address_ = traceableUrl(request.url);
        maxBytes_ = request.maxResponseBytes;
        const QString scheme = request.url.scheme();
        if (!request.url.isValid() || (scheme != "http" && scheme != "https"))
            return refuse("not a web address");
        if (request.carriesSecret && !isFitForSecrets(request.url))
            return refuse("not fit for a secret");
        if (request.timeout)
            after(*request.timeout, *this, [this] { fail("timed out"); });

        QNetworkRequest head(request.url);
        if (request.carriesSecret)
            head.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                              QNetworkRequest::SameOriginRedirectPolicy);
        if (request.method == HttpRequest::Method::Get) {
            reply_ = client_.network().get(head);
        } else {
            head.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
            reply_ = client_.network().post(head, request.body);
        }
        QObject::connect(reply_, &QNetworkReply::readyRead, &listener_,
                         Callback<>(*this, &HttpExchange::receive));
        QObject::connect(reply_, &QNetworkReply::finished, &listener_,
                         Callback<>(*this, &HttpExchange::finish));
    }

    [[nodiscard]] bool isAwaited() const { return static_cast<bool>(done_); }

    void cancel() {
        done_ = {};
        std::erase(client_.exchanges_, refTo(*this));
    }

    Callback<HttpProgress> progress;

private:
    static constexpr int FIRST_REFUSAL_STATUS = 400;

    void refuse(const char* reason) {
        const Callback<> failLater(*this, [this, reason] { fail(reason); });
        QMetaObject::invokeMethod(&listener_, failLater, Qt::QueuedConnection);
    }

    void receive() {
        if (!isAwaited())
            return cancel();
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        const qint64 total = length.isValid() ? length.toLongLong() : -1;
        if (std::max(total, body_.size() + reply_->bytesAvailable()) > maxBytes_)
            return fail("the answer is too large");
        body_ += reply_->readAll();
        progress({body_.size(), total});
    }

    void finish() {
        if (reply_->bytesAvailable() > 0)
            receive();
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const auto error = reply_->error();
        // Qt calls a refusal an error too, with a code above those of a broken transfer.
        const bool isRefusal = status >= FIRST_REFUSAL_STATUS && error >= QNetworkReply::ContentAccessDenied;
        if (error != QNetworkReply::NoError && !isRefusal)
            return fail(QVariant::fromValue(error).toString());
        complete(HttpResponse{status, std::move(body_)});
    }

    void fail(const QString& reason) { complete(Error{address_ + ": " + reason}); }

    void complete(const Result<HttpResponse>& outcome) {
        const HttpClient::Completion done = done_;
        cancel();
        done(outcome);
    }

    HttpClient& client_;
    HttpClient::Completion done_;
    QObject listener_;
    QNetworkReply* reply_ = nullptr;
    QString address_;
    qint64 maxBytes_ = 0;
    QByteArray body_;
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
    std::erase_if(exchanges_, [](const auto& each) { return !each->isAwaited(); });
    const auto exchange = exchanges_.emplace_back(make<HttpExchange>(*this, std::move(done)));
    exchange->start(request);
    return HttpCall(exchange);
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
