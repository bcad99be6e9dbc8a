#pragma once

#include "platform/mvc/Command.h"

namespace brimlux::app {

/// Brings the app to where the user left it: their settings, the edit screen and their picture.
class StartupCommand final : public Command<ContextEvent> {
public:
    using Command::Command;

    void execute() override;

private:
    void loadSettings();
    /// False when the last run left no picture.
    bool reopenLastPicture();
};

}
