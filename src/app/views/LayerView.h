#pragma once

#include "lib/view/SizableView.h"

namespace brimlux::app {

class TransformBox;

/// Holds the layer boxes that lie over the picture. Its origin is the picture's top-left corner.
class LayerView final : public SizableView {
public:
    /// Puts the box on top. Without a size it gets half of that at which its image would fit this view.
    void addBox(const Ref<TransformBox>& box, std::optional<QSizeF> size = {}, QPointF position = {});
    void removeBox(TransformBox& box);
    /// Multiplies the place and the size of every box.
    void scaleLayers(double factor);

protected:
    void build() override;

private:
    void confirmRemoval(TransformBox& box);
};

}
