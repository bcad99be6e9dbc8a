#pragma once

#include "platform/core/Signal.h"

#include <optional>

namespace brimlux::inline lib {

/// What the `changed` signal of a control, a row or a menu carries.
template <class T>
struct ChangeEvent {
    T newValue;
    std::optional<T> oldValue{};
};

template <class T>
using ChangeSignal = Signal<const ChangeEvent<T>&>;

}
