#pragma once

#include "lib/components/buttons/LabelButton.h"
#include "platform/display/Shape.h"

namespace brimlux::inline lib {

/// A button that looks like a drop-down field. Its owner offers the choices and writes the one made into
/// the label.
class ComboBoxButton : public LabelButton {
public:
    using LabelButton::LabelButton;

    [[nodiscard]] Node& underline() const { return *underline_; }
    /// The triangle at the right end of the underline.
    [[nodiscard]] Node& corner() const { return *corner_; }

protected:
    void createChildren() override;
    [[nodiscard]] Ref<TextField> createLabelText() const override;
    void layOutContent() override;

private:
    void drawCorner();

    Ref<BitmapNode> underline_;
    Ref<Shape> corner_;
};

}
