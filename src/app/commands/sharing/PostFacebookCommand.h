#pragma once

#include "lib/events/ShareEvent.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

/// Signs the user in if need be, posts the picture under the busy cover and says how it went.
class PostFacebookCommand final : public Command<ShareEvent> {
public:
    using Command::Command;

    void execute() override;

private:
    void post();
    void end();

    /// They have no say once the post is on its way.
    std::vector<Connection> signInListeners_;
};

}
