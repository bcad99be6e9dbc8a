#pragma once

#include "lib/view/SizableView.h"
#include "platform/graphics/Bitmap.h"
#include "platform/input/Gestures.h"

namespace brimlux::inline lib {
class Image;
}

namespace brimlux::app {

/// Shows a picture over the whole stage, to be zoomed and panned, until it is tapped.
class FullScreenImageView final : public SizableView {
public:
    explicit FullScreenImageView(Ref<Bitmap> picture) : picture_(std::move(picture)) {}

    void remove() { removeFromParent(); }

    void updateLayout() override;

private:
    void build() override;
    Ref<Bitmap> picture_;
    Ref<Node> underlay_;
    Ref<Container> container_;
    Ref<lib::Image> image_;
    Ref<ZoomGesture> zoomGesture_;
    Ref<PanGesture> panGesture_;
    Ref<TapGesture> tapGesture_;
};

}
