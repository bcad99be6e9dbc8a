#pragma once

#include "app/menus/ExtrasMenu.h"
#include "platform/mvc/Mediator.h"

namespace brimlux::app {

/// Turns a tapped extra into an edit, or into the menu or picker that comes before its edit.
class ExtrasMenuMediator final : public Mediator<ExtrasMenu> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
    void onToolChanged(const ChangeEvent<QString>& change);
    void showSpeechBubbles();
};

}
