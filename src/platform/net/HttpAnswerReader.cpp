/*
 * Parses an HTTP/1 answer that arrives in pieces of any size, and passes its body to a sink,
 * unpacked if need be. `read` is a state machine over `stage_`: the head, chunk sizes and trailers
 * are taken line by line, while body bytes are counted down in `remaining_` or run until the
 * connection closes. `beginBody` chooses between these once the head is complete. The owner must
 * call `close` when the connection ends, since for a body without a length that is the only sign
 * that it is whole.
 */
#include "platform/net/HttpAnswerReader.h"

#include <zlib.h>

#include <array>
#include <limits>

namespace brimlux::inline platform {
namespace {

/// Longer numbers than these could not be held, and no server needs them.
constexpr qsizetype MAX_LENGTH_DIGITS = 18;
// Fifteen hexadecimal digits are 60 bits, which a `qint64` holds; eighteen decimal ones stay below
// 10^18, which it holds too.
constexpr qsizetype MAX_CHUNK_SIZE_DIGITS = 15;
/// What unpacking makes at a time, in bytes.
constexpr std::size_t UNPACKED_PIECE_BYTES = std::size_t{64} << 10;
/// For inflateInit2: the largest window, and a gzip or a zlib wrapper found from the first bytes.
constexpr int WINDOW_BITS_OF_EITHER_WRAPPER = 15 + 32;

constexpr int FIRST_STATUS = 100;
constexpr int SWITCHING_PROTOCOLS = 101;
constexpr int FIRST_FINAL_STATUS = 200;
constexpr int NO_CONTENT = 204;
constexpr int NOT_MODIFIED = 304;
constexpr int LAST_STATUS = 599;

constexpr int DECIMAL = 10;
constexpr int HEXADECIMAL = 16;

bool isDigitIn(char each, int base) {
    if (each >= '0' && each <= '9')
        return true;
    // Setting this bit turns an ASCII capital into its small letter: 'F' (0x46) becomes 'f'
    // (0x66).
    const char lower = static_cast<char>(each | ' ');
    return base == HEXADECIMAL && lower >= 'a' && lower <= 'f';
}

bool isDigits(QByteArrayView text, int base = DECIMAL) {
    return !text.isEmpty() && std::ranges::all_of(text, [base](char each) { return isDigitIn(each, base); });
}

/// A number of at most that many digits in that base, with no sign, space or prefix, where the text is one.
std::optional<qint64> numberOf(QByteArrayView text, int base, qsizetype maxDigits) {
    // The characters are checked first because `toLongLong` alone would also take "-5" or " 5".
    if (!isDigits(text, base) || text.size() > maxDigits)
        return std::nullopt;
    bool isNumber = false;
    const qint64 number = QByteArray(text.data(), text.size()).toLongLong(&isNumber, base);
    return isNumber ? std::optional(number) : std::nullopt;
}

}

/// Unpacks a gzip or deflate body a piece at a time, so that what it makes is counted as it is made.
class HttpAnswerReader::Unpacker {
public:
    // A constructor cannot return an error, so a failure is kept for `unpack` to report.
    Unpacker() { isReady_ = inflateInit2(&stream_, WINDOW_BITS_OF_EITHER_WRAPPER) == Z_OK; }
    ~Unpacker() {
        if (isReady_)
            inflateEnd(&stream_);
    }
    // zlib's inner state points back at its stream, so this object must stay where it was made.
    Unpacker(const Unpacker&) = delete;
    Unpacker& operator=(const Unpacker&) = delete;

    Result<> unpack(QByteArrayView bytes, const BodySink& sink) {
        if (!isReady_)
            return Error{"cannot unpack the answer"};
        // zlib takes its input as modifiable, but never writes to it.
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        stream_.avail_in = static_cast<uInt>(bytes.size());
        // A full output piece may mean that more is waiting inside zlib even with no input left.
        // Input that unpacks to 150000 bytes reaches the sink as 65536, 65536 and 18928.
        while (!hasEnded_ && (stream_.avail_in > 0 || stream_.avail_out == 0)) {
            stream_.next_out = reinterpret_cast<Bytef*>(piece_.data());
            stream_.avail_out = static_cast<uInt>(piece_.size());
            const int status = inflate(&stream_, Z_NO_FLUSH);
            if (status == Z_STREAM_END)
                hasEnded_ = true;
            else if (status != Z_OK && status != Z_BUF_ERROR)
                return Error{"the packed answer does not unpack"};
            const std::size_t made = piece_.size() - stream_.avail_out;
            if (made > 0) {
                // The sink's view is good only during the call, as the next round overwrites the
                // piece. An error from the sink stops the unpacking at once, so a limit on size
                // can take effect midway.
                if (Result<> taken = sink(QByteArrayView(piece_.data(), static_cast<qsizetype>(made)));
                    !taken)
                    return taken;
            }
            // zlib could make no progress, as happens when the last piece was filled exactly; it
            // waits for more input and is no failure.
            if (status == Z_BUF_ERROR)
                break;
        }
        return {};
    }

