#pragma once

#include "lib/display/BorderBox.h"
#include "platform/core/Tween.h"

namespace brimlux::inline lib {

/// A touchable face whose accent highlight fades in while it is pressed or selected. It takes the pointer as
/// a whole.
class BaseButton : public SizableView {
public:
    explicit BaseButton(int borderSize = 0) : borderBox_(make<BorderBox>(borderSize)) {}

    /// Holds the face and the highlight.
    [[nodiscard]] Container& container() const { return *container_; }
    /// The face. Owners may hide it or give it another swatch; the button takes touches all the same.
    [[nodiscard]] BitmapNode& bg() const { return *bg_; }
    /// The highlight.
    [[nodiscard]] BitmapNode& bgDown() const { return *bgDown_; }
    [[nodiscard]] BorderBox& borderBox() const { return *borderBox_; }

    /// 0 for no border.
    [[nodiscard]] int borderSize() const { return borderBox_->borderSize(); }
    void setBorderSize(int size);

    [[nodiscard]] bool isSelected() const { return isSelected_; }
    /// Also ends the highlight of a press.
    virtual void setSelected(bool isSelected);

    /// Of the face, whatever reaches beyond it.
    [[nodiscard]] double width() const override { return bg_->width(); }
    [[nodiscard]] double height() const override { return bg_->height(); }
    void updateLayout() override;

    Signal<> pressed;
    Signal<> clicked;

protected:
    void build() override;
    /// Overrides call their base's first.
    virtual void createChildren();
    /// Runs before `clicked` is sent.
    virtual void onClick() {}
    /// Whether the highlight is on while nobody presses the button.
    [[nodiscard]] virtual bool isLit() const { return isSelected_; }
    [[nodiscard]] Node* hitContent(QPointF point) override;

private:
    void onPress();
    void settleHighlight();
    void fadeHighlight(double alpha);

    Ref<Container> container_;
    Ref<BitmapNode> bg_;
    Ref<BitmapNode> bgDown_;
    Ref<BorderBox> borderBox_;
    bool isSelected_ = false;
    ScopedTween fade_;
    ScopedConnection releaseListener_;
};

}
