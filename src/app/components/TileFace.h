#pragma once

#include "lib/view/SizableView.h"

namespace brimlux::inline platform {
class ArtClip;
}

namespace brimlux::app {

/// The face of a tool or thumbnail tile, in the shade of the theme. An accent outline lies just outside it.
class TileFace final : public SizableView {
public:
    void updateLayout() override;

private:
    void build() override;
    void followTheme();

    Ref<Node> stroke_;
    Ref<ArtClip> art_;
};

}
