#pragma once

#include "platform/core/Object.h"

#include <functional>
#include <map>
#include <typeindex>

namespace brimlux::inline platform {

/// The single instances of a context, each made when it is first asked for.
class Injector {
public:
    template <class T>
    void map(std::function<Ref<T>()> factory) {
        entries_[typeid(T)] = {std::move(factory), nullptr};
    }

    /// `T` must have been mapped.
    template <class T>
    [[nodiscard]] T& get() {
        return *static_cast<T*>(instanceOf(typeid(T)));
    }

private:
    struct Entry {
        std::function<Ref<void>()> factory;
        Ref<void> instance;
    };

    void* instanceOf(std::type_index type);

    std::map<std::type_index, Entry> entries_;
};

}
