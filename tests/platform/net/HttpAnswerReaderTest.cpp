/*
 * Feeds HttpAnswerReader raw answer bytes and checks the status and body it yields, or the reason
 * it gives for a refusal. The read helper plays the connection: it passes the bytes on in pieces,
 * collects the body through the sink and can close at the end. Good answers are read both whole
 * and byte by byte, bad ones in one piece.
 */
#include "platform/net/HttpAnswerReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

namespace brimlux::inline platform {
namespace {

using testing::HasSubstr;

struct Answer {
    int status = 0;
    QByteArray body;
};

/// Reads the bytes in pieces of that size, then the server's hang-up where it is asked for.
Result<Answer> read(const QByteArray& bytes, qsizetype pieceSize, bool closes = false) {
    HttpAnswerReader reader;
    QByteArray body;
    const HttpAnswerReader::BodySink sink = [&body](QByteArrayView piece) {
        body.append(piece);
        return Result<>();
    };
    // Stops as soon as the answer is whole, so later pieces are not handed over, though a single
    // large piece may still carry bytes beyond the end. The last piece may be shorter than the
    // others. The piece size must be positive, since it moves the loop on.
    for (qsizetype start = 0; start < bytes.size() && !reader.isWhole(); start += pieceSize) {
        if (Result<> read = reader.read(
                QByteArrayView(bytes).sliced(start).first(std::min(pieceSize, bytes.size() - start)), sink);
            !read)
            return read.error();
    }
    if (closes) {
        if (Result<> closed = reader.close(); !closed)
            return closed.error();
    }
    // Comes after the close, because a body without a stated length becomes whole only through the
    // hang-up.
    if (!reader.isWhole())
        return Error{"not whole"};
    return Answer{reader.status(), body};
}

QByteArray gzipped(const QByteArray& bytes) {
    // Deflate is called once, so the output must have room for everything. The 64 spare bytes
    // cover the gzip header and trailer around the short text, and the long run of zeros shrinks
    // far below its own size.
    QByteArray packed(bytes.size() + 64, '\0');
    z_stream stream{};
    // Adding 16 to zlib's largest window of 15 bits makes it write a gzip wrapper instead of a
    // zlib one.
    constexpr int GZIP_WINDOW_BITS = 15 + 16;
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    // What deflate left unused in avail_out is cut off the end.
    packed.truncate(packed.size() - stream.avail_out);
    deflateEnd(&stream);
    return packed;
}

TEST(HttpAnswerReaderTest, ReadsEveryFramingWhetherTheBytesComeAtOnceOrOneByOne) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool closes;
        int status;
        QByteArray body;
    };
    const QByteArray packed = gzipped("hello, packed");
    // The cases cover what ends a body: a length, a last chunk, the hang-up, or a status such as
    // 204, which has no body even though its length says 9. The interim 100 is skipped, so 404 is
    // the status reported. For the packed answer, Content-Length counts the compressed bytes, not
    // the 13 they unpack to.
    const Case cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello and what follows", false, 200, "hello"},
        {"chunks, extension and trailers",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n5;name=value\r\nhello\r\n1\r\n!\r\n0\r\nT: "
         "1\r\n\r\n",
         false, 200, "hello!"},
        {"interim answer first",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nwhy", false, 404,
         "why"},
        {"to the hang-up", "HTTP/1.0 200 OK\r\nServer: old\r\n\r\nuntil the end", true, 200, "until the end"},
        {"no content", "HTTP/1.1 204 No Content\r\nContent-Length: 9\r\n\r\n", false, 204, ""},
        {"bare line ends, no reason", "HTTP/1.1 302\nLocation: /there\nContent-Length: 0\n\n", false, 302,
         ""},
        {"packed",
         "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " + QByteArray::number(packed.size()) +
             "\r\n\r\n" + packed,
         false, 200, "hello, packed"},
    };
    for (const Case& test : cases) {
        // Pieces of one byte put a break at every place in the answer, inside line ends, chunk
        // sizes and the gzip header too.
        for (const qsizetype pieceSize : {test.bytes.size(), qsizetype{1}}) {
            SCOPED_TRACE(testing::Message() << test.name << ", pieces of " << pieceSize);
            const Result<Answer> answer = read(test.bytes, pieceSize, test.closes);
            ASSERT_TRUE(answer) << answer.error().message.toStdString();
            EXPECT_EQ(answer->status, test.status);
            EXPECT_EQ(answer->body, test.body);
        }
    }
}

