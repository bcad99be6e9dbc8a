#pragma once

#include "app/views/facebook/FacebookBrowser.h"
#include "platform/mvc/Mediator.h"

namespace brimlux::app {

/// Fills the photo browser from the Facebook service, and opens the photo that the user picks.
class FacebookBrowserMediator final : public Mediator<FacebookBrowser> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
    void listenForAnswers();
    void listenForFailures();
};

}
