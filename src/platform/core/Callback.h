#pragma once

#include "platform/core/Object.h"

#include <functional>

namespace brimlux::inline platform {

/// A function tied to an owner: calling it does nothing once the owner has gone.
///
/// The handler is a member function of the owner or a lambda, and may leave out the arguments. A lambda
/// may capture `this` of the owner, but never a `Ref` to it.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <std::derived_from<Object> Owner, class Handler>
    Callback(Owner& owner, Handler handler)
        : owner_(owner.lifetime()), function_([&owner, call = std::move(handler)](Args... args) mutable {
              if constexpr (std::is_member_function_pointer_v<Handler>)
                  invoke(std::bind_front(call, &owner), std::forward<Args>(args)...);
              else
                  invoke(call, std::forward<Args>(args)...);
          }) {}

    /// False when empty, and once the owner has gone.
    explicit operator bool() const { return !owner_.expired(); }

    void operator()(Args... args) const {
        if (const auto keepAlive = owner_.lock())
            function_(std::forward<Args>(args)...);
    }

private:
    static void invoke(auto&& function, [[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<decltype(function), Args...>)
            function(std::forward<Args>(args)...);
        else
            function();
    }

    WeakRef<const void> owner_;
    std::function<void(Args...)> function_;
};

}
