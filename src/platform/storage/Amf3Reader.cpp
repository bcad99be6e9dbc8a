#include "platform/storage/Amf3.h"
#include "platform/storage/Amf3Format.h"

#include <QStringList>
#include <QtEndian>

namespace brimlux::inline platform::amf3 {
namespace {

constexpr int MAX_DEPTH = 64;
/// What the values built may take, in bytes for each byte of the data read so far, and besides. A value
/// takes tens of bytes however few it is stored in, so data of many tiny ones would take tens of times its
/// length: the app's settings take 23 bytes a byte, its picture 1, and a run of nulls 67.
constexpr std::size_t MAX_BUILT_PER_BYTE_READ = 32;
constexpr std::size_t BUILT_ALLOWANCE = std::size_t{64} << 10;
/// What the heap adds to an allocation, and what a shared value's counts take.
constexpr std::size_t ALLOCATION_OVERHEAD = 16;
constexpr std::size_t SHARED_OVERHEAD = 16;

/// Unwinds the reader; `decode` turns it into an error value.
struct Malformed {
    const char* reason;
};

/// Nothing is reserved on the data's word alone, and every allocation is counted before it is made, so the
/// memory taken never outgrows the data read by more than a small factor. A file of many tiny values is
/// refused while it is read, not once it has filled the memory.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : all_(bytes), rest_(bytes) {}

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

    /// Where a length counts things of a byte or more each, which the data must still hold.
    void expectAtLeast(std::uint32_t count) const {
        if (count > static_cast<std::size_t>(rest_.size()))
            throw Malformed{"cut short"};
    }

    QByteArrayView take(qsizetype count) {
        if (count > rest_.size())
            throw Malformed{"cut short"};
        return std::exchange(rest_, rest_.sliced(count)).first(count);
    }

    /// Counts every allocation ever made, freed or not, as the heap sees them.
    void spend(std::size_t bytes) {
        built_ += bytes + ALLOCATION_OVERHEAD;
        const auto read = static_cast<std::size_t>(all_.size() - rest_.size());
        if (built_ > MAX_BUILT_PER_BYTE_READ * read + BUILT_ALLOWANCE)
            throw Malformed{"far more values than its length holds"};
    }

    /// Pays for the vector's next buffer, before it grows into it.
    template <class T>
    void spendToAdd(const std::vector<T>& items) {
        if (items.size() == items.capacity())
            spend(sizeof(T) * std::max<std::size_t>(2 * items.capacity(), 1));
    }

    template <class T>
    T& add(std::vector<T>& items, T item) {
        spendToAdd(items);
        return items.emplace_back(std::move(item));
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
        if (header >> 1 == 0)
            return {};
        const QByteArrayView utf8 = take(header >> 1);
        spend(sizeof(char16_t) * (static_cast<std::size_t>(utf8.size()) + 1));
        return add(strings_, QString::fromUtf8(utf8));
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
        add(objects_, {});
        Value value;
        if (marker == Marker::ByteArray) {
            const QByteArrayView bytes = take(header >> 1);
            spend(static_cast<std::size_t>(bytes.size()));
            spend(sizeof(QByteArray) + SHARED_OVERHEAD);
            value = bytes.toByteArray();
        } else {
            spend(std::max(sizeof(Array), sizeof(Record)) + SHARED_OVERHEAD);
            value = marker == Marker::Object ? Value(readRecord(header, depth + 1))
                                             : Value(readArray(header >> 1, depth + 1));
        }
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
        while (array.items.size() < length) {
            spendToAdd(array.items);
            array.items.push_back(readValue(depth));
        }
        return array;
    }

    Traits readTraits(std::uint32_t header) {
        if (!(header & INLINE_TRAITS))
            return lookUp(traits_, header >> 2);
        if (header & EXTERNALIZABLE)
            throw Malformed{"a record in a format of its own"};
        Traits traits{readString(), {}, (header & DYNAMIC) != 0};
        const std::uint32_t numSealed = header >> 4;
        expectAtLeast(numSealed);
        spend(sizeof(QString) * numSealed);
        traits.sealedNames.reserve(numSealed);
        while (traits.sealedNames.size() < numSealed)
            traits.sealedNames.append(readString());
        return add(traits_, std::move(traits));
    }

    Record readRecord(std::uint32_t header, int depth) {
        const Traits traits = readTraits(header);
        Record record{traits.alias};
        // Each sealed member's value takes a byte at least.
        const auto numSealed = static_cast<std::uint32_t>(traits.sealedNames.size());
        expectAtLeast(numSealed);
        spend(sizeof(Member) * numSealed);
        record.members.reserve(numSealed);
        const auto addMember = [&](const QString& name) {
            spendToAdd(record.members);
            record.members.push_back({name, readValue(depth)});
        };
        for (const QString& name : traits.sealedNames)
            addMember(name);
        if (traits.isDynamic) {
            for (QString name = readString(); !name.isEmpty(); name = readString())
                addMember(name);
        }
        return record;
    }

    QByteArrayView all_;
    QByteArrayView rest_;
    std::vector<QString> strings_;
    std::vector<Complex> objects_;
    std::vector<Traits> traits_;
    int deepest_ = 0;
    std::size_t built_ = 0;
};

/// Whether the pieces hold these bytes and no others, compared where they lie.
bool hold(const QByteArrayList& pieces, QByteArrayView bytes) {
    for (const QByteArray& piece : pieces) {
        if (!bytes.startsWith(piece))
            return false;
        bytes = bytes.sliced(piece.size());
    }
    return bytes.isEmpty();
}

}

// What is read is written back, by the store at every start. The writer's form of the same values may be
// shorter (a number in its shortest bytes, a text given again as a reference), or name a class's members once
// rather than in every record, and so cost the reader more for each byte. Data in another form than the
// writer's is read only if the reader would accept it in the writer's form too, so that what is accepted once
// is accepted at every start after.
Result<Value> decode(QByteArrayView bytes) {
    try {
        Value value = Reader(bytes).readAll();
        const Result<QByteArrayList> written = encodeInPieces(value);
        if (!written)
            throw Malformed{"values that could not be written back"};
        if (!hold(*written, bytes)) {
            try {
                std::ignore = Reader(written->join()).readAll();
            } catch (const Malformed&) {
                throw Malformed{"values that would be refused once written back"};
            }
        }
        return value;
    } catch (const Malformed& fault) {
        return Error{QString("Malformed AMF3: ") + fault.reason};
    } catch (const std::bad_alloc&) {
        return Error{"Not enough memory for the AMF3 values"};
    }
}

}
