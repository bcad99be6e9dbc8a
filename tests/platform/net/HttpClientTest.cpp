#include "platform/net/HttpClient.h"

#include "platform/core/Runtime.h"
#include "platform/net/HttpAnalyticsClient.h"
#include "support/HeapPeak.h"
#include "support/LoopbackServer.h"

#include <QSslConfiguration>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <span>
#include <thread>

namespace brimlux::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Makes a server's certificate the one authority that clients believe, while it exists.
class Trust {
public:
    explicit Trust(const QSslConfiguration& server) {
        QSslConfiguration trusting = before_;
        trusting.setCaCertificates({server.localCertificate()});
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~Trust() { QSslConfiguration::setDefaultConfiguration(before_); }

private:
    QSslConfiguration before_ = QSslConfiguration::defaultConfiguration();
};

LoopbackServer::Response redirectionTo(const QString& address) {
    return {.status = 302, .headers = "Location: " + address.toUtf8() + "\r\n"};
}

/// A server that answers one request with a body as long as it is told, sent from a thread of its own as
/// fast as the connection takes it, from a buffer that it reuses: the heap holds nothing of it.
class FloodServer {
public:
    FloodServer(qint64 numBytes, bool saysLength) : listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* named = reinterpret_cast<sockaddr*>(&address);
        const bool isListening = ::bind(listener_, named, size) == 0 && ::listen(listener_, 1) == 0 &&
                                 ::getsockname(listener_, named, &size) == 0;
        EXPECT_TRUE(isListening);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this, numBytes, saysLength] { answer(numBytes, saysLength); });
    }
    FloodServer(const FloodServer&) = delete;
    FloodServer& operator=(const FloodServer&) = delete;
    ~FloodServer() {
        ::shutdown(listener_, SHUT_RDWR);
        awaitEnd();
        ::close(listener_);
    }

    [[nodiscard]] QString url() const { return QString("http://127.0.0.1:%1/").arg(port_); }

    /// Once the answer is over, what of it went out.
    qint64 awaitEnd() {
        if (thread_.joinable())
            thread_.join();
        return numSent_;
    }

private:
    /// Up to the end of its body, so that the answer does not overtake it.
    static void readRequest(int connection, std::span<char> buffer) {
        QByteArray request;
        qsizetype headEnd = -1;
        qint64 bodyLength = 0;
        while (headEnd < 0 || request.size() < headEnd + 4 + bodyLength) {
            const ssize_t count = ::recv(connection, buffer.data(), buffer.size(), 0);
            if (count <= 0)
                return;
            request.append(buffer.data(), count);
            if (headEnd < 0 && (headEnd = request.indexOf("\r\n\r\n")) >= 0) {
                const QByteArray head = request.first(headEnd).toLower();
                const qsizetype field = head.indexOf("content-length:");
                if (field >= 0)
                    bodyLength = head.mid(field + 15).split('\r').front().trimmed().toLongLong();
            }
        }
    }

    void answer(qint64 numBytes, bool saysLength) {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0)
            return;
        std::array<char, 1 << 16> buffer{};
        readRequest(connection, buffer);
        const QByteArray head =
            "HTTP/1.1 200 OK\r\nConnection: close\r\n" +
            (saysLength ? "Content-Length: " + QByteArray::number(numBytes) + "\r\n" : "") + "\r\n";
        bool isOpen = ::send(connection, head.constData(), head.size(), MSG_NOSIGNAL) == head.size();
        buffer.fill('x');
        while (isOpen && numSent_ < numBytes) {
            const auto count = static_cast<std::size_t>(std::min<qint64>(numBytes - numSent_, buffer.size()));
            const ssize_t written = ::send(connection, buffer.data(), count, MSG_NOSIGNAL);
            isOpen = written > 0;
            numSent_ += std::max<ssize_t>(written, 0);
        }
        ::close(connection);
    }

    int listener_;
    int port_ = 0;
    qint64 numSent_ = 0;
    std::thread thread_;
};

class HttpClientTest : public testing::Test {
protected:
    /// Makes what the first request makes once, so that a measure of the heap shows what an answer takes.
    void warmUp() { EXPECT_EQ(fetch(HttpRequest::get(server.url("/")))->status, 404); }

    HttpCall send(const HttpRequest& request) {
        const auto keep = [this](const Result<HttpResponse>& outcome) { outcomes.push_back(outcome); };
        return HttpClient::current().send(request, {*owner, keep});
    }

    Result<HttpResponse> fetch(const HttpRequest& request) {
        outcomes.clear();
        send(request);
        EXPECT_TRUE(outcomes.empty());
        awaitAnswers();
        EXPECT_EQ(outcomes.size(), 1U);
        return outcomes.at(0);
    }

    Runtime runtime;
    LoopbackServer server;
    Ref<Object> owner = make<Object>();
    std::vector<Result<HttpResponse>> outcomes;
};

