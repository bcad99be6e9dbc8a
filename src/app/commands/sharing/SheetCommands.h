#pragma once

#include "lib/events/ShareEvent.h"
#include "platform/mvc/Command.h"

/// The commands that hand a picture to a sheet of the device's. Without social sharing they do nothing.
namespace brimlux::app {

/// Opens the mail composer with the picture attached, and counts a mail that was sent.
class PostEmailCommand final : public Command<ShareEvent> {
public:
    using Command::Command;

    void execute() override;
};

/// Opens the tweet sheet, or says that there is none.
class PostTwitterCommand final : public Command<ShareEvent> {
public:
    using Command::Command;

    void execute() override;
};

/// Opens the system's share sheet with the model's picture.
class ShareAndroidCommand final : public Command<ShareEvent> {
public:
    using Command::Command;

    void execute() override;
};

}
