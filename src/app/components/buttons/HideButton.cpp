#include "app/components/buttons/HideButton.h"

#include "assets/Bitmaps.h"
#include "lib/view/Placement.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::app {
namespace {

// A share of the face's height, whichever way the face is longer.
constexpr double ARROW_HEIGHT = 0.4;

}

void HideButton::createChildren() {
    LabelButton::createChildren();
    setIcon(make<BitmapNode>(assets::Bitmaps::hideArrow.load()));
}

void HideButton::layOutContent() {
    icon()->scaleToHeight(viewHeight() * ARROW_HEIGHT);
    centerIn(*icon(), viewRect());
}

}
