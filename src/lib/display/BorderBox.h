#pragma once

#include "lib/view/SizableView.h"
#include "platform/display/BitmapNode.h"

#include <array>

namespace brimlux::inline lib {

/// A rectangular outline that lies inside the view's edges.
class BorderBox : public SizableView {
public:
    /// Without a swatch the outline has the accent colour.
    explicit BorderBox(int borderSize = 1, Ref<Bitmap> borderData = nullptr);

    [[nodiscard]] int borderSize() const { return borderSize_; }
    void setBorderSize(int size);
    void setBitmapData(const Ref<Bitmap>& borderData);

    void updateLayout() override;

protected:
    void build() override;

private:
    int borderSize_;
    std::array<Ref<BitmapNode>, 4> sides_;
};

}
