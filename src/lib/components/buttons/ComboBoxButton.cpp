/*
 * Lays a label out above a thin underline whose right end carries a small filled triangle. The
 * base class calls createLabelText while building its children, and layOutContent on each layout
 * and each change of label. The triangle is redrawn whenever the accent colour changes.
 */
#include "lib/components/buttons/ComboBoxButton.h"

#include "assets/Skins.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/TextFields.h"
#include "lib/view/Placement.h"
#include "platform/display/ArtClip.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

constexpr double MARGIN_PER_HEIGHT = 0.2;
constexpr double ICON_GAP = 10;
constexpr double CORNER_SIDE = 20;

}

void ComboBoxButton::createChildren() {
    LabelButton::createChildren();
    underline_ = add<BitmapNode>(SharedBitmaps::accentColor());
    corner_ = add<Shape>();
    drawCorner();
    AccentColors::changed().connect(*this, &ComboBoxButton::drawCorner);
}

Ref<TextField> ComboBoxButton::createLabelText() const {
    auto field = assets::Skins::LabelButtonSkin.load()->part<TextField>("labelText");
    TextFields::makeLabel(*field);
    field->setAlign(TextAlign::Left);
    return field;
}

void ComboBoxButton::layOutContent() {
    const double margin = std::trunc(viewHeight() * MARGIN_PER_HEIGHT);
    double left = margin;
    if (icon() && label().isEmpty()) {
        centerIn(*icon(), viewRect());
    } else if (icon()) {
        alignLeftIn(*icon(), viewRect().translated(ICON_GAP, 0));
        left = placedBounds(*icon()).right() + ICON_GAP;
    }

    // The label stops at the corner, so a long one is set smaller, and wraps, rather than run into it.
    const double right = viewWidth() - margin;
    // Placed first, because the width decides how the text wraps, and so the height from which the
    // underline's place follows. At a height of 48 and a width of 200 the margin is 9, the label
    // ends at 182 and the triangle fills 182 to 191.
    placeLabel(left, right - margin);
    const double lineY = std::floor(labelText().y() + labelText().textHeight());
    underline_->setGeometry(left, lineY, right - left, 1);
    corner_->setGeometry(right - margin, lineY - margin, margin, margin);
    // Raised only after lineY has been taken, so the text lifts off the line, by 2 for a margin of
    // 9, while the line stays.
    labelText().setY(labelText().y() - std::round(margin / 4));
}

void ComboBoxButton::drawCorner() {
    Graphics& graphics = corner_->graphics();
    graphics.clear();
    graphics.beginFill(SolidFill{AccentColors::currentColor()});
    graphics.moveTo({CORNER_SIDE, 0});
    graphics.lineTo({CORNER_SIDE, CORNER_SIDE});
    graphics.lineTo({0, CORNER_SIDE});
    graphics.endFill();
}

}
