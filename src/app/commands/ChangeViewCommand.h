#pragma once

#include "app/commands/events/ChangeViewEvent.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

/// Moves to another screen, or takes the main view and the model one step back together.
class ChangeViewCommand final : public Command<ChangeViewEvent> {
public:
    using Command::Command;

    void execute() override;
};

}
