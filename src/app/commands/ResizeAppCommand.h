#pragma once

#include "app/commands/events/CommandEvent.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

/// Lays the app out at the stage's new size. Open dialogs close, but the version's news is built anew.
class ResizeAppCommand final : public Command<CommandEvent> {
public:
    using Command::Command;

    void execute() override;
};

}
