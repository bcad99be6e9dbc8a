#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Random.h"

#include <typeindex>

namespace brimlux::inline platform {

/// One run of the app: its clock, its random numbers and the state behind every static facade. The
/// runtime is current while it exists, so a test starts afresh by making a new one.
class Runtime {
public:
    explicit Runtime(std::uint64_t seed = 0);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    [[nodiscard]] static Runtime& current();

    [[nodiscard]] Clock& clock() { return clock_; }
    [[nodiscard]] Random& random() { return random_; }

    /// This run's one `T`, default-constructed at first use. States are destroyed newest first, so
    /// destructors must not ask for one.
    template <class T>
    [[nodiscard]] T& state() {
        void* found = findState(typeid(T));
        return *static_cast<T*>(found ? found : addState(typeid(T), std::make_shared<T>()));
    }

private:
    [[nodiscard]] void* findState(std::type_index type) const;
    void* addState(std::type_index type, Ref<void> state);

    Clock clock_;
    Random random_;
    std::map<std::type_index, void*> statesByType_;
    std::vector<Ref<void>> states_;
};

/// Where a static facade keeps what it would otherwise keep in static variables.
template <class T>
[[nodiscard]] T& runState() {
    return Runtime::current().state<T>();
}

[[nodiscard]] inline Random& runRandom() {
    return Runtime::current().random();
}

}
