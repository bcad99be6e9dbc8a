#pragma once

#include "app/menus/StickersMenu.h"
#include "platform/mvc/Mediator.h"

namespace brimlux::app {

/// Turns a tapped category into a request for its stickers, and the arrow into a step back.
class StickersMenuMediator final : public Mediator<StickersMenu> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
    void onToolChanged(const ChangeEvent<QString>& change);
};

}
