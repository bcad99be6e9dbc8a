#include "platform/input/InputEvents.h"

namespace brimlux::inline platform {

std::optional<QPointF> WheelEvent::scrollFor(bool horizontal, bool vertical, double rowPitch) const {
    const QPointF distance = pixels.isNull() ? notches * rowPitch : pixels;
    if (!isAcross) {
        if ((horizontal && distance.x() != 0) || (vertical && distance.y() != 0))
            return QPointF(horizontal ? distance.x() : 0, vertical ? distance.y() : 0);
        return std::nullopt;
    }
    // In the second round no scroller took the axis that turned, so the turn is all along the other one.
    if (horizontal != vertical)
        return horizontal ? QPointF(distance.y(), 0) : QPointF(0, distance.x());
    return std::nullopt;
}

}
