/*
 * Listens on loopback, gathers each connection's bytes until they make a whole request, records it
 * and answers from the handler of its path. All of this happens in slots on the thread that
 * processes Qt's events, so a test has to keep those running, with the waiting functions below,
 * for anything to arrive. Answers marked as held are stored as closures until they are released.
 */
#include "support/LoopbackServer.h"

#include "platform/net/HttpClient.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace brimlux::test {
namespace {

constexpr auto PATIENCE = 60s;
constexpr QByteArrayView END_OF_HEAD = "\r\n\r\n";

// None until all of the request has arrived.
std::optional<LoopbackServer::Request> parse(const QByteArray& received) {
    const qsizetype headSize = received.indexOf(END_OF_HEAD);
    if (headSize < 0)
        return {};
    // Lines end in CR LF, so a CR stays at the end of each; trimming the values below removes it.
    QByteArrayList lines = received.left(headSize).split('\n');
    const QByteArrayList opening = lines.takeFirst().split(' ');
    LoopbackServer::Request request{
        opening.value(0), opening.value(1), {}, received.mid(headSize + END_OF_HEAD.size())};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        request.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    // Without the header the length reads as 0 and the request is complete at the end of its head.
    // With a length of 10 and 4 bytes of body, the caller has to come back with more.
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return {};
    return request;
}

std::unique_ptr<QTcpServer> tlsListener(const QSslConfiguration& identity) {
    auto listener = std::make_unique<QSslServer>();
    listener->setSslConfiguration(identity);
    return listener;
}

}

QString LoopbackServer::Request::path() const {
    return QUrl::fromEncoded(target).path();
}

QString LoopbackServer::Request::field(const QString& name) const {
    // The query and the body become one list: `/a?x=1` with the body `y=2` gives `x=1&y=2`. A name
    // found in both yields the query's value, which comes first.
    const QUrlQuery fields(QUrl::fromEncoded(target).query(QUrl::FullyEncoded) + '&' +
                           QString::fromLatin1(body));
    return fields.queryItemValue(name, QUrl::FullyDecoded);
}

LoopbackServer::LoopbackServer() : LoopbackServer(std::make_unique<QTcpServer>()) {}

LoopbackServer::LoopbackServer(const QSslConfiguration& identity) : LoopbackServer(tlsListener(identity)) {}

LoopbackServer::LoopbackServer(std::unique_ptr<QTcpServer> listener) : listener_(std::move(listener)) {
    EXPECT_TRUE(listener_->listen(QHostAddress::LocalHost));
    // This signal comes once a connection is in the pending queue, which for TLS is after the
    // handshake, so `accept` finds a socket that is ready to read.
    QObject::connect(listener_.get(), &QTcpServer::pendingConnectionAvailable, [this] { accept(); });
}

// Defined here because the header only declares QTcpServer. The listener is the last member and so
// is destroyed first, together with the sockets it parents, while the handlers that their slots
// use still exist.
LoopbackServer::~LoopbackServer() = default;

QString LoopbackServer::url(const QString& target) const {
    const char* scheme = qobject_cast<QSslServer*>(listener_.get()) ? "https" : "http";
    return QString("%1://127.0.0.1:%2").arg(scheme).arg(listener_->serverPort()) + target;
}

void LoopbackServer::serve(const QString& path, Response response) {
    serve(path, [response = std::move(response)](const Request&) { return response; });
}

void LoopbackServer::awaitRequests(std::size_t count) const {
    processEventsUntil([&] { return requests_.size() >= count; });
}

void LoopbackServer::releaseHeld() {
    // The list is emptied before anything is sent, so no answer goes out twice and one held
    // meanwhile waits for the next release.
    for (const auto& send : std::exchange(held_, {}))
        send();
}

void LoopbackServer::accept() {
    while (QTcpSocket* socket = listener_->nextPendingConnection()) {
        // Each connection's closure owns its `received`, which grows over as many reads as the
        // request takes.
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, received = QByteArray()]() mutable {
            received += socket->readAll();
            if (const auto request = parse(received))
                answer(*socket, *request);
        });
    }
}

void LoopbackServer::answer(QTcpSocket& socket, const Request& request) {
    // Recorded before the answer is chosen, so requests that get a 404 or a held answer count for
    // `awaitRequests` too.
    requests_.push_back(request);
    const auto handler = handlers_.find(request.path());
    const Response response = handler == handlers_.end() ? Response{.status = 404} : handler->second(request);
    // Copies the response, because a held answer is sent after this call has returned; the socket
    // is only referred to and has to live until then.
    const auto send = [&socket, response] {
        // The announced length is that of the whole body: 100 bytes with 30 missing announce 100
        // and send 70. `missingBytes` must not exceed the body's size.
        socket.write("HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\nConnection: close\r\n" +
                     "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n" +
                     response.headers + "\r\n" + response.body.chopped(response.missingBytes));
        // Closes only after the bytes written above have gone out.
        socket.disconnectFromHost();
    };
    if (response.isHeld)
        held_.emplace_back(send);
    else
        send();
}

QSslConfiguration selfSignedFor(const QString& address) {
    QProcess openssl;
    // Key and certificate both come out on standard output, and each Qt class below picks its own
    // block from that text. `-nodes` leaves the key unencrypted, so no passphrase is needed.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "-", "-subj",
                              "/CN=" + address, "-addext", "subjectAltName=IP:" + address});
    EXPECT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();

    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    EXPECT_FALSE(identity.privateKey().isNull() || identity.localCertificate().isNull());
    return identity;
}

void processEventsUntil(const std::function<bool()>& condition) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.start(PATIENCE);
    while (!condition()) {
        // The timer running out is itself an event, so it wakes the wait below even if nothing
        // else happens. The assertion leaves only this function; the calling test goes on.
        ASSERT_TRUE(watchdog.isActive()) << "what the test waits for never happened";
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void awaitAnswers() {
    processEventsUntil([] { return !HttpClient::current().hasRequestsInFlight(); });
}

}
