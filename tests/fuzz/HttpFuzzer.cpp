// Any bytes as a web server's answer, read in pieces of a size that the first byte chooses.

#include "Fuzzer.h"
#include "platform/net/HttpAnswerReader.h"

namespace brimlux::fuzz {
namespace {

/// What a body may unpack to here: more than any seed makes, less than a bomb would.
constexpr qint64 BODY_CAP = qint64{1} << 20;
constexpr int FIRST_STATUS = 100;
constexpr int LAST_STATUS = 599;

}

// The reader holds a line of its head, its fields and zlib's window and one unpacked piece, whatever the
// answer's length; the body goes to a sink that only counts it.
const Allowance ALLOWANCE{.perInputByte = 4, .besides = qint64{1} << 20};

void consume(const QByteArray& input) {
    if (input.isEmpty())
        return;
    const qsizetype pieceSize = static_cast<unsigned char>(input[0]) + 1;
    const QByteArrayView answer = QByteArrayView(input).sliced(1);
    HttpAnswerReader reader;
    qint64 taken = 0;
    const HttpAnswerReader::BodySink sink = [&taken](QByteArrayView piece) -> Result<> {
        if (taken + piece.size() > BODY_CAP)
            return Error{"too large"};
        taken += piece.size();
        return {};
    };
    bool isRefused = false;
    for (qsizetype start = 0; start < answer.size() && !isRefused && !reader.isWhole(); start += pieceSize)
        isRefused =
            !reader.read(answer.sliced(start).first(std::min(pieceSize, answer.size() - start)), sink);
    if (!isRefused && !reader.isWhole())
        isRefused = !reader.close();
    require(taken <= BODY_CAP, "a body is refused once it passes its cap");
    if (reader.hasHead())
        require(reader.status() >= FIRST_STATUS && reader.status() <= LAST_STATUS,
                "a status is one of HTTP's");
    if (const std::optional<qint64> length = reader.length(); length && reader.isWhole())
        require(taken == *length, "a whole body is as long as its head says");
}

}
