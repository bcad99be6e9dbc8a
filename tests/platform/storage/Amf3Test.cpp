#include "platform/storage/Amf3.h"

#include "support/HeapPeak.h"

#include <gtest/gtest.h>

namespace brimlux::inline platform::amf3 {
namespace {

/// A map whose one name is given again and again, each time to a null: two bytes a member.
QByteArray manyTinyMembers(qsizetype count) {
    return QByteArray::fromHex("0a 0b 01  03 61 01") + QByteArray::fromHex("00 01").repeated(count) + '\x01';
}

/// An array of nulls: a byte an item.
QByteArray manyNulls(int count) {
    return '\x09' + encode(2 * count + 1)->sliced(1) + '\x01' + QByteArray(count, '\x01');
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
        {"a million tiny members", manyTinyMembers(1'000'000).toHex()},
        {"a million nulls", manyNulls(1'000'000).toHex()},
    };
    for (const auto& [fault, hex] : cases)
        EXPECT_FALSE(decode(QByteArray::fromHex(hex))) << fault;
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
