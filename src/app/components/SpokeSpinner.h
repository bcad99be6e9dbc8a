#pragma once

#include "platform/core/Timer.h"
#include "platform/display/Container.h"

namespace brimlux::app {

/// The large busy sign: a finger wide, centred on its origin, and turning for as long as it exists.
class SpokeSpinner final : public Container {
private:
    void build() override;

    Timer turning_{80ms};
};

}