TEST(HttpAnswerReaderTest, RefusesAMalformedOrOversizedAnswer) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool closes;
        const char* why;
    };
    // The name and colon push this line past the limit, and it has no line end: it must be refused
    // while it is still arriving.
    const QByteArray longField = "X: " + QByteArray(HttpAnswerReader::MAX_LINE_BYTES, 'x');
    QByteArray manyFields;
    // The loop includes MAX_FIELDS itself, which makes one field more than is allowed.
    for (int field = 0; field <= HttpAnswerReader::MAX_FIELDS; ++field)
        manyFields += "X-" + QByteArray::number(field) + ": 1\r\n";
    QByteArray largeHead;
    // Each line stays below the line limit, so it is the size of the whole head that is refused.
    while (largeHead.size() <= HttpAnswerReader::MAX_HEAD_BYTES)
        largeHead += "X: " + QByteArray(HttpAnswerReader::MAX_LINE_BYTES / 2, 'x') + "\r\n";
    const Case cases[] = {
        {"another protocol", "ICY 200 OK\r\n\r\n", false, "not HTTP/1"},
        {"another version", "HTTP/2 200\r\n\r\n", false, "not HTTP/1"},
        {"unknown status", "HTTP/1.1 099 Odd\r\n\r\n", false, "status"},
        {"endless status line", "HTTP/1.1 200 " + QByteArray(HttpAnswerReader::MAX_LINE_BYTES, 'x'), false,
         "too long"},
        {"endless field", "HTTP/1.1 200 OK\r\n" + longField, false, "too long"},
        {"too many fields", "HTTP/1.1 200 OK\r\n" + manyFields + "\r\n", false, "too many fields"},
        {"too large a head", "HTTP/1.1 200 OK\r\n" + largeHead + "\r\n", false, "too long"},
        {"folded field", "HTTP/1.1 200 OK\r\nX: 1\r\n 2\r\n\r\n", false, "malformed field"},
        {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n", false, "length"},
        {"signed length", "HTTP/1.1 200 OK\r\nContent-Length: +5\r\n\r\nhello", false, "length"},
        {"vast length", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n", false, "length"},
        {"chunk size not a number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0x5\r\nhello\r\n",
         false, "chunk's size"},
        {"endless chunk size",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
             QByteArray(HttpAnswerReader::MAX_LINE_BYTES + 1, '1'),
         false, "too long"},
        {"chunk longer than said", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhello\r\n",
         false, "longer than it says"},
        {"unknown transfer coding", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n", false,
         "not asked for"},
        {"unknown content coding", "HTTP/1.1 200 OK\r\nContent-Encoding: br\r\n\r\n", false, "not asked for"},
        {"packed body that is not packed",
         "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 5\r\n\r\nhello", false, "unpack"},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhello", true, "closed before"},
        {"hung up in the head", "HTTP/1.1 200 OK\r\nContent-", true, "closed before"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Result<Answer> answer = read(test.bytes, test.bytes.size(), test.closes);
        ASSERT_FALSE(answer);
        // The reason is compared too, since a case could otherwise pass on some other error, such
        // as the helper's own "not whole".
        EXPECT_THAT(answer.error().message.toStdString(), HasSubstr(test.why));
    }
}

TEST(HttpAnswerReaderTest, StopsUnpackingWhenTheBodyIsRefused) {
    // 4 MiB of zeros pack into a few KiB, so the packed size alone would never reach the 1 MiB
    // cap. The sink counts unpacked bytes, and its error must come back from read unchanged.
    const QByteArray packed = gzipped(QByteArray(qsizetype{4} << 20, '\0'));
    const QByteArray bytes = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n" + packed;
    HttpAnswerReader reader;
    qint64 taken = 0;
    constexpr qint64 CAP = qint64{1} << 20;
    const Result<> read = reader.read(bytes, [&taken](QByteArrayView piece) -> Result<> {
        if (taken + piece.size() > CAP)
            return Error{"too large"};
        taken += piece.size();
        return {};
    });
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, "too large");
    EXPECT_LE(taken, CAP);
}

}
}
