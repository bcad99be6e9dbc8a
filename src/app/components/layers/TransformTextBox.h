#pragma once

#include "app/components/layers/TransformBox.h"

#include <limits>

namespace brimlux::inline platform {
class TextField;
}

namespace brimlux::app {

/// A layer of text to type into. The text wraps at the box's width, and the box is never lower than its
/// text, so nothing that was typed is out of sight: every line lies inside the outline and above the bar of
/// the handles. Where the box would grow past its lowest edge, the face shrinks instead, so that its handles
/// stay within reach.
class TransformTextBox final : public TransformBox {
public:
    TransformTextBox();

    [[nodiscard]] TextField& textField() const { return *textField_; }

    /// The largest size; the text shows smaller where it would not fit above the lowest edge.
    void setFontSize(int size);
    /// One of the `Fonts`.
    void setFontFamily(const QString& name);
    void setFontColor(Rgb color);
    void setTextAlpha(double alpha);
    /// Where the handles under the box and their bar must end, in the parent's units. Until it is set, the
    /// box grows as far as its text does.
    void setLowestEdge(double y);

    void setSize(double width, double height) override;
    void updateLayout() override;
    void hideControls() override;

protected:
    void build() override;
    void onMouseUp() override;

private:
    void fitToText() { setSize(viewWidth(), wantedHeight_); }
    /// Gives the field the chosen size, or the largest below it at which the box stays above the lowest edge.
    void fitFace(double wantedHeight);

    Ref<TextField> textField_;
    Ref<BorderBox> border_;
    double wantedHeight_ = 0;
    int fontSize_ = 0;
    double lowestEdge_ = std::numeric_limits<double>::infinity();
};

}
