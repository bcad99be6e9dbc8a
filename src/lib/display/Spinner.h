#pragma once

#include "platform/core/Timer.h"
#include "platform/display/Container.h"

namespace brimlux::inline lib {

/// A busy sign of fading spokes around its origin, which turns while it is on the stage.
class Spinner : public Container {
public:
    /// The spokes reach from `radius` to twice that.
    explicit Spinner(int slices = 12, int radius = 6) : slices_(slices), radius_(radius) {}

protected:
    void build() override;

private:
    int slices_;
    int radius_;
    Timer timer_{50ms};
};

}
