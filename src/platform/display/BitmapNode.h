#pragma once

#include "platform/display/Node.h"
#include "platform/graphics/Bitmap.h"

namespace brimlux::inline platform {

/// Shows a bitmap, always smoothly, and follows its changes. It takes touches over all of its pixels, the
/// transparent ones included.
class BitmapNode : public Node {
public:
    explicit BitmapNode(Ref<Bitmap> bitmap = nullptr);

    /// Null when nothing is shown.
    [[nodiscard]] const Ref<Bitmap>& bitmapData() const { return bitmap_; }
    /// The node keeps its scale, so its size follows the bitmap's.
    void setBitmapData(Ref<Bitmap> bitmap);

protected:
    [[nodiscard]] Extents measure() const override;
    void paint(QPainter& painter) const override;
    [[nodiscard]] QRect solidPixels(const QTransform& transform) const override;

private:
    void onPixelsChanged(QRect area);
    [[nodiscard]] const Bitmap& pixelsFor(QSizeF shownSize) const;

    Ref<Bitmap> bitmap_;
    ScopedConnection watch_;
    mutable Ref<Bitmap> reduced_;
};

}
