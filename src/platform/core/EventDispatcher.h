#pragma once

#include "platform/core/Event.h"
#include "platform/core/Signal.h"

#include <map>

namespace brimlux::inline platform {

/// Hands events to the listeners of their type and class. Every node is one, and so is the event bus.
class EventDispatcher : public Object {
public:
    /// The handler takes the event by reference, or nothing. Higher priorities hear it first.
    template <class E, std::derived_from<Object> Owner, class Handler>
    Connection on(EventType<E> type, Owner& owner, Handler handler, int priority = 0) {
        Callback<Event&> downcast(owner, [typed = Callback<E&>(owner, std::move(handler))](Event& event) {
            typed(static_cast<E&>(event));
        });
        return listen({typeid(E), type.name}, std::move(downcast), priority);
    }

    template <class E>
    [[nodiscard]] bool hasListeners(EventType<E> type) const {
        return hasListeners({typeid(E), type.name});
    }

    void dispatch(Event& event);
    void dispatch(Event&& event) { dispatch(event); }

private:
    Connection listen(const Event::Key& key, Callback<Event&> callback, int priority);
    [[nodiscard]] bool hasListeners(const Event::Key& key) const;

    std::map<Event::Key, Signal<Event&>> listeners_;
};

}
