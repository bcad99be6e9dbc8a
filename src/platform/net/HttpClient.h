#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Result.h"
#include "platform/net/HttpRequest.h"

class QTimer;

namespace brimlux::inline platform {

struct HttpResponse {
    int status = 0;
    QByteArray body;

    [[nodiscard]] bool isSuccess() const { return status >= 200 && status < 300; }
};

/// How much of an answer has arrived.
struct HttpProgress {
    qint64 bytesLoaded = 0;
    /// -1 while unknown.
    qint64 bytesTotal = -1;
};

class HttpExchange;

/// A handle on a request, which goes on without the handle.
class HttpCall {
public:
    HttpCall() = default;
    explicit HttpCall(WeakRef<HttpExchange> exchange) : exchange_(std::move(exchange)) {}

    [[nodiscard]] bool isPending() const;
    /// The callback never runs.
    void cancel();

    template <std::derived_from<Object> Owner, class Handler>
    HttpCall& onProgress(Owner& owner, Handler handler) {
        return onProgress({owner, std::move(handler)});
    }

private:
    HttpCall& onProgress(Callback<HttpProgress> callback);

    WeakRef<HttpExchange> exchange_;
};

/// Sends the run's HTTP and HTTPS requests without blocking. Answers arrive through Qt's event loop.
class HttpClient {
public:
    /// An answer of any status is a value. An error means that none came, and never quotes the query.
    using Completion = Callback<const Result<HttpResponse>&>;

    HttpClient();
    ~HttpClient();

    [[nodiscard]] static HttpClient& current();

    /// `done` runs once and later, never within this call. A request whose owner has gone is dropped, and its
    /// transfer aborted.
    HttpCall send(const HttpRequest& request, Completion done);

    /// Whether some owner still waits for an answer. Whoever steps the clock runs Qt's events until none
    /// does.
    [[nodiscard]] bool hasRequestsInFlight() const;

private:
    friend class HttpExchange;

    void dropOrphans();

    std::vector<Ref<HttpExchange>> exchanges_;
    std::unique_ptr<QTimer> orphanSweep_;
};

}
