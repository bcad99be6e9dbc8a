#pragma once

#include "app/commands/events/ChangeColorEvent.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

/// Puts an accent colour and the stored background into force, and stores the settings.
class ChangeColorCommand final : public Command<ChangeColorEvent> {
public:
    using Command::Command;

    void execute() override;
};

}
