#pragma once

#include "app/commands/events/SettingsEvent.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

/// Reads the model's settings from the store, or writes all of them to it.
class SettingsCommand final : public Command<SettingsEvent> {
public:
    using Command::Command;

    void execute() override;
};

}
