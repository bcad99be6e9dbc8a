#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace brimlux::inline platform {

template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using WeakRef = std::weak_ptr<T>;

/// The base of everything that can own listeners, timers and tweens, all of which end with it.
///
/// An object that came from `make` is also kept alive while one of its callbacks runs, so a handler
/// may drop the last reference to its own object.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Expires when the object goes.
    [[nodiscard]] WeakRef<const void> lifetime() const;

protected:
    /// The second phase of construction: `make` calls it once the object is whole and shared.
    virtual void build() {}

private:
    template <std::derived_from<Object> T, class... Args>
    friend Ref<T> make(Args&&... args);

    // Stands in for the shared pointer of an object that is a member, a local or under construction.
    mutable Ref<const void> token_;
};

/// Constructs a `T`, then lets it build its parts.
template <std::derived_from<Object> T, class... Args>
Ref<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Object&>(*object).build();
    return object;
}

/// A new owning reference to an object that came from `make`.
template <std::derived_from<Object> T>
[[nodiscard]] Ref<T> refTo(T& object) {
    return std::static_pointer_cast<T>(object.shared_from_this());
}

}
