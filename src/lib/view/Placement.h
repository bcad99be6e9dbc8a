#pragma once

#include "platform/display/Node.h"

namespace brimlux::inline lib {

/// The rectangle that a node covers in its parent's units, wherever its origin lies.
[[nodiscard]] QRectF placedBounds(const Node& node);

/// Moves a node so that what it shows is centred in `area`, rounding down to whole pixels.
void centerIn(Node& node, const QRectF& area);

/// The same, but against the left edge of `area`.
void alignLeftIn(Node& node, const QRectF& area);

}
