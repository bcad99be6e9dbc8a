#pragma once

#include "platform/display/BitmapNode.h"
#include "platform/display/Container.h"

#include <span>

namespace brimlux::app {

/// Hairlines across and down a rectangle, to line a picture up against. Touches pass through.
class GuideGrid final : public Container {
public:
    explicit GuideGrid(Ref<Bitmap> swatch);

    /// Draws a line down `area` at each of `columns` and one across it at each of `rows`, both measured from
    /// its top-left corner.
    void draw(const QRectF& area, std::span<const double> columns, std::span<const double> rows);

private:
    Ref<Bitmap> swatch_;
};

}
