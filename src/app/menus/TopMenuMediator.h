#pragma once

#include "app/menus/TopMenu.h"
#include "platform/mvc/Mediator.h"

namespace brimlux::app {

class MainModel;

/// Keeps the top bar's buttons in step with the history and the screen, and carries out what they ask.
class TopMenuMediator final : public Mediator<TopMenu> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
    [[nodiscard]] MainModel& model() const;

    void onHistoryChanged();
    void onSourceChanged();
    void onViewChanged();

    void showEntry(int historyIndex);
    void askToClose();
    void closePicture();
};

}
