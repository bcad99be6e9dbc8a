#pragma once

#include "platform/display/Container.h"

namespace brimlux::inline lib {

/// A rule that places the children of a container.
class ILayout {
public:
    virtual ~ILayout() = default;

    virtual void update(Container& container) const = 0;
};

}
