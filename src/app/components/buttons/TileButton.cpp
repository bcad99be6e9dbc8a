#include "app/components/buttons/TileButton.h"

#include "lib/utils/DeviceUtils.h"
#include "lib/view/Placement.h"

namespace brimlux::app {
namespace {

// Between the label and the icon, at a screen scale of 1.
constexpr double GAP = 5;

}

void TileButton::layOutContent() {
    const double textHeight = labelText().textHeight();
    const double iconHeight = icon() ? icon()->height() : 0;
    const double gap = icon() ? GAP * DeviceUtils::screenScale() : 0;
    const double aboveIcon = label().isEmpty() ? 0 : textHeight + gap;
    const double top = std::floor((viewHeight() - aboveIcon - iconHeight) / 2);

    // Even a hidden label is measured, so it stays inside the tile.
    labelText().setGeometry(0, std::max(top, 0.0), viewWidth(), std::min(textHeight, viewHeight() / 2));
    if (icon())
        centerIn(*icon(), {0, top + aboveIcon, viewWidth(), iconHeight});
}

}
