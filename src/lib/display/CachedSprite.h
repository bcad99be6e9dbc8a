#pragma once

#include "platform/display/Container.h"

namespace brimlux::inline lib {

/// Vector art drawn once into a bitmap, `scale` pixels to its unit, and shown at its own size plus a margin
/// of one unit.
class CachedSprite : public Container {
public:
    explicit CachedSprite(Ref<Node> target, double scale = 2)
        : target_(std::move(target)), rasterScale_(scale) {}

protected:
    void build() override;

private:
    /// Held only until it has been drawn.
    Ref<Node> target_;
    double rasterScale_;
};

}
