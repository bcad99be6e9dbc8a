#pragma once

#include "app/commands/events/CommandEvent.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

/// Opens the app's own page, or the promoted product's, in the device's store.
class OpenDownloadCommand final : public Command<CommandEvent> {
public:
    using Command::Command;

    void execute() override;
};

}
