#pragma once

#include "platform/display/BitmapNode.h"
#include "platform/display/Container.h"

namespace brimlux::inline lib {

/// A container around one bitmap, which takes touches as a whole.
class BitmapSprite : public Container {
public:
    explicit BitmapSprite(Ref<Bitmap> bitmapData = nullptr)
        : bitmap_(make<BitmapNode>(std::move(bitmapData))) {}

    [[nodiscard]] BitmapNode& bitmap() const { return *bitmap_; }
    [[nodiscard]] const Ref<Bitmap>& bitmapData() const { return bitmap_->bitmapData(); }
    void setBitmapData(Ref<Bitmap> bitmapData) { bitmap_->setBitmapData(std::move(bitmapData)); }

    /// Puts the middle of the bitmap's left edge at the origin.
    void centerVertically() { bitmap_->setY(-bitmap_->height() / 2); }

protected:
    void build() override;

private:
    Ref<BitmapNode> bitmap_;
};

}
