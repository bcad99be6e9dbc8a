#include "lib/display/Spinner.h"

#include "platform/display/Shape.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

constexpr double FULL_TURN = 360;
constexpr Rgb SPOKE_COLOR = 0x999999;
constexpr double SPOKE_WIDTH = 2;
constexpr double FADE_PER_SPOKE = 0.1;
constexpr double MIN_ALPHA = 0.2;

}

// The spokes stand whole degrees apart, while a turn moves the spinner by an exact share of the circle.
void Spinner::build() {
    const double angle = std::trunc(FULL_TURN / slices_);
    for (int index = slices_ - 1; index >= 0; --index) {
        const auto spoke = add<Shape>();
        spoke->graphics().beginFill(SolidFill{SPOKE_COLOR, std::max(MIN_ALPHA, 1 - FADE_PER_SPOKE * index)});
        // The corners are as wide across as there are spokes, which rounds the ends of a default spoke whole.
        spoke->graphics().drawRoundRect(QRectF(-SPOKE_WIDTH / 2, radius_, SPOKE_WIDTH, radius_), slices_);
        spoke->graphics().endFill();
        spoke->setRotation(-angle * index);
    }

    const double turn = FULL_TURN / slices_;
    timer_.ticked.connect(*this, [this, turn] { setRotation(std::fmod(rotation() + turn, FULL_TURN)); });
    addedToStage.connect(*this, [this] { timer_.start(); });
    removedFromStage.connect(*this, [this] { timer_.stop(); });
}

}
