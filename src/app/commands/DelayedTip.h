#pragma once

#include "app/commands/events/ShowTipEvent.h"
#include "platform/core/Timer.h"
#include "platform/mvc/Context.h"

namespace brimlux::app {

/// Asks for a coach mark later, whether or not the command that wants it has ended by then.
inline void showTipAfter(Duration delay, Context& context, ShowTipEvent::Type type, Node& target) {
    after(delay, context,
          [&context, tip = ShowTipEvent{type, refTo(target)}]() mutable { context.bus().dispatch(tip); });
}

}
