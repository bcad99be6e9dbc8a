#pragma once

#include "platform/display/Node.h"
#include "platform/input/InputEvents.h"

namespace brimlux::app {

/// Scales a node by one step of a zoom gesture. The point under the fingers stays where it is.
void applyZoomStep(Node& node, const GestureEvent& step);

}
