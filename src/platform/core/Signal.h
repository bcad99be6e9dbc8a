#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Connection.h"

#include <algorithm>
#include <vector>

namespace brimlux::inline platform {

/// A list of listeners with typed arguments.
///
/// Listeners run by falling priority, then in the order they were connected. While a signal is being
/// sent, a listener may connect others (they hear the next one), disconnect others (they hear no more)
/// or destroy the signal itself.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    template <std::derived_from<Object> Owner, class Handler>
    Connection connect(Owner& owner, Handler handler, int priority = 0) {
        return connect(Callback<Args...>(owner, std::move(handler)), priority);
    }

    Connection connect(Callback<Args...> callback, int priority = 0) {
        if (listeners_.size() == listeners_.capacity())
            dropEnded();
        auto listener = std::make_shared<Listener>(Listener{{}, std::move(callback), priority});
        auto place = listeners_.end();
        while (place != listeners_.begin() && (*std::prev(place))->priority < priority)
            --place;
        return Connection(*listeners_.insert(place, std::move(listener)));
    }

    [[nodiscard]] bool hasListeners() const {
        return std::any_of(listeners_.begin(), listeners_.end(), [](auto& each) { return each->isLive(); });
    }

    void emit(Args... args) {
        emitWhile([] { return true; }, args...);
    }

    /// Asks `proceed` before each listener.
    void emitWhile(const auto& proceed, Args... args) {
        dropEnded();
        for (const auto snapshot = listeners_; const auto& listener : snapshot) {
            if (listener->isConnected && proceed())
                listener->callback(args...);
        }
    }

private:
    struct Listener : Connection::Link {
        Callback<Args...> callback;
        int priority;

        [[nodiscard]] bool isLive() const { return isConnected && callback; }
    };

    void dropEnded() {
        std::erase_if(listeners_, [](auto& each) { return !each->isLive(); });
    }

    std::vector<Ref<Listener>> listeners_;
};

extern template class Signal<>;

}
