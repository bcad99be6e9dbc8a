#pragma once

#include "app/menus/thumbnails/BordersMenu.h"
#include "platform/mvc/Mediator.h"

namespace brimlux::app {

/// Starts the edit of a tapped frame.
class BordersMenuMediator final : public Mediator<BordersMenu> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
    void onToolChanged(const ChangeEvent<QString>& change);
};

}