TEST_F(HttpClientTest, FieldsArriveUnchangedInAQueryAndInAForm) {
    const QString awkward = "a&b=c+d %41 #é";
    server.serve("/echo",
                 [](const auto& request) { return LoopbackServer::Response{request.field("q").toUtf8()}; });

    EXPECT_EQ(fetch(HttpRequest::get(server.url("/echo?first=1"), {{"q", awkward}}))->body, awkward.toUtf8());
    EXPECT_EQ(fetch(HttpRequest::post(server.url("/echo"), {{"q", awkward}}))->body, awkward.toUtf8());
    EXPECT_EQ(server.requests()[0].field("first"), "1");
    EXPECT_FALSE(server.requests()[0].target.contains('+'));
    EXPECT_EQ(server.requests()[1].method, "POST");
}

TEST_F(HttpClientTest, AMultipartBodyHoldsItsFieldsAndTheFile) {
    const QByteArray bytes("\xFF\0\r\n--", 6);
    ASSERT_TRUE(fetch(HttpRequest::postMultipart(server.url("/"), {{"message", "hi"}},
                                                 {"source", "a\"\r\n.jpg", "image/jpeg", bytes})));

    const auto& request = server.requests().at(0);
    const QByteArray rule = "--" + request.headers["content-type"].split('=').last();
    EXPECT_EQ(request.body,
              rule + "\r\nContent-Disposition: form-data; name=\"message\"\r\n\r\nhi\r\n" + rule +
                  "\r\nContent-Disposition: form-data; name=\"source\"; filename=\"a%22%0D%0A.jpg\"" +
                  "\r\nContent-Type: image/jpeg\r\n\r\n" + bytes + "\r\n" + rule + "--\r\n");
}

TEST_F(HttpClientTest, ARefusalIsAnAnswerWithItsBody) {
    for (const int status : {400, 401, 404, 500}) {
        server.serve("/", {"why", status});
        const auto response = fetch(HttpRequest::get(server.url("/")));
        ASSERT_TRUE(response) << status;
        EXPECT_EQ(response->status, status);
        EXPECT_EQ(response->body, "why");
        EXPECT_FALSE(response->isSuccess());
    }
}

TEST_F(HttpClientTest, ABrokenOversizedOrLocalTransferIsAnErrorThatKeepsTheQuerySecret) {
    server.serve("/cut", {.body = "0123456789", .missingBytes = 4});
    server.serve("/large", {QByteArray(101, 'x')});
    server.serve("/local", redirectionTo("file:///etc/passwd"));
    server.serve("/circle", redirectionTo("/circle"));
    const QString nobodyListens = LoopbackServer().url("/");

    for (const QString& url :
         {server.url("/cut"), server.url("/large"), server.url("/local"), server.url("/circle"),
          nobodyListens, QString("file:///etc/passwd"), QString("data:,x"), QString()}) {
        HttpRequest request = HttpRequest::get(url, {{"token", "secret"}});
        request.maxResponseBytes = 100;
        const auto response = fetch(request);
        ASSERT_FALSE(response) << url.toStdString();
        EXPECT_THAT(response.error().message.toStdString(), Not(HasSubstr("secret")));
    }
}

TEST_F(HttpClientTest, OnlyAServerWithATrustedCertificateForItsAddressGetsASecret) {
    const auto numSecretsSentTo = [this](const QSslConfiguration& identity) {
        const LoopbackServer host(identity);
        HttpRequest upload = HttpRequest::post(host.url("/"), {{"password", "secret"}});
        upload.carriesSecret = true;
        for (const auto& request : {upload, HttpRequest::get(host.url("/"), {{"access_token", "secret"}})}) {
            const bool isAnswered = static_cast<bool>(fetch(request));
            EXPECT_EQ(isAnswered, !host.requests().empty());
        }
        return host.requests().size();
    };
    const QSslConfiguration genuine = selfSignedFor("127.0.0.1");
    const QSslConfiguration somebodyElses = selfSignedFor("192.0.2.1");

    EXPECT_EQ(numSecretsSentTo(genuine), 0U);
    const Trust inSomebodyElse(somebodyElses);
    EXPECT_EQ(numSecretsSentTo(somebodyElses), 0U);
    const Trust inTheServer(genuine);
    EXPECT_EQ(numSecretsSentTo(genuine), 2U);
}

TEST_F(HttpClientTest, ADownloadFollowsARedirectionUnlessItPassesItsTokenOnOrLeavesTls) {
    const FormFields token{{"access_token", "a+b"}};
    LoopbackServer mirror;
    server.serve("/leaky", redirectionTo(mirror.url("/picture?from=a%2bb")));
    EXPECT_FALSE(fetch(HttpRequest::get(server.url("/leaky"), token)));
    // The same server, by an address that is not known to be this machine's.
    EXPECT_FALSE(fetch(HttpRequest::get(mirror.url("/picture").replace("127.0.0.1", "0.0.0.0"), token)));

    const QSslConfiguration identity = selfSignedFor("127.0.0.1");
    const Trust trust(identity);
    LoopbackServer encrypted(identity);
    encrypted.serve("/", redirectionTo(mirror.url("/picture")));
    EXPECT_FALSE(fetch(HttpRequest::get(encrypted.url("/"))));
    EXPECT_EQ(encrypted.requests().size(), 1U);
    EXPECT_THAT(mirror.requests(), IsEmpty());

    mirror.serve("/picture", {"pixels"});
    server.serve("/moved", redirectionTo("/thumbnail?access_token=a%2Bb"));
    server.serve("/thumbnail", redirectionTo(mirror.url("/picture")));
    const auto response = fetch(HttpRequest::get(server.url("/moved"), token));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->body, "pixels");
    EXPECT_EQ(mirror.requests().back().target, "/picture");
    EXPECT_FALSE(mirror.requests().back().headers.contains("referer"));
}

