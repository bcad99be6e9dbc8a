#pragma once

#include "app/menus/BasicToolsMenu.h"
#include "platform/mvc/Mediator.h"

namespace brimlux::app {

/// Starts the edit of a tapped basic tool.
class BasicToolsMenuMediator final : public Mediator<BasicToolsMenu> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
    void onToolChanged(const ChangeEvent<QString>& change);
};

}
