#pragma once

#include "app/commands/events/CommandEvent.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

/// Shows what is new in this version, where the platform has news and the screen has room.
class ShowVersionDialogCommand final : public Command<CommandEvent> {
public:
    using Command::Command;

    void execute() override;
};

}
