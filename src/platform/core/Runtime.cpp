/*
 * Holds the one current run and its states, each kept in a vector for order and in a map for
 * lookup.
 */
#include "platform/core/Runtime.h"

#include <cassert>

namespace brimlux::inline platform {
namespace {

Runtime* currentRuntime = nullptr;

}

Runtime::Runtime(std::uint64_t seed) : random_(seed) {
    assert(!currentRuntime && "only one run at a time");
    currentRuntime = this;
}

Runtime::~Runtime() {
    // Popped one by one, since a vector promises no order of destruction. The run is still current
    // meanwhile, so destructors can reach its clock.
    while (!states_.empty())
        states_.pop_back();
    currentRuntime = nullptr;
}

Runtime& Runtime::current() {
    assert(currentRuntime && "no Runtime exists");
    return *currentRuntime;
}

void* Runtime::findState(std::type_index type) const {
    const auto found = statesByType_.find(type);
    return found == statesByType_.end() ? nullptr : found->second;
}

void* Runtime::addState(std::type_index type, Ref<void> state) {
    return statesByType_[type] = states_.emplace_back(std::move(state)).get();
}

}
