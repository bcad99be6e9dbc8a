/*
 * Runs the current HttpClient against local servers and checks answers, errors, secrets, timeouts,
 * cancelling and memory use. The fixture's send stores each outcome in a shared list, and fetch
 * wraps it to wait for exactly one. LoopbackServer gives prepared answers and records the requests
 * it gets, while FloodServer sends far more than a client should take, or nothing at all, with
 * HeapPeak measuring the cost. Timeouts follow the runtime's clock, which the tests advance by
 * hand.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/Runtime.h"
#include "platform/net/HttpAnalyticsClient.h"
#include "support/FloodServer.h"
#include "support/HeapPeak.h"
#include "support/LoopbackServer.h"

#include <QSslConfiguration>

#include <zlib.h>

namespace brimlux::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Makes a server's certificate the one authority that clients believe, while it exists.
class Trust {
public:
    // Replaces the whole list of authorities, so the system's own no longer count. The earlier
    // configuration is saved before this body runs and put back at the end, so nested objects must
    // go in reverse order, as local variables do.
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
    /// Makes what the first request makes once, so that a measure of the heap shows what an answer takes.
    void warmUp() { EXPECT_EQ(fetch(HttpRequest::get(server.url("/")))->status, 404); }

    // The outcome is tied to whatever owner refers to at this moment; replacing owner later drops
    // the request without an outcome.
    HttpCall send(const HttpRequest& request) {
        const auto keep = [this](const Result<HttpResponse>& outcome) { outcomes.push_back(outcome); };
        return HttpClient::current().send(request, {*owner, keep});
    }

    // Forgets earlier outcomes first. The returned HttpCall is discarded, so dropping it must not
    // cancel the request, and nothing may be delivered before send returns. If no outcome came,
    // at(0) throws rather than reading past the end.
    Result<HttpResponse> fetch(const HttpRequest& request) {
        outcomes.clear();
        send(request);
        EXPECT_TRUE(outcomes.empty());
        awaitAnswers();
        EXPECT_EQ(outcomes.size(), 1U);
        return outcomes.at(0);
    }

    // Declared first, so it exists before the server and the owner and is destroyed after them.
    Runtime runtime;
    LoopbackServer server;
    Ref<Object> owner = make<Object>();
    std::vector<Result<HttpResponse>> outcomes;
};

TEST_F(HttpClientTest, FieldsArriveUnchangedInAQueryAndInAForm) {
    // Each of these characters could be mistaken for syntax: "%41" would turn into "A" if it were
    // decoded once too often, and a bare "+" could be read as a space.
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
    // The length is given because the bytes hold a zero. They also hold a line end and two dashes,
    // which is how a boundary starts.
    const QByteArray bytes("\xFF\0\r\n--", 6);
    ASSERT_TRUE(fetch(HttpRequest::postMultipart(server.url("/"), {{"message", "hi"}},
                                                 {"source", "a\"\r\n.jpg", "image/jpeg", bytes})));

    const auto& request = server.requests().at(0);
    // The boundary is chosen by the client, so it is taken from the header it sent. The quote and
    // line break in the file name must arrive escaped, or they would end the header early.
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
    // One byte more than the cap of 100 set below.
    server.serve("/large", {QByteArray(101, 'x')});
    server.serve("/local", redirectionTo("file:///etc/passwd"));
    server.serve("/circle", redirectionTo("/circle"));
    // The temporary server is gone at the end of this statement, which leaves a URL whose port
    // nobody listens on.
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
            // A request counts as answered just when the server has seen one, so a refused
            // handshake must not let any request through.
            const bool isAnswered = static_cast<bool>(fetch(request));
            EXPECT_EQ(isAnswered, !host.requests().empty());
        }
        return host.requests().size();
    };
    const QSslConfiguration genuine = selfSignedFor("127.0.0.1");
    const QSslConfiguration somebodyElses = selfSignedFor("192.0.2.1");

    // The same genuine certificate is tried first without trust and last with it. In between, the
    // server shows a trusted certificate issued for a different address, which must not be enough.
    EXPECT_EQ(numSecretsSentTo(genuine), 0U);
    const Trust inSomebodyElse(somebodyElses);
    EXPECT_EQ(numSecretsSentTo(somebodyElses), 0U);
    const Trust inTheServer(genuine);
    EXPECT_EQ(numSecretsSentTo(genuine), 2U);
}

TEST_F(HttpClientTest, ADownloadFollowsARedirectionUnlessItPassesItsTokenOnOrLeavesTls) {
    const FormFields token{{"access_token", "a+b"}};
    LoopbackServer mirror;
    // The token "a+b" comes back under another field name and with lower-case hex digits, so it
    // has to be recognised by its decoded value.
    server.serve("/leaky", redirectionTo(mirror.url("/picture?from=a%2bb")));
    EXPECT_FALSE(fetch(HttpRequest::get(server.url("/leaky"), token)));
    // The same server, by an address that is not known to be this machine's.
    EXPECT_FALSE(fetch(HttpRequest::get(mirror.url("/picture").replace("127.0.0.1", "0.0.0.0"), token)));

    const QSslConfiguration identity = selfSignedFor("127.0.0.1");
    const Trust trust(identity);
    LoopbackServer encrypted(identity);
    // Going from TLS to plain HTTP is refused even without a token. The encrypted server sees its
    // one request, and the mirror has still seen none from any of the three attempts.
    encrypted.serve("/", redirectionTo(mirror.url("/picture")));
    EXPECT_FALSE(fetch(HttpRequest::get(encrypted.url("/"))));
    EXPECT_EQ(encrypted.requests().size(), 1U);
    EXPECT_THAT(mirror.requests(), IsEmpty());

    mirror.serve("/picture", {"pixels"});
    // The first step stays on the same server and may repeat the token. The second goes to the
    // mirror without it, which is allowed, but a Referer header would give the token away through
    // the previous address.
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
    // The request must have reached the server before the clock moves, so that the timeout ends an
    // exchange under way. The outcome then arrives within the advance itself, at 5000 ms and not
    // at 4999.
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
    // Replacing the owner destroys the old one and with it the second request.
    owner = make<Object>();
    EXPECT_FALSE(HttpClient::current().hasRequestsInFlight());

    server.releaseHeld();
    // The held answers are now free to arrive. Had either been delivered, fetch would count more
    // than one outcome.
    EXPECT_EQ(fetch(HttpRequest::get(server.url("/other")))->status, 404);
}

TEST_F(HttpClientTest, AnalyticsReportsOnlyWithATrackingId) {
    HttpAnalyticsClient unset(server.url("/collect"), "");
    unset.trackPageView("/edits");
    EXPECT_FALSE(HttpClient::current().hasRequestsInFlight());

    HttpAnalyticsClient client(server.url("/collect"), "site-1");
    client.trackPageView("/edits-Tilt & Shift");
    // Waiting between the two reports fixes the order in which the server records them.
    awaitAnswers();
    client.trackEvent("Save", "tag: iPad", "iPad");
    awaitAnswers();

    ASSERT_EQ(server.requests().size(), 2U);
    EXPECT_EQ(server.requests()[0].body, "id=site-1&type=pageview&path=%2Fedits-Tilt%20%26%20Shift");
    EXPECT_EQ(server.requests()[1].body,
              "id=site-1&type=event&category=Save&action=tag%3A%20iPad&label=iPad");
}

/// What the client's buffers take of an answer at most, however long it is, with room to spare: its socket
/// holds 1 MiB, and what it reads goes through in pieces of 64 KiB.
constexpr qint64 BUFFER_BYTES = qint64{16} << 20;
/// More than the client's buffers and the kernel's, which grow to 36 MiB on loopback, take together.
constexpr qint64 FLOOD_BYTES = qint64{256} << 20;

HttpRequest requestOf(HttpRequest::Method method, const QString& url) {
    return method == HttpRequest::Method::Get ? HttpRequest::get(url) : HttpRequest::post(url, {{"q", "1"}});
}

QByteArray gzipped(qint64 numZeros) {
    const QByteArray zeros(qsizetype{1} << 20, '\0');
    QByteArray packed(qsizetype{1} << 20, '\0');
    QByteArray compressed;
    z_stream stream{};
    constexpr int GZIP_WINDOW_BITS = 15 + 16;
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY);
    // Feeds the zeros in blocks of 1 MiB, so neither the input nor its output buffer grows with
    // numZeros. 1 GiB takes 1024 passes, the last with Z_FINISH, after which the loop breaks. With
    // 0, one pass writes an empty gzip stream.
    for (qint64 left = numZeros; left >= 0; left -= zeros.size()) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        stream.avail_in = static_cast<uInt>(std::min<qint64>(left, zeros.size()));
        do {
            stream.next_out = reinterpret_cast<Bytef*>(packed.data());
            stream.avail_out = static_cast<uInt>(packed.size());
            deflate(&stream, left <= zeros.size() ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(packed.constData(), packed.size() - stream.avail_out);
        } while (stream.avail_out == 0);
        if (left <= zeros.size())
            break;
    }
    deflateEnd(&stream);
    return compressed;
}

// The app's thread is held, as it is when it decodes a picture, until the server has sent everything or the
// client has stopped taking it: only a bound on what the client reads stops the server.
TEST_F(HttpClientTest, AnAnswerTakesNoMoreThanItsCapHoweverFastTheServerSends) {
    using enum FloodServer::Answer;
    constexpr qint64 CAP = qint64{8} << 20;
    warmUp();
    for (const auto method : {HttpRequest::Method::Get, HttpRequest::Method::Post}) {
        for (const auto answer : {SaysLength, Unsized, Chunked}) {
            const auto trial = testing::Message() << "method " << static_cast<int>(method) << ", answer "
                                                  << static_cast<int>(answer);
            FloodServer flood(FLOOD_BYTES, answer);
            HttpRequest request = requestOf(method, flood.url());
            request.maxResponseBytes = CAP;
            // Made after the server and the request, so that the measure starts just before
            // sending.
            const HeapPeak peak;
            outcomes.clear();
            send(request);
            processEventsUntil([&] { return flood.isAsked(); });
            // A client that is told the length may refuse the answer before it has read much.
            const bool hasStopped = flood.awaitStallOrEnd() || flood.numSent() < CAP;
            EXPECT_TRUE(hasStopped) << trial << ": the client took all " << flood.numSent();
            awaitAnswers();
            ASSERT_EQ(outcomes.size(), 1U) << trial;
            EXPECT_FALSE(outcomes[0]) << trial;
            // The sanitizer's allocator copies a body as it grows, so the old one is held beside the new a
            // moment.
            ASSERT_TRUE(peak.bytes());
            // When the length is stated, the answer can be refused before any body is kept, which
            // leaves just the buffers, 16 MiB. Otherwise the bound is 2 * 8 + 16 = 32 MiB, far
            // below the 256 MiB on offer.
            EXPECT_LT(*peak.bytes(), (answer == SaysLength ? 0 : 2 * CAP) + BUFFER_BYTES)
                << trial << ": the heap grew by " << (*peak.bytes() >> 20) << " MiB";
        }
    }
}

TEST_F(HttpClientTest, AHeadOrChunkLineLongerThanAnyServerNeedsIsRefusedAndHungUpOn) {
    using enum FloodServer::Answer;
    warmUp();
    for (const auto method : {HttpRequest::Method::Get, HttpRequest::Method::Post}) {
        for (const auto answer : {EndlessHead, EndlessChunkSize}) {
            const auto trial = testing::Message() << "method " << static_cast<int>(method) << ", answer "
                                                  << static_cast<int>(answer);
            FloodServer flood(FLOOD_BYTES, answer);
            const HeapPeak peak;
            outcomes.clear();
            send(requestOf(method, flood.url()));
            awaitAnswers();
            ASSERT_EQ(outcomes.size(), 1U) << trial;
            ASSERT_FALSE(outcomes[0]) << trial;
            EXPECT_THAT(outcomes[0].error().message.toStdString(), HasSubstr("too long")) << trial;
            // The server must have been cut off before it sent everything, so refusing the answer
            // is not enough: the connection has to end too.
            EXPECT_LT(flood.awaitEnd(), FLOOD_BYTES) << trial << ": the client took it all";
            ASSERT_TRUE(peak.bytes());
            EXPECT_LT(*peak.bytes(), BUFFER_BYTES) << trial << ": the heap grew by " << (*peak.bytes() >> 20);
        }
    }
}

TEST_F(HttpClientTest, AnAnswerWhoseBodyIsNotNeededIsReadIntoNothing) {
    // Three times the bound on the buffers, so a body that was kept after all would show in the
    // heap.
    constexpr qint64 LENGTH = qint64{48} << 20;
    warmUp();
    FloodServer plain(LENGTH, FloodServer::Answer::SaysLength);
    HttpRequest request = HttpRequest::get(plain.url());
    request.keepsBody = false;
    const HeapPeak peak;
    const auto response = fetch(request);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_TRUE(response->body.isEmpty());
    // The body is thrown away but still read to its end, not cut short.
    EXPECT_EQ(plain.awaitEnd(), LENGTH);
    ASSERT_TRUE(peak.bytes());
    EXPECT_LT(*peak.bytes(), BUFFER_BYTES) << "the heap grew by " << (*peak.bytes() >> 20) << " MiB";

    FloodServer collector(FLOOD_BYTES, FloodServer::Answer::Chunked);
    HttpAnalyticsClient client(collector.url(), "site-1");
    const HeapPeak reportPeak;
    client.trackPageView("/edits");
    processEventsUntil([&] { return collector.isAsked(); });
    // No events run during this wait, so the client must stop taking bytes by itself, even though
    // it keeps none of them.
    EXPECT_TRUE(collector.awaitStallOrEnd());
    awaitAnswers();
    EXPECT_LT(*reportPeak.bytes(), BUFFER_BYTES)
        << "the heap grew by " << (*reportPeak.bytes() >> 20) << " MiB";
}

TEST_F(HttpClientTest, ACompressedAnswerCountsWhatItUnpacksTo) {
    constexpr qint64 CAP = qint64{8} << 20;
    warmUp();
    // Deflate shrinks zeros by about a thousand times, so 1 GiB travels as roughly 1 MiB, well
    // under the 8 MiB cap. Only counting the unpacked bytes can refuse it, while the 4 MiB answer
    // must come through whole.
    server.serve("/bomb", {gzipped(qint64{1} << 30), 200, "Content-Encoding: gzip\r\n"});
    server.serve("/small", {gzipped(CAP / 2), 200, "Content-Encoding: gzip\r\n"});
    for (const auto method : {HttpRequest::Method::Get, HttpRequest::Method::Post}) {
        HttpRequest bomb = requestOf(method, server.url("/bomb"));
        bomb.maxResponseBytes = CAP;
        const HeapPeak peak;
        EXPECT_FALSE(fetch(bomb));
        ASSERT_TRUE(peak.bytes());
        EXPECT_LT(*peak.bytes(), 2 * CAP + BUFFER_BYTES) << "the heap grew by " << (*peak.bytes() >> 20);

        HttpRequest small = requestOf(method, server.url("/small"));
        small.maxResponseBytes = CAP;
        const auto response = fetch(small);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->body, QByteArray(CAP / 2, '\0'));
    }
}

// A server that says nothing wakes no exchange: only the client can end it.
TEST_F(HttpClientTest, ASilentAnswerIsHungUpOnAtOnceByItsTimeItsOwnersGoingOrACancel) {
    enum class End { TimeOut, OwnerGone, Cancel };
    for (const End end : {End::TimeOut, End::OwnerGone, End::Cancel}) {
        const auto trial = testing::Message() << "end " << static_cast<int>(end);
        FloodServer silent(0, FloodServer::Answer::Silence);
        HttpRequest request = requestOf(
            end == End::Cancel ? HttpRequest::Method::Post : HttpRequest::Method::Get, silent.url());
        // The other two ends get no timeout, so nothing but the owner's going or the cancel can
        // finish them.
        request.timeout = end == End::TimeOut ? std::optional<Duration>(5s) : std::nullopt;
        outcomes.clear();
        HttpCall call = send(request);
        processEventsUntil([&] { return silent.isAsked(); });
        switch (end) {
        case End::TimeOut:
            runtime.clock().advance(5s);
            break;
        case End::OwnerGone:
            owner = make<Object>();
            break;
        case End::Cancel:
            call.cancel();
            break;
        }
        // Waits until the server itself sees the connection close. A timeout is then reported as
        // one error, while the other two ends report nothing.
        processEventsUntil([&] { return silent.hasEnded(); });
        const bool isAnswered = end == End::TimeOut;
        ASSERT_EQ(outcomes.size(), isAnswered ? 1U : 0U) << trial;
        if (isAnswered) {
            EXPECT_FALSE(outcomes[0]) << trial;
        }
        EXPECT_FALSE(HttpClient::current().hasRequestsInFlight()) << trial;
    }
}

TEST_F(HttpClientTest, AnEncryptedRequestSpeaksHttp1EvenToAServerThatOffersHttp2) {
    QSslConfiguration identity = selfSignedFor("127.0.0.1");
    // The server offers HTTP/2 first during the TLS handshake, so a client that also offered it
    // could end up speaking it.
    identity.setAllowedNextProtocols({QSslConfiguration::ALPNProtocolHTTP2, "http/1.1"});
    const Trust trust(identity);
    LoopbackServer encrypted(identity);
    encrypted.serve("/", {"over one"});

    const auto response = fetch(HttpRequest::get(encrypted.url("/")));
    ASSERT_TRUE(response) << response.error().message.toStdString();
    EXPECT_EQ(response->body, "over one");
    EXPECT_EQ(encrypted.requests().at(0).method, "GET");
}

}
}
