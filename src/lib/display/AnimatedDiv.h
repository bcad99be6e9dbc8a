#pragma once

#include "lib/view/SizableView.h"
#include "platform/core/Tween.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::inline lib {

/// A bar that takes the view's width at once and slides to its height. It ignores touches.
class AnimatedDiv : public SizableView {
public:
    /// With `bottomAlign` the bar grows upward, its bottom edge at y = 1.
    explicit AnimatedDiv(Ref<Bitmap> bitmapData, double height = 1, bool bottomAlign = false);

    [[nodiscard]] const Ref<Bitmap>& bitmapData() const { return bar_->bitmapData(); }
    void setBitmapData(Ref<Bitmap> bitmapData) { bar_->setBitmapData(std::move(bitmapData)); }

    void updateLayout() override;

protected:
    void build() override;

private:
    void alignBar();

    Ref<BitmapNode> bar_;
    bool isBottomAligned_;
    ScopedTween slide_;
};

}
