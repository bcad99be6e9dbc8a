#pragma once

#include "app/dialogs/sharing/FacebookAuthForm.h"
#include "platform/device/FacebookFacility.h"
#include "platform/mvc/Mediator.h"

namespace brimlux::app {

/// Signs the user in on the form's page and posts its picture, once, straight through the Graph client.
class FacebookAuthFormMediator final : public Mediator<FacebookAuthForm> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
    void prepare();
    void signIn();
    void onSignInEnded(SignInOutcome outcome);
    void post();
    void onPosted(const GraphReply& reply);
};

}
