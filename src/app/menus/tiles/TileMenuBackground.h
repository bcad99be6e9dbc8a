#pragma once

#include "lib/view/SizableView.h"

namespace brimlux::app {

/// The band behind a menu of tiles, with an accent line along its top and its bottom.
class TileMenuBackground final : public SizableView {
public:
    void updateLayout() override;

private:
    void build() override;

    Ref<Node> bg_;
    Ref<Node> dividerTop_;
    Ref<Node> dividerBottom_;
};

}
