#pragma once

#include "lib/events/ShareEvent.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

/// The first step of a share: passes the picture on to its channel, for Facebook by way of the compose
/// dialog.
class ShareCommand final : public Command<ShareEvent> {
public:
    using Command::Command;

    void execute() override;

private:
    void compose();
};

}
