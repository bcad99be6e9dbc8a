#include "support/FloodServer.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <span>

namespace brimlux::test {
namespace {

constexpr qsizetype CHUNK_BYTES = qsizetype{1} << 16;
/// How often the server wakes the app's events with news of what it sent.
constexpr qint64 NEWS_BYTES = qint64{1} << 20;
/// How often a blocked sender looks at the connection again, in milliseconds.
constexpr int POLL_INTERVAL = 20;
/// Longer than any test waits for a client to stop: a client that goes on taking fails before this.
constexpr auto PATIENCE = std::chrono::seconds(60);

/// Up to the end of its body, so that the answer does not overtake it.
void readRequest(int connection, std::span<char> buffer) {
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

QByteArray headFor(FloodServer::Answer answer, qint64 numBytes) {
    using enum FloodServer::Answer;
    const QByteArray opening = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    switch (answer) {
    case SaysLength:
        return opening + "Content-Length: " + QByteArray::number(numBytes) + "\r\n\r\n";
    case Unsized:
        return opening + "\r\n";
    case Chunked:
        return opening + "Transfer-Encoding: chunked\r\n\r\n";
    case Silence:
        return {};
    case EndlessHead:
        return opening + "X-Flood: ";
    case EndlessChunkSize:
        return opening + "Transfer-Encoding: chunked\r\n\r\n1";
    }
    return {};
}

/// Lets a test that processes the app's events until the server has got somewhere see that it has.
void wakeTheApp() {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
}

}

FloodServer::FloodServer(qint64 numBytes, Answer answer) : listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* named = reinterpret_cast<sockaddr*>(&address);
    const bool isListening = ::bind(listener_, named, size) == 0 && ::listen(listener_, 1) == 0 &&
                             ::getsockname(listener_, named, &size) == 0;
    EXPECT_TRUE(isListening);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, numBytes, answer] { this->answer(numBytes, answer); });
}

FloodServer::~FloodServer() {
    isStopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    awaitEnd();
    ::close(listener_);
}

bool FloodServer::awaitStallOrEnd() {
    std::unique_lock lock(mutex_);
    const bool isOver = changed_.wait_for(lock, PATIENCE, [this] { return hasStalled_ || hasEnded_; });
    EXPECT_TRUE(isOver) << "the server neither ended nor stalled";
    return hasStalled_;
}

qint64 FloodServer::awaitEnd() {
    if (thread_.joinable())
        thread_.join();
    return numSent_;
}

void FloodServer::answer(qint64 numBytes, Answer kind) {
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection >= 0) {
        std::array<char, CHUNK_BYTES> buffer{};
        readRequest(connection, buffer);
        isAsked_ = true;
        wakeTheApp();
        while (kind == Answer::Silence && ::recv(connection, buffer.data(), buffer.size(), 0) > 0) {
        }
        const QByteArray head = headFor(kind, numBytes);
        const QByteArray chunkHead = QByteArray::number(CHUNK_BYTES, 16) + "\r\n";
        // Neither a line's end nor a digit, so that an endless line stays one.
        buffer.fill('x');
        bool isOpen = kind != Answer::Silence && sendAll(connection, head.constData(), head.size());
        numSent_ = 0;
        while (isOpen && numSent_ < numBytes) {
            if (kind == Answer::Chunked)
                isOpen = sendAll(connection, chunkHead.constData(), chunkHead.size()) &&
                         sendAll(connection, buffer.data(), CHUNK_BYTES) && sendAll(connection, "\r\n", 2);
            else
                isOpen =
                    sendAll(connection, buffer.data(), std::min<qint64>(numBytes - numSent_, CHUNK_BYTES));
        }
        ::close(connection);
    }
    report(false);
}

bool FloodServer::sendAll(int connection, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::send(connection, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written > 0) {
            if ((numSent_ + written) / NEWS_BYTES != numSent_ / NEWS_BYTES)
                wakeTheApp();
            numSent_ += written;
            data += written;
            size -= written;
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        pollfd watched{connection, POLLOUT, 0};
        if (::poll(&watched, 1, POLL_INTERVAL) < 0 || isStopping_)
            return false;
        if (isWindowShutForGood(connection))
            report(true);
    }
    return true;
}

// The kernel probes a window that the receiver keeps shut: only then has the client's reading stopped, not
// merely fallen behind a moment.
bool FloodServer::isWindowShutForGood(int connection) const {
    tcp_info info{};
    socklen_t size = sizeof info;
    return ::getsockopt(connection, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 && info.tcpi_snd_wnd == 0 &&
           info.tcpi_probes > 0;
}

void FloodServer::report(bool hasStalled) {
    {
        const std::scoped_lock lock(mutex_);
        if (hasStalled)
            hasStalled_ = true;
        else
            hasEnded_ = true;
    }
    changed_.notify_all();
    wakeTheApp();
}

}
