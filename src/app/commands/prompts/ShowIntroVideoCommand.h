#pragma once

#include "app/commands/events/CommandEvent.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

/// Plays the introductory video, and afterwards shows a user without a picture where to open one.
class ShowIntroVideoCommand final : public Command<CommandEvent> {
public:
    using Command::Command;

    void execute() override;

private:
    void onClosed();
};

}
