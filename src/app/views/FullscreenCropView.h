#pragma once

#include "lib/components/ButtonBar.h"

namespace brimlux::app {

class CropView;

/// Shows a picture over the whole stage under a crop frame, above "Discard" and "Apply". Every layout
/// starts the frame afresh.
class FullscreenCropView final : public SizableView {
public:
    explicit FullscreenCropView(Ref<Bitmap> bitmapData) : bitmapData_(std::move(bitmapData)) {}

    [[nodiscard]] ButtonBar& buttonBar() const { return *buttonBar_; }
    /// The framed part at the picture's own resolution.
    [[nodiscard]] Ref<Bitmap> cutOut() const;

protected:
    void build() override;
    void updateLayout() override;

private:
    Ref<Bitmap> bitmapData_;
    Ref<BitmapNode> underlay_;
    Ref<BitmapNode> bitmap_;
    Ref<ButtonBar> buttonBar_;
    Ref<CropView> cropView_;
};

}
