#pragma once

#include "lib/components/buttons/BaseButton.h"
#include "platform/display/text/TextField.h"

namespace brimlux::inline lib {

/// A button with a one-line label, an icon or both. The label follows the theme.
class LabelButton : public BaseButton {
public:
    explicit LabelButton(QString label = {}, Ref<Node> icon = nullptr)
        : label_(std::move(label)), icon_(std::move(icon)) {}

    [[nodiscard]] const QString& label() const { return label_; }
    virtual void setLabel(const QString& label);
    [[nodiscard]] QString caption() const override { return label_; }

    /// Null when there is none. A new icon is placed by the next layout.
    [[nodiscard]] const Ref<Node>& icon() const { return icon_; }
    void setIcon(Ref<Node> icon);
    /// The icon's size as a share of the button's shorter side.
    [[nodiscard]] double iconScale() const { return iconScale_; }
    void setIconScale(double scale) { iconScale_ = scale; }

    /// Hidden while the label is empty.
    [[nodiscard]] TextField& labelText() const { return *labelText_; }
    /// Lasts until the theme changes.
    void setLabelColor(Rgb color) { labelText_->setTextColor(color); }
    void setAlign(TextAlign align) { labelText_->setAlign(align); }
    void setBold(bool isBold) { labelText_->setBold(isBold); }
    void setFontSize(double size) { labelText_->setFontSize(static_cast<int>(size)); }

    /// A line along the right edge, hidden at first.
    [[nodiscard]] BitmapNode& divider() const { return *divider_; }
    void setShowDivider(bool isShown) { divider_->setVisible(isShown); }

    void updateLayout() override;

protected:
    void createChildren() override;
    [[nodiscard]] virtual Ref<TextField> createLabelText() const;
    /// Sizes and places the icon and the label. A tile with an arrangement of its own overrides this.
    virtual void layOutContent();
    /// Lets the label run from `left` to `right`, centred vertically.
    void placeLabel(double left, double right);

private:
    void scaleIcon();

    QString label_;
    Ref<Node> icon_;
    double iconScale_ = 0.4;
    Ref<TextField> labelText_;
    Ref<BitmapNode> divider_;
};

}
