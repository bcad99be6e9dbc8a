#include "platform/net/HttpClient.h"

#include "platform/core/Runtime.h"
#include "platform/net/HttpAnalyticsClient.h"
#include "support/LoopbackServer.h"

#include <QSslConfiguration>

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

class HttpClientTest : public testing::Test {
protected:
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

}
}
