#pragma once

#include <string_view>
#include <typeindex>

namespace brimlux::inline platform {

/// A type string together with the class of the events that carry it: what listeners and commands are
/// keyed by. Two classes may use one string without ever hearing each other.
template <class EventClass>
struct EventType {
    std::string_view name;

    constexpr bool operator==(const EventType&) const = default;
};

/// What all events have in common. Event classes derive from `EventOf`.
class Event {
public:
    using Key = std::pair<std::type_index, std::string_view>;

    [[nodiscard]] const Key& key() const { return key_; }

    /// Keeps the event from every listener that has not heard it yet.
    void stop() { isStopped_ = true; }
    [[nodiscard]] bool isStopped() const { return isStopped_; }

protected:
    explicit Event(Key key) : key_(std::move(key)) {}

private:
    Key key_;
    bool isStopped_ = false;
};

/// The base of an event class, which is an aggregate of its type and its fields:
///
///     struct ShowTipEvent : EventOf<ShowTipEvent> {
///         static constexpr Type SAVE{"save"};
///         WeakRef<Node> tipTarget{};
///     };
///     dispatch(ShowTipEvent{ShowTipEvent::SAVE, button});
template <class Self>
class EventOf : public Event {
public:
    using Type = EventType<Self>;

    EventOf(Type type) : Event({typeid(Self), type.name}) {}

    [[nodiscard]] Type type() const { return {key().second}; }
};

}
