/*
 * Moves large contents into shared, immutable storage, and finds record members by a linear search
 * that keeps them in the order they were added. Where a name occurs twice, the first one counts.
 */
#include "platform/storage/Amf3.h"

#include <cmath>
#include <limits>

namespace brimlux::inline platform::amf3 {

Value::Value(QByteArray value) : content_(std::make_shared<const QByteArray>(std::move(value))) {}

Value::Value(Array value) : content_(std::make_shared<const Array>(std::move(value))) {}

Value::Value(Record value) : content_(std::make_shared<const Record>(std::move(value))) {}

std::optional<int> Value::toInt() const {
    if (const auto* whole = as<int>())
        return *whole;
    const auto* real = as<double>();
    using Limits = std::numeric_limits<int>;
    // A real of 3.0 gives 3, and 3.5 gives nothing. NaN fails the first comparison and an infinity
    // the range, so neither reaches the cast.
    if (real && *real == std::trunc(*real) && *real >= Limits::min() && *real <= Limits::max())
        return static_cast<int>(*real);
    return std::nullopt;
}

Value Record::operator[](const QString& name) const {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? Value() : found->value;
}

void Record::set(const QString& name, Value value) {
    if (const auto found = std::ranges::find(members, name, &Member::name); found != members.end())
        found->value = std::move(value);
    else
        members.push_back({name, std::move(value)});
}

}
