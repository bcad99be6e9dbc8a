#pragma once

#include "app/MainView.h"
#include "platform/mvc/Mediator.h"

namespace brimlux::app {

class FullScreenImageView;

/// Shows the screen that the model names, opens the full-screen preview, and answers resizes and the Back
/// key.
class MainViewMediator final : public Mediator<MainView> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
    void showPreview();
    /// Also ends the promotion for good.
    void downloadPromoted();
    /// Closes the topmost thing that can be closed; false when there is none.
    bool stepBack();

    WeakRef<FullScreenImageView> preview_;
};

}
