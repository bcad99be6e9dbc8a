#include "platform/storage/Amf3.h"

#include <gtest/gtest.h>

namespace brimlux::inline platform::amf3 {
namespace {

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
        EXPECT_EQ(encode(value).toHex().toStdString(), bytes.toHex().toStdString());
        const Result<Value> read = decode(bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(encode(*read), bytes);
        EXPECT_EQ(read->toInt(), value.toInt());
        for (qsizetype length = 0; length < bytes.size(); ++length)
            EXPECT_FALSE(decode(bytes.first(length)));
    }
}

TEST(Amf3, RefusesDataThatLies) {
    QByteArray chain = "09 81 49 01  09 01 01";
    for (int link = 1; link < 100; ++link)
        chain += " 09 03 01 09" + QByteArray::fromHex(encode(link * 2).toHex().mid(2)).toHex();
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

}
}
