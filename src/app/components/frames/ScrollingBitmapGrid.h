#pragma once

#include "lib/components/scrolling/PendingTap.h"

namespace brimlux::app {

/// Square swatches of repeating tiles in two or three rows that scroll sideways. At first none is selected.
class ScrollingBitmapGrid final : public SizableView {
public:
    explicit ScrollingBitmapGrid(std::vector<Ref<Bitmap>> bitmapList) : bitmapList_(std::move(bitmapList)) {}

    /// Null when there is no selection.
    [[nodiscard]] const Ref<Bitmap>& selectedBitmap() const { return selectedBitmap_; }
    void setSelectedBitmap(const Ref<Bitmap>& bitmap);

    /// How far past its right edge the grid shows, as it does not clip its swatches: the room to the edge
    /// of its owner. The last swatch that shows is cut across its face within it, from the next layout on.
    void setOverhang(double pixels) { overhang_ = pixels; }

    void updateLayout() override;

    /// Sent for every change of the selection, with null when it is cleared.
    Signal<const Ref<Bitmap>&> bitmapChanged;

private:
    class Swatch;

    void build() override;
    void moveFrame();

    std::vector<Ref<Bitmap>> bitmapList_;
    Ref<Bitmap> selectedBitmap_;
    /// In the order of `bitmapList_`.
    std::vector<Ref<Swatch>> buttonList_;
    Ref<BorderBox> colorBorder_;
    Ref<MaskedTouchScroller> scroller_;
    PendingTap pendingTap_;
    double overhang_ = 0;
};

}
