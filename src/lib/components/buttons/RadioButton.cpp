/*
 * Adds a tinted ring to a labelled button. Its overrides run the base version first and then
 * adjust the result: the label's alignment and colour, the divider, and the room left for the
 * text. Selection recolours ring and text together.
 */
#include "lib/components/buttons/RadioButton.h"

#include "assets/Skins.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/utils/SpriteUtils.h"
#include "lib/view/Placement.h"
#include "platform/core/Runtime.h"
#include "platform/display/ArtClip.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

constexpr double LABEL_INSET = 20;

struct SharedRing {
    Ref<Bitmap> picture = SpriteUtils::draw(*assets::Skins::RadioBg.load());
};

}

void RadioButton::createChildren() {
    LabelButton::createChildren();
    setAlign(TextAlign::Left);
    radioBg_ = add<BitmapNode>(runState<SharedRing>().picture);
    radioBg_->setTint(AccentColors::currentColor());
}

// On the highlight the ring would vanish, and with some accents so would the theme's text colour.
void RadioButton::setSelected(bool isSelected) {
    LabelButton::setSelected(isSelected);
    const std::optional<Rgb> ink = isSelected ? std::optional(AccentColors::inkColor()) : std::nullopt;
    ColorTheme::colorTextfield(labelText(), ink);
    radioBg_->setTint(ink.value_or(AccentColors::currentColor()));
}

void RadioButton::updateLayout() {
    LabelButton::updateLayout();
    // The base layout has just stood the divider along the right edge.
    divider().setGeometry(0, viewHeight() - 1, viewWidth(), 1);

    // As high as one line of the label, which may wrap.
    const double side = std::floor(labelText().textHeight() / labelText().numLines());
    const double gap = DeviceUtils::paddingSmall();
    radioBg_->scaleToHeight(side);
    alignLeftIn(*radioBg_, viewRect().translated(viewWidth() - side - gap, 0));
    // With an icon, the label keeps the left edge that the base layout gave it, and only its right
    // end moves to clear the ring. At a width of 300, a side of 22 and a gap of 5 the ring starts
    // at 273 and the label ends at 268.
    placeLabel(icon() ? labelText().x() : LABEL_INSET, radioBg_->x() - gap);
}

}
