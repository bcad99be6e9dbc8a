#pragma once

#include "app/views/FullscreenCropView.h"
#include "platform/mvc/Mediator.h"

namespace brimlux::app {

/// Closes the crop screen of an image layer, and on "Apply" starts the edit that places the cut-out.
class FullScreenCropViewMediator final : public Mediator<FullscreenCropView> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
    void onButtonClicked(const ButtonEvent& button);
};

}
