#pragma once

#include "platform/display/Container.h"

namespace brimlux::app {

/// A small accent square standing on a corner, centred on its origin, which marks a line that can be dragged.
/// Touches pass through it.
class DiamondMarker final : public Container {
protected:
    void build() override;
};

}
