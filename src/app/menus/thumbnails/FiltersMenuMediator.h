#pragma once

#include "app/menus/thumbnails/FiltersMenu.h"
#include "platform/mvc/Mediator.h"

namespace brimlux::app {

/// Starts the edit of a tapped look.
class FiltersMenuMediator final : public Mediator<FiltersMenu> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
    void onToolChanged(const ChangeEvent<QString>& change);
};

}
