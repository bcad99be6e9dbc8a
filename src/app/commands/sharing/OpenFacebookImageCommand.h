#pragma once

#include "app/commands/events/OpenImageEvent.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

/// Shows the Facebook photo browser, signs the user in if need be and asks for the albums.
class OpenFacebookImageCommand final : public Command<OpenImageEvent> {
public:
    using Command::Command;

    void execute() override;
};

}
