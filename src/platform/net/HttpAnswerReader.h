#pragma once

#include "platform/core/Result.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace brimlux::inline platform {

/// Reads one HTTP/1.1 answer from the bytes of its connection as they come. No line of its head or of its
/// chunks may be longer, and no head larger, than any server needs, so that it holds little whatever the
/// server sends; a body in gzip or deflate is unpacked as it comes.
class HttpAnswerReader {
public:
    /// Takes the next piece of the body, and may end the answer with an error.
    using BodySink = std::function<Result<>(QByteArrayView)>;

    /// One line of a head, the status line included, in bytes.
    static constexpr qsizetype MAX_LINE_BYTES = qsizetype{8} << 10;
    /// A whole head, and the trailers of a chunked body, in bytes.
    static constexpr qsizetype MAX_HEAD_BYTES = qsizetype{64} << 10;
    static constexpr int MAX_FIELDS = 100;

    HttpAnswerReader();
    HttpAnswerReader(HttpAnswerReader&&) noexcept;
    HttpAnswerReader& operator=(HttpAnswerReader&&) noexcept;
    ~HttpAnswerReader();

    /// Reads the next bytes of the connection; what follows a whole answer is left unread.
    Result<> read(QByteArrayView bytes, const BodySink& sink);
    /// The server has closed the connection: an error unless the answer is whole by then.
    Result<> close();

    [[nodiscard]] bool hasHead() const;
    [[nodiscard]] bool isWhole() const;
    /// Once the head has come.
    [[nodiscard]] int status() const { return status_; }
    /// The first field of that name, compared without case; empty where there is none.
    [[nodiscard]] QByteArray field(QByteArrayView name) const;
    /// The length of the body, where the head gives it and the body is not packed.
    [[nodiscard]] std::optional<qint64> length() const { return length_; }

private:
    enum class Stage { Status, Fields, Body, ChunkSize, ChunkData, ChunkEnd, Trailers, Whole };
    class Unpacker;

    /// Takes a line from `pending_` and the bytes, without its CRLF; none until the line ends.
    Result<std::optional<QByteArray>> takeLine(QByteArrayView& bytes, qsizetype limit);
    Result<> readStatus(const QByteArray& line);
    Result<> readField(const QByteArray& line);
    /// The head has ended: chooses how the body is framed and coded.
    Result<> beginBody();
    Result<> readChunkSize(const QByteArray& line);
    Result<> deliver(QByteArrayView bytes, const BodySink& sink);
    Result<> finish();

    Stage stage_ = Stage::Status;
    QByteArray pending_;
    qsizetype headBytes_ = 0;
    int status_ = 0;
    std::vector<std::pair<QByteArray, QByteArray>> fields_;
    std::optional<qint64> length_;
    /// What is left of the body, or of the chunk, where that is known.
    qint64 remaining_ = 0;
    bool endsWithConnection_ = false;
    std::unique_ptr<Unpacker> unpacker_;
};

}
