#pragma once

#include "platform/display/Node.h"
#include "platform/graphics/Graphics.h"

namespace brimlux::inline platform {

/// Shows a vector drawing. It takes touches wherever something is drawn, even at alpha 0.
class Shape : public Node {
public:
    Shape();

    [[nodiscard]] Graphics& graphics() { return graphics_; }
    [[nodiscard]] const Graphics& graphics() const { return graphics_; }

protected:
    [[nodiscard]] Extents measure() const override;
    void paint(QPainter& painter) const override;
    [[nodiscard]] Node* hitContent(QPointF point) override;

private:
    Graphics graphics_;
};

}
