#include "lib/components/buttons/LabelButton.h"

#include "lib/data/colors/ColorTheme.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/utils/TextFields.h"
#include "lib/view/Placement.h"

#include <cmath>

namespace brimlux::inline lib {

void LabelButton::createChildren() {
    constexpr double LABEL_SIZE_PER_FONT_SIZE = 0.75;
    BaseButton::createChildren();

    labelText_ = createLabelText();
    labelText_->setText(label_);
    labelText_->setVisible(!label_.isEmpty());
    setFontSize(DeviceUtils::fontSize() * LABEL_SIZE_PER_FONT_SIZE);
    ColorTheme::colorTextfield(*labelText_);
    addChild(labelText_);

    divider_ = add<BitmapNode>(SharedBitmaps::backgroundAccent());
    divider_->setVisible(false);
    if (icon_)
        addChild(icon_);
}

Ref<TextField> LabelButton::createLabelText() const {
    auto field = TextFields::getRegular();
    field->setAlign(TextAlign::Center);
    return field;
}

void LabelButton::setLabel(const QString& label) {
    label_ = label;
    labelText_->setText(label);
    labelText_->setVisible(!label.isEmpty());
    // A longer label may wrap, and a shorter one no longer does: either changes where it sits.
    layOutContent();
}

void LabelButton::setIcon(Ref<Node> icon) {
    if (icon_)
        removeChild(*icon_);
    icon_ = std::move(icon);
    if (icon_)
        addChild(icon_);
}

void LabelButton::updateLayout() {
    BaseButton::updateLayout();
    divider_->setGeometry(viewWidth() - 1, 0, 1, viewHeight());
    layOutContent();
}

void LabelButton::layOutContent() {
    const double padding = DeviceUtils::padding();
    const double margin = std::floor(padding / 2);
    placeLabel(margin, margin + viewWidth() - padding);
    // An icon that has been picked from the button may be on show elsewhere by now.
    if (!icon_ || icon_->parent() != this)
        return;

    scaleIcon();
    if (label_.isEmpty()) {
        centerIn(*icon_, viewRect());
    } else {
        alignLeftIn(*icon_, viewRect().translated(padding, 0));
        placeLabel(placedBounds(*icon_).right() + padding, viewWidth() - padding);
    }
}

void LabelButton::placeLabel(double left, double right) {
    // A label too long for its width at the smallest size wraps, so its height follows the width.
    labelText_->setWidth(right - left);
    const double top = std::floor((viewHeight() - labelText_->textHeight()) / 2);
    labelText_->setGeometry(left, top, right - left, viewHeight() - top);
}

void LabelButton::scaleIcon() {
    const QSizeF natural = icon_->bounds().size();
    const double across = viewWidth() / natural.width();
    const double down = viewHeight() / natural.height();
    icon_->setScale(isPortrait() ? std::min(across * iconScale_, down) : std::min(down * iconScale_, across));
}

}
