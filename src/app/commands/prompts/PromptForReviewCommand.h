#pragma once

#include "app/commands/events/CommandEvent.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

/// Asks for a rating after the third, sixth and ninth save, until the user has agreed once.
class PromptForReviewCommand final : public Command<CommandEvent> {
public:
    using Command::Command;

    void execute() override;

private:
    void accept();
};

}
