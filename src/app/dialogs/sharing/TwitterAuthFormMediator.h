#pragma once

#include "app/dialogs/sharing/TwitterAuthForm.h"
#include "app/services/TwitterService.h"
#include "platform/mvc/Mediator.h"

namespace brimlux::app {

/// Uploads the form's picture with the account that the user enters, or that the secret store remembers.
class TwitterAuthFormMediator final : public Mediator<TwitterAuthForm> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
    void prepare();
    void onAccountRead(const std::optional<QString>& stored);
    void onSignIn();
    void upload(const QString& userName);

    Ref<TwitterService> service_;
    QString password_;
};

}
