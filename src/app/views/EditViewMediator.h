#pragma once

#include "app/views/EditView.h"
#include "platform/mvc/Mediator.h"

namespace brimlux::app {

/// Shows the model's picture on the edit screen, and turns its open and save buttons into requests.
class EditViewMediator final : public Mediator<EditView> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
    void onSourceChanged();
    void onSaveClicked();
    void onImageClicked();
    void onOpenOptionsClick(const QString& option);
};

}