TEST_F(HttpClientTest, TimesOutOnTheClock) {
    server.serve("/", {.isHeld = true});
    const HttpCall call = send({.url = server.url("/"), .timeout = 5s});
    server.awaitRequests(1);

    runtime.clock().advance(4999ms);
    EXPECT_TRUE(call.isPending());
    runtime.clock().advance(1ms);
    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_FALSE(outcomes[0]);
    EXPECT_FALSE(HttpClient::current().hasRequestsInFlight());
}

TEST_F(HttpClientTest, ACancelledOrOrphanedRequestIsNeverAnswered) {
    server.serve("/held", {.isHeld = true});
    HttpCall cancelled = send(HttpRequest::get(server.url("/held")));
    server.awaitRequests(1);
    cancelled.cancel();
    send(HttpRequest::get(server.url("/held")));
    server.awaitRequests(2);
    owner = make<Object>();
    EXPECT_FALSE(HttpClient::current().hasRequestsInFlight());

    server.releaseHeld();
    EXPECT_EQ(fetch(HttpRequest::get(server.url("/other")))->status, 404);
}

TEST_F(HttpClientTest, AnalyticsReportsOnlyWithATrackingId) {
    HttpAnalyticsClient unset(server.url("/collect"), "");
    unset.trackPageView("/edits");
    EXPECT_FALSE(HttpClient::current().hasRequestsInFlight());

    HttpAnalyticsClient client(server.url("/collect"), "site-1");
    client.trackPageView("/edits-Tilt & Shift");
    awaitAnswers();
    client.trackEvent("Save", "tag: iPad", "iPad");
    awaitAnswers();

    ASSERT_EQ(server.requests().size(), 2U);
    EXPECT_EQ(server.requests()[0].body, "id=site-1&type=pageview&path=%2Fedits-Tilt%20%26%20Shift");
    EXPECT_EQ(server.requests()[1].body,
              "id=site-1&type=event&category=Save&action=tag%3A%20iPad&label=iPad");
}

/// What Qt's own buffers take of an answer at most, however long it is: 2 to 8 MiB were measured, the most
/// for a post.
constexpr qint64 QT_BUFFER_BYTES = qint64{16} << 20;

// The app's thread is busy for a while, as it is when it decodes a picture, while the server sends on.
TEST_F(HttpClientTest, AnAnswerTakesNoMoreThanItsCapHoweverFastTheServerSends) {
    constexpr qint64 CAP = qint64{8} << 20;
    warmUp();
    for (const bool saysLength : {false, true}) {
        FloodServer flood(qint64{256} << 20, saysLength);
        HttpRequest request = HttpRequest::get(flood.url());
        request.maxResponseBytes = CAP;
        const HeapPeak peak;
        outcomes.clear();
        send(request);
        std::this_thread::sleep_for(500ms);
        awaitAnswers();
        ASSERT_EQ(outcomes.size(), 1U);
        EXPECT_FALSE(outcomes[0]);
        // The sanitizer's allocator copies a body as it grows, so the old one is held beside the new a
        // moment.
        ASSERT_TRUE(peak.bytes());
        EXPECT_LT(*peak.bytes(), (saysLength ? 0 : 2 * CAP) + QT_BUFFER_BYTES)
            << "the heap grew by " << (*peak.bytes() >> 20) << " MiB";
    }
}

TEST_F(HttpClientTest, AnAnswerWhoseBodyIsNotNeededIsReadIntoNothing) {
    constexpr qint64 LENGTH = qint64{48} << 20;
    warmUp();
    FloodServer plain(LENGTH, true);
    HttpRequest request = HttpRequest::get(plain.url());
    request.keepsBody = false;
    const HeapPeak peak;
    const auto response = fetch(request);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_TRUE(response->body.isEmpty());
    EXPECT_EQ(plain.awaitEnd(), LENGTH);
    ASSERT_TRUE(peak.bytes());
    EXPECT_LT(*peak.bytes(), QT_BUFFER_BYTES) << "the heap grew by " << (*peak.bytes() >> 20) << " MiB";

    FloodServer collector(LENGTH, true);
    HttpAnalyticsClient client(collector.url(), "site-1");
    const HeapPeak reportPeak;
    client.trackPageView("/edits");
    std::this_thread::sleep_for(500ms);
    awaitAnswers();
    EXPECT_EQ(collector.awaitEnd(), LENGTH);
    EXPECT_LT(*reportPeak.bytes(), QT_BUFFER_BYTES)
        << "the heap grew by " << (*reportPeak.bytes() >> 20) << " MiB";
}

}
}
