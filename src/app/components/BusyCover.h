#pragma once

#include "lib/view/SizableView.h"

namespace brimlux::app {

/// A turning spinner on a veil that takes every touch.
class BusyCover final : public SizableView {
public:
    void updateLayout() override;

private:
    void build() override;

    Ref<Node> underlay_;
    Ref<Node> spinner_;
};

}
