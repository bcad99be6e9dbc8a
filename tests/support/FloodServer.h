#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace brimlux::test {

/// A server on loopback that answers one request with as many bytes as it is told, sent from a thread of its
/// own as fast as the connection takes them, from a buffer that it reuses: the heap holds nothing of it.
/// It tells when the client has stopped taking them, which is how a bounded client looks from outside.
class FloodServer {
public:
    enum class Answer {
        /// A body that the head gives the length of.
        SaysLength,
        /// A body that ends when the connection does.
        Unsized,
        /// A body in chunks of 64 KiB.
        Chunked,
        /// Nothing: the server waits for the client to hang up.
        Silence,
        /// A head whose last field never ends.
        EndlessHead,
        /// A chunked body whose first chunk's size never ends.
        EndlessChunkSize,
    };

    FloodServer(qint64 numBytes, Answer answer);
    FloodServer(const FloodServer&) = delete;
    FloodServer& operator=(const FloodServer&) = delete;
    ~FloodServer();

    [[nodiscard]] QString url() const { return QString("http://127.0.0.1:%1/").arg(port_); }

    /// Holds the calling thread, and so the app's events, until the server has sent all it was told or the
    /// client has stopped taking bytes for good: its window stayed shut through the kernel's probe. Returns
    /// whether the client stopped.
    bool awaitStallOrEnd();
    /// Whether the whole request has come.
    [[nodiscard]] bool isAsked() const { return isAsked_; }
    /// What has gone out so far after the head.
    [[nodiscard]] qint64 numSent() const { return numSent_; }
    /// Whether the answer is over: all of it sent, or the client gone.
    [[nodiscard]] bool hasEnded() const { return hasEnded_; }
    /// Once the answer is over, what of it went out.
    qint64 awaitEnd();

private:
    void answer(qint64 numBytes, Answer kind);
    /// Sends all of the bytes unless the connection ends; false if it does.
    bool sendAll(int connection, const char* data, qint64 size);
    [[nodiscard]] bool isWindowShutForGood(int connection) const;
    void report(bool hasStalled);

    int listener_;
    int port_ = 0;
    std::atomic<qint64> numSent_ = 0;
    std::atomic<bool> isAsked_ = false;
    std::atomic<bool> hasEnded_ = false;
    std::atomic<bool> isStopping_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool hasStalled_ = false;
    std::thread thread_;
};

}
