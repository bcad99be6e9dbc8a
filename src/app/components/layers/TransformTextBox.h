#pragma once

#include "app/components/layers/TransformBox.h"

namespace brimlux::inline platform {
class TextField;
}

namespace brimlux::app {

/// A layer of text to type into. The text wraps at the box's width, and the box is never lower than its
/// text, so nothing that was typed is out of sight.
class TransformTextBox final : public TransformBox {
public:
    TransformTextBox();

    [[nodiscard]] TextField& textField() const { return *textField_; }

    void setFontSize(int size);
    /// One of the `Fonts`.
    void setFontFamily(const QString& name);
    void setFontColor(Rgb color);
    void setTextAlpha(double alpha);

    void setSize(double width, double height) override;
    void updateLayout() override;
    void hideControls() override;

protected:
    void build() override;
    void onMouseUp() override;

private:
    void fitToText() { setSize(viewWidth(), wantedHeight_); }

    Ref<TextField> textField_;
    Ref<BorderBox> border_;
    double wantedHeight_ = 0;
};

}
