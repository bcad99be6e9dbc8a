#pragma once

#include "app/commands/events/ShowTipEvent.h"

namespace brimlux::app {

/// The drawing of a coach mark and the area that is dimmed behind it, in the stage's units.
struct TipLayout {
    /// Scaled and placed so that its arrow ends at the control and all of it is on the stage.
    Ref<Node> tip;
    QRectF underlay;
};

[[nodiscard]] TipLayout layOutTip(const ShowTipEvent& request, const QRectF& control, const QRectF& stage);

}
