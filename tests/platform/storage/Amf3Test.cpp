#include "platform/storage/Amf3.h"

#include "support/HeapPeak.h"

#include <gtest/gtest.h>

namespace brimlux::inline platform::amf3 {
namespace {

/// A map whose one name is given again and again, each time to a null: two bytes a member.
QByteArray manyTinyMembers(qsizetype count) {
    return QByteArray::fromHex("0a 0b 01  03 61 01") + QByteArray::fromHex("00 01").repeated(count) + '\x01';
}

/// The header of an array of that many items.
QByteArray arrayOf(int count) {
    return '\x09' + encode(2 * count + 1)->sliced(1) + '\x01';
}

/// An array of nulls: a byte an item.
QByteArray manyNulls(int count) {
    return arrayOf(count) + QByteArray(count, '\x01');
}

/// An array of zeros, each given as the format's longest form of a number, which the writer shortens.
QByteArray manyLongZeros(int count) {
    return arrayOf(count) + QByteArray::fromHex("04 80 80 80 00").repeated(count);
}

constexpr int NUM_TEXTS = 20;

/// The same text of 500 bytes given inline again and again, which the writer gives once, followed by zeros.
QByteArray aTextGivenAgainAndZeros(int numZeros) {
    return arrayOf(NUM_TEXTS + numZeros) + encode(QString(500, 'x'))->repeated(NUM_TEXTS) +
           QByteArray::fromHex("04 00").repeated(numZeros);
}

/// The same values in the writer's form.
QByteArray aTextAndZeros(int numZeros) {
    std::vector<Value> items(NUM_TEXTS, QString(500, 'x'));
    items.resize(NUM_TEXTS + numZeros, 0);
    return *encode(Array{std::move(items)});
}

TEST(Amf3, WritesAndReadsTheBytesOfThePublishedFormat) {
    const Value shared = Array{{true}};
    const std::vector<std::pair<Value, QByteArray>> cases{
        {{}, "01"},
        {false, "02"},
        {127, "04 7f"},
        {128, "04 81 00"},
        {0x4000, "04 81 80 00"},
        {0x200000, "04 80 c0 80 00"},
        {-1, "04 ff ff ff ff"},
        {2147483647, "05 41 df ff ff ff c0 00 00"},
        {QString("é"), "06 05 c3 a9"},
        {QByteArray("ab"), "0c 05 61 62"},
        {Array{{QString("a"), QString(), QString("a")}}, "09 07 01  06 03 61  06 01  06 00"},
        {Array{{shared, shared}}, "09 05 01  09 03 01 03  09 02"},
        {Record{{}, {{"a", 1}}}, "0a 0b 01  03 61 04 01  01"},
        {Record{{}, {{"", 1}}}, "0a 13 01 01  04 01"},
        {Array{{Record{"T", {{"a", 1}}}, Record{"T", {{"a", 2}}}}},
         "09 05 01  0a 13 03 54 03 61 04 01  0a 01 04 02"},
    };
    for (const auto& [value, hex] : cases) {
        SCOPED_TRACE(hex.constData());
        const QByteArray bytes = QByteArray::fromHex(hex);
        EXPECT_EQ(encode(value)->toHex().toStdString(), bytes.toHex().toStdString());
        const Result<Value> read = decode(bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(*encode(*read), bytes);
        EXPECT_EQ(read->toInt(), value.toInt());
        for (qsizetype length = 0; length < bytes.size(); ++length)
            EXPECT_FALSE(decode(bytes.first(length)));
    }
}

TEST(Amf3, RefusesDataThatLies) {
    QByteArray chain = "09 81 49 01  09 01 01";
    for (int link = 1; link < 100; ++link)
        chain += " 09 03 01 09" + QByteArray::fromHex(encode(link * 2)->toHex().mid(2)).toHex();
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"a huge byte array", "0c ff ff ff ff 00"},
        {"a huge array", "09 ff ff ff ff 01 01"},
        {"a huge class", "0a ff ff ff f3 01"},
        {"no such string", "06 02"},
        {"no such object", "0a 02"},
        {"no such traits", "0a 05"},
        {"an array in itself", "09 03 01 09 00"},
        {"an unknown kind", "42"},
        {"deep nesting", QByteArray("09 03 01").repeated(100'000) + "01"},
        {"deep nesting by references", chain},
    };
    for (const auto& [fault, hex] : cases)
        EXPECT_FALSE(decode(QByteArray::fromHex(hex))) << fault;
}

// Sound data, but a value takes tens of bytes however few it is stored in.
TEST(Amf3, RefusesSoundDataOfFarMoreValuesThanItsLengthCouldHold) {
    EXPECT_FALSE(decode(manyTinyMembers(1'000'000)));
    EXPECT_FALSE(decode(manyNulls(1'000'000)));
}

TEST(Amf3, WhatItAcceptsItWritesBackToBeAcceptedAgainAndNoLonger) {
    const QByteArray shared = arrayOf(1101) + "\x0c" + encode(QByteArray(1000, 'x'))->sliced(1) +
                              QByteArray::fromHex("0c 02").repeated(1100);
    // Named in every record, which the writer names once with the class.
    const QByteArray namedMembers =
        QByteArray::fromHex("0a 0b 03 54  03 61 01") + QByteArray::fromHex("02 01").repeated(399) + '\x01';
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"a byte array referred to again and again", shared},
        {"a class's records that name their members", namedMembers},
        {"numbers in longer forms than they need", manyLongZeros(1000)},
        {"a text given again", aTextGivenAgainAndZeros(1000)},
    };
    for (const auto& [kind, bytes] : cases) {
        SCOPED_TRACE(kind);
        const Result<Value> read = decode(bytes);
        ASSERT_TRUE(read);
        const QByteArray written = *encode(*read);
        EXPECT_LE(written.size(), bytes.size());
        const Result<Value> again = decode(written);
        ASSERT_TRUE(again);
        EXPECT_EQ(*encode(*again), written);
    }
    EXPECT_EQ(*encode(*decode(shared)), shared);
}

// Data in another form than the writer's is judged as the writer would write it, or what was accepted once
// would be refused at the next start.
TEST(Amf3, JudgesValuesAsTheWriterWouldWriteThem) {
    const std::vector<std::pair<const char*, std::pair<QByteArray, QByteArray>>> cases{
        {"few numbers", {manyLongZeros(1000), *encode(Array{std::vector<Value>(1000, 0)})}},
        {"many numbers", {manyLongZeros(2049), *encode(Array{std::vector<Value>(2049, 0)})}},
        {"few numbers after a repeated text", {aTextGivenAgainAndZeros(1000), aTextAndZeros(1000)}},
        {"many numbers after a repeated text", {aTextGivenAgainAndZeros(2049), aTextAndZeros(2049)}},
    };
    for (const auto& [kind, forms] : cases)
        EXPECT_EQ(static_cast<bool>(decode(forms.first)), static_cast<bool>(decode(forms.second))) << kind;
}

// A value takes tens of bytes, so a file of one-byte values would take tens of times its length.
TEST(Amf3, WhatIsBuiltStaysWithinAFewTimesWhatIsRead) {
    const QByteArray tiny = manyTinyMembers(16 << 20);
    const test::HeapPeak peak;
    EXPECT_FALSE(decode(tiny));
    ASSERT_TRUE(peak.bytes());
    EXPECT_LT(*peak.bytes(), 1 << 20);

    const QByteArray large = *encode(Record{"T", {{"a", QByteArray(32 << 20, 'x')}}});
    const test::HeapPeak largePeak;
    EXPECT_TRUE(decode(large));
    EXPECT_LT(*largePeak.bytes(), (32 << 20) + (1 << 20));
}

}
}
