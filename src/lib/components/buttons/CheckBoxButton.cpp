#include "lib/components/buttons/CheckBoxButton.h"

#include "assets/Bitmaps.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

constexpr double LABEL_INSET = 20;
// How much of the label's height lies above the middle of the row.
constexpr double LABEL_RISE = 0.85;
constexpr double BOX_INSET = 40;
// In a narrow button the box moves this close to the edge before the label has to shrink.
constexpr double MIN_BOX_INSET = 10;
constexpr double BOX_SIDE_PER_HEIGHT = 0.4;
// The mark leaves its box at the top right, as a hand-drawn one would.
constexpr QPointF MARK_OFFSET(5, -6);

}

void CheckBoxButton::createChildren() {
    LabelButton::createChildren();
    bg().setVisible(false);
    setAlign(TextAlign::Left);
    setFontSize(DeviceUtils::fontSize());

    boxFrame_ = add<BitmapNode>(SharedBitmaps::backgroundAccent());
    boxFace_ = add<BitmapNode>(SharedBitmaps::bgColor());
    checkMark_ = add<BitmapNode>(assets::Bitmaps::checkMark.load());
    checkMark_->setTint(AccentColors::currentColor());
    checkMark_->setVisible(false);
}

void CheckBoxButton::setSelected(bool isSelected) {
    LabelButton::setSelected(isSelected);
    checkMark_->setVisible(isSelected);
}

void CheckBoxButton::layOutContent() {
    const double side = std::trunc(viewHeight() * BOX_SIDE_PER_HEIGHT);
    const double labelEnd = LABEL_INSET + std::ceil(labelText().textWidth()) + DeviceUtils::paddingSmall();
    const double inset = std::clamp(viewWidth() - labelEnd - side, MIN_BOX_INSET, BOX_INSET);
    const QPointF corner(viewWidth() - side - inset, std::floor((viewHeight() - side) / 2));
    boxFrame_->setGeometry(corner.x(), corner.y(), side, side);
    const int line = DeviceUtils::divSize();
    boxFace_->setGeometry(corner.x() + line, corner.y() + line, side - 2 * line, side - 2 * line);
    checkMark_->scaleToWidth(side);
    checkMark_->setPosition(corner + MARK_OFFSET);
    placeLabel(LABEL_INSET, corner.x() - DeviceUtils::paddingSmall());
    labelText().setY(std::floor(viewHeight() / 2 - LABEL_RISE * labelText().textHeight()));
}

}
