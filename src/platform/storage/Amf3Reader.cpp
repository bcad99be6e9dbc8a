#include "platform/storage/Amf3.h"
#include "platform/storage/Amf3Format.h"

#include <QStringList>
#include <QtEndian>

namespace brimlux::inline platform::amf3 {
namespace {

constexpr int MAX_DEPTH = 64;

/// Unwinds the reader; `decode` turns it into an error value.
struct Malformed {
    const char* reason;
};

/// Every value read consumes at least a byte and nothing is reserved on the data's word, so the memory
/// taken is bounded by the length of the data.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : rest_(bytes) {}

    Value readAll() {
        Value value = readValue(0);
        if (!rest_.isEmpty())
            throw Malformed{"bytes after the value"};
        return value;
    }

private:
    struct Traits {
        QString alias;
        QStringList sealedNames;
        bool isDynamic;
    };

    /// An array, record or byte array, with the number of levels below it. Null while it is being read.
    struct Complex {
        Value value;
        int height = 0;
    };

    template <class T>
    static const T& lookUp(const std::vector<T>& table, std::uint32_t index) {
        if (index >= table.size())
            throw Malformed{"a reference to nothing"};
        return table[index];
    }

    QByteArrayView take(qsizetype count) {
        if (count > rest_.size())
            throw Malformed{"cut short"};
        return std::exchange(rest_, rest_.sliced(count)).first(count);
    }

    std::uint8_t readByte() { return static_cast<std::uint8_t>(take(1).front()); }

    std::uint32_t readU29() {
        std::uint32_t number = 0;
        for (int index = 0; index < 3; ++index) {
            const std::uint8_t byte = readByte();
            number = number << 7 | (byte & 0x7FU);
            if (byte < 0x80)
                return number;
        }
        return number << 8 | readByte();
    }

    QString readString() {
        const std::uint32_t header = readU29();
        if (!(header & INLINE_VALUE))
            return lookUp(strings_, header >> 1);
        return header >> 1 == 0 ? QString() : strings_.emplace_back(QString::fromUtf8(take(header >> 1)));
    }

    Value readValue(int depth) {
        switch (const auto marker = static_cast<Marker>(readByte())) {
        case Marker::Undefined:
        case Marker::Null:
            return {};
        case Marker::False:
        case Marker::True:
            return marker == Marker::True;
        case Marker::Integer: {
            const auto number = static_cast<int>(readU29());
            return number < INTEGER_LIMIT ? number : number - 2 * INTEGER_LIMIT;
        }
        case Marker::Double:
            return qFromBigEndian<double>(take(sizeof(double)).data());
        case Marker::String:
            return readString();
        case Marker::Array:
        case Marker::Object:
        case Marker::ByteArray:
            return readComplex(marker, depth);
        }
        throw Malformed{"an unknown kind of value"};
    }

    Value readComplex(Marker marker, int depth) {
        const std::uint32_t header = readU29();
        if (!(header & INLINE_VALUE)) {
            const Complex& earlier = lookUp(objects_, header >> 1);
            if (earlier.value.isNull())
                throw Malformed{"a value that contains itself"};
            reach(depth + earlier.height);
            return earlier.value;
        }

        const int deepestOutside = std::exchange(deepest_, 0);
        reach(depth);
        const std::size_t index = objects_.size();
        objects_.emplace_back();
        Value value = marker == Marker::Object  ? Value(readRecord(header, depth + 1))
                      : marker == Marker::Array ? Value(readArray(header >> 1, depth + 1))
                                                : Value(take(header >> 1).toByteArray());
        objects_[index] = {value, deepest_ - depth};
        reach(deepestOutside);
        return value;
    }

    // References count too: a chain of them nests as deeply as a chain of inline values.
    void reach(int depth) {
        if (depth > MAX_DEPTH)
            throw Malformed{"nested too deeply"};
        deepest_ = std::max(deepest_, depth);
    }

    Array readArray(std::uint32_t length, int depth) {
        if (!readString().isEmpty())
            throw Malformed{"an array with named items"};
        Array array;
        while (array.items.size() < length)
            array.items.push_back(readValue(depth));
        return array;
    }

    Traits readTraits(std::uint32_t header) {
        if (!(header & INLINE_TRAITS))
            return lookUp(traits_, header >> 2);
        if (header & EXTERNALIZABLE)
            throw Malformed{"a record in a format of its own"};
        Traits traits{readString(), {}, (header & DYNAMIC) != 0};
        while (traits.sealedNames.size() < header >> 4)
            traits.sealedNames.append(readString());
        return traits_.emplace_back(std::move(traits));
    }

    Record readRecord(std::uint32_t header, int depth) {
        const Traits traits = readTraits(header);
        Record record{traits.alias};
        for (const QString& name : traits.sealedNames)
            record.members.push_back({name, readValue(depth)});
        if (traits.isDynamic) {
            for (QString name = readString(); !name.isEmpty(); name = readString())
                record.members.push_back({name, readValue(depth)});
        }
        return record;
    }

    QByteArrayView rest_;
    std::vector<QString> strings_;
    std::vector<Complex> objects_;
    std::vector<Traits> traits_;
    int deepest_ = 0;
};

}

Result<Value> decode(QByteArrayView bytes) {
    try {
        return Reader(bytes).readAll();
    } catch (const Malformed& fault) {
        return Error{QString("Malformed AMF3: ") + fault.reason};
    }
}

}
