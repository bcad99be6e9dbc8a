/*
 * Ties a lifetime to the shared pointer where there is one, and otherwise to a token made on first
 * request.
 */
#include "platform/core/Object.h"

namespace brimlux::inline platform {

WeakRef<const void> Object::lifetime() const {
    if (WeakRef<const Object> self = weak_from_this(); !self.expired())
        return self;
    if (!token_)
        token_ = std::make_shared<char>();
    return token_;
}

}
