#pragma once

#include "app/commands/events/CommandEvent.h"
#include "platform/mvc/Command.h"

#include <QString>

#include <optional>

namespace brimlux::app {

/// Lets the user pick a second picture from the gallery, and puts up the screen on which it is cropped.
class AddImageLayerCommand final : public Command<CommandEvent> {
public:
    using Command::Command;

    void execute() override;

private:
    void onPicked(const std::optional<QString>& path);
};

}
