#pragma once

#include "platform/core/Object.h"
#include "platform/core/Result.h"

#include <QByteArrayList>

#include <vector>

/// The AMF3 encoding of typed records, in which the settings and the scratch picture are stored.
namespace brimlux::inline platform::amf3 {

struct Record;
struct Array;

/// One value. Byte arrays, arrays and records are immutable and shared, so a value is cheap to copy however
/// often the data referred to one part, and a copy is the same object to the writer, which writes it once.
class Value {
public:
    /// Null.
    Value() = default;
    Value(bool value) : content_(value) {}
    Value(int value) : content_(value) {}
    Value(double value) : content_(value) {}
    Value(QString value) : content_(std::move(value)) {}
    Value(QByteArray value);
    Value(Array value);
    Value(Record value);
    Value(const char*) = delete;

    [[nodiscard]] bool isNull() const { return std::holds_alternative<std::monostate>(content_); }

    /// The content when it is a `T`, else null.
    template <class T>
    [[nodiscard]] const T* as() const {
        if constexpr (std::is_same_v<T, QByteArray> || std::is_same_v<T, Array> ||
                      std::is_same_v<T, Record>) {
            const auto* shared = std::get_if<Ref<const T>>(&content_);
            return shared ? shared->get() : nullptr;
        } else {
            return std::get_if<T>(&content_);
        }
    }

    /// A whole number in the range of `int`, in either form: the format keeps those beyond 29 bits as reals.
    [[nodiscard]] std::optional<int> toInt() const;

private:
    std::variant<std::monostate, bool, int, double, QString, Ref<const QByteArray>, Ref<const Array>,
                 Ref<const Record>>
        content_;
};

struct Member {
    QString name;
    Value value;
};

struct Array {
    std::vector<Value> items{};
};

/// An object: of the class that `alias` names, or a plain map when that is empty.
struct Record {
    QString alias{};
    std::vector<Member> members{};

    /// Null when there is no such member.
    [[nodiscard]] Value operator[](const QString& name) const;
    void set(const QString& name, Value value);
};

/// A text or byte array of 256 MiB or more, more than 2^28 objects, texts or classes, or too little memory
/// is an error.
Result<QByteArray> encode(const Value& value);
/// The same bytes in pieces that share the value's byte arrays, which saves copying a large one.
Result<QByteArrayList> encodeInPieces(const Value& value);

/// Reads one value that takes up all of `bytes`. Data that is cut short, nested too deeply, circular, of a
/// kind that `Value` cannot hold or lying about a length or a reference is an error. So is data of far more
/// values than its length could hold, in the form read or in the form that `encode` gives the same values.
Result<Value> decode(QByteArrayView bytes);

}