    [[nodiscard]] bool hasEnded() const { return hasEnded_; }

private:
    z_stream stream_{};
    bool isReady_ = false;
    bool hasEnded_ = false;
    std::array<char, UNPACKED_PIECE_BYTES> piece_{};
};

// Defaulted here, where `Unpacker` is complete, because destroying it through its owning pointer
// needs the whole type.
HttpAnswerReader::HttpAnswerReader() = default;
HttpAnswerReader::HttpAnswerReader(HttpAnswerReader&&) noexcept = default;
HttpAnswerReader& HttpAnswerReader::operator=(HttpAnswerReader&&) noexcept = default;
HttpAnswerReader::~HttpAnswerReader() = default;

// Turns false again after an interim answer, when the reader goes back to the status line.
bool HttpAnswerReader::hasHead() const {
    return stage_ != Stage::Status && stage_ != Stage::Fields;
}

bool HttpAnswerReader::isWhole() const {
    return stage_ == Stage::Whole;
}

// Names are stored in small letters, so only the wanted one is converted. The first of several
// equal names wins, and a missing field looks the same as an empty one.
QByteArray HttpAnswerReader::field(QByteArrayView name) const {
    const QByteArray wanted = QByteArray(name.data(), name.size()).toLower();
    for (const auto& [each, value] : fields_) {
        if (each == wanted)
            return value;
    }
    return {};
}

Result<> HttpAnswerReader::read(QByteArrayView bytes, const BodySink& sink) {
    while (!bytes.isEmpty() && stage_ != Stage::Whole) {
        if (stage_ == Stage::Body || stage_ == Stage::ChunkData) {
            // With 10 bytes remaining and 25 at hand, 10 are delivered and the other 15 go round
            // the loop as what follows.
            const qsizetype count =
                endsWithConnection_ ? bytes.size() : std::min<qint64>(bytes.size(), remaining_);
            if (Result<> delivered = deliver(bytes.first(count), sink); !delivered)
                return delivered;
            bytes = bytes.sliced(count);
            if (endsWithConnection_)
                continue;
            remaining_ -= count;
            if (remaining_ > 0)
                continue;
            if (stage_ == Stage::ChunkData) {
                stage_ = Stage::ChunkEnd;
            } else if (Result<> finished = finish(); !finished) {
                return finished;
            }
            continue;
        }

        const bool isHead = stage_ == Stage::Status || stage_ == Stage::Fields || stage_ == Stage::Trailers;
        // The whole head shares one allowance, to which trailers and the heads of interim answers
        // also count, so an endless run of short lines is stopped as well.
        const qsizetype limit =
            isHead ? std::min(MAX_LINE_BYTES, MAX_HEAD_BYTES - headBytes_) : MAX_LINE_BYTES;
        Result<std::optional<QByteArray>> taken = takeLine(bytes, limit);
        if (!taken)
            return taken.error();
        // No line end yet: `takeLine` has put everything into `pending_`, and the next call goes
        // on from there.
        if (!*taken)
            return {};
        const QByteArray& line = **taken;
        // The two are for the line's end, so that even empty lines use up the allowance.
        if (isHead)
            headBytes_ += line.size() + 2;

        Result<> outcome;
        switch (stage_) {
        case Stage::Status:
            outcome = readStatus(line);
            break;
        case Stage::Fields:
            outcome = line.isEmpty() ? beginBody() : readField(line);
            break;
        case Stage::ChunkSize:
            outcome = readChunkSize(line);
            break;
        case Stage::ChunkEnd:
            // A chunk's data is followed by a bare line end, so anything before it means that the
            // size was too small.
            if (!line.isEmpty())
                return Error{"a chunk of the answer is longer than it says"};
            stage_ = Stage::ChunkSize;
            break;
        case Stage::Trailers:
            // Trailer fields are passed over unread; the empty line after them ends the answer.
            if (line.isEmpty())
                outcome = finish();
            break;
        case Stage::Body:
        case Stage::ChunkData:
        case Stage::Whole:
            break;
        }
        if (!outcome)
            return outcome;
    }
    return {};
}

Result<> HttpAnswerReader::close() {
    if (stage_ == Stage::Whole)
        return {};
    // Even here `finish` can fail, when a packed body stopped before its own end.
    if (stage_ == Stage::Body && endsWithConnection_)
        return finish();
    return Error{"the connection closed before the answer was whole"};
}

Result<std::optional<QByteArray>> HttpAnswerReader::takeLine(QByteArrayView& bytes, qsizetype limit) {
    const qsizetype end = bytes.indexOf('\n');
    const qsizetype length = pending_.size() + (end < 0 ? bytes.size() : end);
    // Checked before anything is appended, so `pending_` never grows past the limit.
    if (length > limit)
        return Error{hasHead() ? "a chunk's size line is too long" : "the answer's head is too long"};
    if (end < 0) {
        pending_.append(bytes);
        bytes = {};
        return std::optional<QByteArray>();
    }
    QByteArray line = std::exchange(pending_, {});
    line.append(bytes.first(end));
    bytes = bytes.sliced(end + 1);
    // Done on the joined line, because the '\r' may have come with an earlier piece than its '\n'.
    if (line.endsWith('\r'))
        line.chop(1);
    return std::optional(std::move(line));
}

Result<> HttpAnswerReader::readStatus(const QByteArray& line) {
    // "HTTP/1.1 200 OK": the version, a space, three digits, and an optional reason after a space.
    constexpr qsizetype CODE_AT = 9;
    constexpr qsizetype CODE_DIGITS = 3;
    // The length is tested before any character is indexed. "HTTP/1.1 200" passes without a
    // reason, while "HTTP/1.1 2000" fails for want of a space after the third digit.
    const bool isStatusLine = line.startsWith("HTTP/1.") && line.size() >= CODE_AT + CODE_DIGITS &&
                              line[CODE_AT - 1] == ' ' && isDigits(line.mid(CODE_AT, CODE_DIGITS)) &&
                              (line.size() == CODE_AT + CODE_DIGITS || line[CODE_AT + CODE_DIGITS] == ' ');
    if (!isStatusLine)
        return Error{"the answer is not HTTP/1"};
    status_ = line.mid(CODE_AT, CODE_DIGITS).toInt();
    if (status_ < FIRST_STATUS || status_ > LAST_STATUS)
        return Error{"the answer's status is unknown"};
    stage_ = Stage::Fields;
    return {};
}

Result<> HttpAnswerReader::readField(const QByteArray& line) {
    if (std::ssize(fields_) >= MAX_FIELDS)
        return Error{"the answer's head has too many fields"};
    const qsizetype colon = line.indexOf(':');
    // A line folded onto the one before starts with a space, which no field's name holds.
    if (colon <= 0 || line.first(colon).contains(' ') || line.first(colon).contains('\t'))
        return Error{"the answer's head has a malformed field"};
    // "Content-Length: 42" is kept as "content-length" and "42"; later colons stay in the value.
    fields_.emplace_back(line.first(colon).toLower(), line.sliced(colon + 1).trimmed());
    return {};
}

Result<> HttpAnswerReader::beginBody() {
    if (status_ < FIRST_FINAL_STATUS) {
        if (status_ == SWITCHING_PROTOCOLS)
            return Error{"the server changed protocols unasked"};
        // An interim answer: the real one follows.
        fields_.clear();
        stage_ = Stage::Status;
        return {};
    }

    const QByteArray coding = field("content-encoding").toLower();
    if (coding == "gzip" || coding == "x-gzip" || coding == "deflate")
        unpacker_ = std::make_unique<Unpacker>();
    else if (!coding.isEmpty() && coding != "identity")
        return Error{"the answer is packed in a way that was not asked for"};

    if (status_ == NO_CONTENT || status_ == NOT_MODIFIED)
        return finish();

    // Chunks take precedence: with this field present, a content length is not even looked at.
    if (const QByteArray transfer = field("transfer-encoding"); !transfer.isEmpty()) {
        if (transfer.toLower() != "chunked")
            return Error{"the answer is sent in a way that was not asked for"};
        stage_ = Stage::ChunkSize;
        return {};
    }

    std::optional<qint64> length;
    // All such fields are compared, as `field` would show only the first: 5 and 5 pass, 5 and 6 do
    // not.
    for (const auto& [name, value] : fields_) {
        if (name != "content-length")
            continue;
        const std::optional<qint64> said = numberOf(value, DECIMAL, MAX_LENGTH_DIGITS);
        if (!said || (length && *length != *said))
            return Error{"the answer's length is malformed"};
        length = said;
    }
    if (!length) {
        endsWithConnection_ = true;
        stage_ = Stage::Body;
        return {};
    }
    // For a packed body this counts the packed bytes, not those the sink will get, so it is not
    // made known.
    if (!unpacker_)
        length_ = length;
    remaining_ = *length;
    stage_ = Stage::Body;
    // `read` finishes a body only after delivering bytes of it, so an empty one has to be finished
    // here.
    return remaining_ == 0 ? finish() : Result<>();
}

Result<> HttpAnswerReader::readChunkSize(const QByteArray& line) {
    // Whatever follows a semicolon is ignored: "1a;x=y" announces 26 bytes. A size of 0 marks the
    // end of the chunks.
    const qsizetype extension = line.indexOf(';');
    const QByteArray digits = (extension < 0 ? line : line.first(extension)).trimmed();
    const std::optional<qint64> size = numberOf(digits, HEXADECIMAL, MAX_CHUNK_SIZE_DIGITS);
    if (!size)
        return Error{"a chunk's size is malformed"};
    remaining_ = *size;
    stage_ = remaining_ == 0 ? Stage::Trailers : Stage::ChunkData;
    return {};
}

Result<> HttpAnswerReader::deliver(QByteArrayView bytes, const BodySink& sink) {
    if (bytes.isEmpty())
        return {};
    return unpacker_ ? unpacker_->unpack(bytes, sink) : sink(bytes);
}

Result<> HttpAnswerReader::finish() {
    // All bytes may have come by count and still leave the packed stream without its end mark.
    if (unpacker_ && !unpacker_->hasEnded())
        return Error{"the packed answer was cut short"};
    stage_ = Stage::Whole;
    return {};
}

}
