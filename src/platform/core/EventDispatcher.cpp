/*
 * Keeps one signal per event key: listen creates it on demand, while dispatch and hasListeners
 * only look it up.
 */
#include "platform/core/EventDispatcher.h"

namespace brimlux::inline platform {

void EventDispatcher::dispatch(Event& event) {
    const auto found = listeners_.find(event.key());
    if (found == listeners_.end())
        return;
    // Holds a shared dispatcher, and with it the map, until the listeners are done.
    const auto keepAlive = weak_from_this().lock();
    found->second.emitWhile([&event] { return !event.isStopped(); }, event);
}

Connection EventDispatcher::listen(const Event::Key& key, Callback<Event&> callback, int priority) {
    return listeners_[key].connect(std::move(callback), priority);
}

bool EventDispatcher::hasListeners(const Event::Key& key) const {
    const auto found = listeners_.find(key);
    return found != listeners_.end() && found->second.hasListeners();
}

}
