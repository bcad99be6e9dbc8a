/*
 * Walks a value depth first and writes each part as it is met. Texts, objects and traits each have
 * a table that maps what was written to its index, and a repeat is written as that index. A reader
 * numbers things in the order they arrive, so an entry must be made exactly when its inline form
 * is written. Bytes gather in a buffer that is cut into pieces around each block of data, and
 * `encode` joins the pieces.
 */
#include "platform/storage/Amf3.h"
#include "platform/storage/Amf3Format.h"

#include <QStringList>

#include <bit>
#include <map>

namespace brimlux::inline platform::amf3 {
namespace {

/// The largest number that the format's variable-length numbers hold: 29 bits.
constexpr std::size_t U29_LIMIT = std::size_t{1} << 29;

/// Unwinds the writer; `encodeInPieces` turns it into an error value.
struct Unwritable {
    const char* reason;
};

class Writer {
public:
    // Adds what followed the last block of data, which may be nothing.
    [[nodiscard]] QByteArrayList finish() { return pieces_ << bytes_; }

    void write(const Value& value) {
        if (const auto* flag = value.as<bool>()) {
            write(*flag ? Marker::True : Marker::False);
        } else if (const auto* whole = value.as<int>()) {
            writeInteger(*whole);
        } else if (const auto* real = value.as<double>()) {
            writeDouble(*real);
        } else if (const auto* text = value.as<QString>()) {
            write(Marker::String);
            writeString(*text);
        } else if (const auto* data = value.as<QByteArray>()) {
            if (beginObject(Marker::ByteArray, data))
                writeSized(*data);
        } else if (const auto* array = value.as<Array>()) {
            if (beginObject(Marker::Array, array))
                writeArray(*array);
        } else if (const auto* record = value.as<Record>()) {
            if (beginObject(Marker::Object, record))
                writeRecord(*record);
        } else {
            write(Marker::Null);
        }
    }

private:
    void write(Marker marker) { bytes_ += static_cast<char>(marker); }

    // One to three bytes of seven bits each, or three of them and a fourth of eight.
    void writeU29(std::size_t number) {
        if (number >= U29_LIMIT)
            throw Unwritable{"a length or a count beyond what the format holds"};
        // Below 2^21, leading groups of zero are left out: 300 becomes 0x82 0x2C. From 2^21 on all
        // four bytes are written, since the last one holds eight bits: 2^21 itself becomes 0x80
        // 0xC0 0x80 0x00.
        const int lastBits = number >> 21 ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (lastBits == 8 || number >> shift)
                bytes_ += static_cast<char>(0x80 | (number >> shift & 0x7F));
        }
        bytes_ += static_cast<char>(number & ((1U << lastBits) - 1));
    }

    void writeInteger(int number) {
        if (number < -INTEGER_LIMIT || number >= INTEGER_LIMIT)
            return writeDouble(number);
        write(Marker::Integer);
        // The mask leaves the 29-bit two's complement: -1 becomes 0x1FFFFFFF, from which the
        // reader subtracts 2^29.
        writeU29(static_cast<std::size_t>(number & (2 * INTEGER_LIMIT - 1)));
    }

    void writeDouble(double number) {
        write(Marker::Double);
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes_ += static_cast<char>(std::bit_cast<std::uint64_t>(number) >> shift);
    }

    void writeSized(const QByteArray& data) {
        writeU29(static_cast<std::size_t>(data.size()) << 1 | INLINE_VALUE);
        // The piece shares the buffer of `data` instead of copying it. The header must go out
        // first, with all that was gathered before it.
        pieces_ << std::exchange(bytes_, {}) << data;
    }

    void writeString(const QString& text) {
        // The empty text gets no index, because the reader does not count it either. It is written
        // as the single byte 0x01.
        if (!text.isEmpty()) {
            if (const auto [entry, isNew] = strings_.try_emplace(text, strings_.size()); !isNew)
                return writeU29(entry->second << 1);
        }
        writeSized(text.toUtf8());
    }

    // False when the object came earlier, and a reference to it has been written.
    bool beginObject(Marker marker, const void* identity) {
        write(marker);
        // The address stands for the object, so equal contents stored apart are written twice. The
        // entry comes before the contents, as in the reader, so an outer array has a lower index
        // than the arrays inside it.
        const auto [entry, isNew] = objects_.try_emplace(identity, objects_.size());
        if (!isNew)
            writeU29(entry->second << 1);
        return isNew;
    }

    void writeArray(const Array& array) {
        writeU29(array.items.size() << 1 | INLINE_VALUE);
        // An empty name ends the named items, of which there are none here.
        writeString({});
        for (const Value& item : array.items)
            write(item);
    }

    void writeRecord(const Record& record) {
        // An empty name would end a map's members, so a record that has one lists its names as a class does.
        const bool isMap =
            record.alias.isEmpty() && std::ranges::none_of(record.members, &QString::isEmpty, &Member::name);
        // The alias and the sealed names together are the key, so records share traits only when
        // their members also come in the same order. Maps all share the key of one empty text.
        QStringList traits{record.alias};
        if (!isMap)
            std::ranges::transform(record.members, std::back_inserter(traits), &Member::name);
        if (const auto [entry, isNew] = traits_.try_emplace(traits, traits_.size()); isNew) {
            const auto numSealed = static_cast<std::size_t>(traits.size() - 1);
            // The count sits above four flag bits: a class of three members gives 0x33, a map
            // 0x0B.
            writeU29(numSealed << 4 | (isMap ? DYNAMIC : 0) | INLINE_TRAITS | INLINE_VALUE);
            for (const QString& name : traits)
                writeString(name);
        } else {
            writeU29(entry->second << 2 | INLINE_VALUE);
        }

        // A class's values follow the order of its sealed names, so they need no names of their
        // own.
        for (const Member& member : record.members) {
            if (isMap)
                writeString(member.name);
            write(member.value);
        }
        if (isMap)
            writeString({});
    }

    QByteArrayList pieces_;
    /// What has been written since the last piece.
    QByteArray bytes_;
    std::map<QString, std::size_t> strings_;
    std::map<const void*, std::size_t> objects_;
    std::map<QStringList, std::size_t> traits_;
};

}

Result<QByteArray> encode(const Value& value) {
    Result<QByteArrayList> pieces = encodeInPieces(value);
    if (!pieces)
        return pieces.error();
    // Joining makes one buffer for everything, which can fail even though the pieces fitted in
    // memory.
    try {
        return pieces->join();
    } catch (const std::bad_alloc&) {
        return Error{"Not enough memory for the AMF3 bytes"};
    }
}

Result<QByteArrayList> encodeInPieces(const Value& value) {
    try {
        Writer writer;
        writer.write(value);
        return writer.finish();
    } catch (const Unwritable& fault) {
        return Error{QString("Cannot write AMF3: ") + fault.reason};
    } catch (const std::bad_alloc&) {
        return Error{"Not enough memory for the AMF3 bytes"};
    }
}

}
