/*
 * CHANGE touches only the model, whose VIEW_CHANGED event brings up the screen; otherwise view and
 * model are both stepped back here.
 */
#include "app/commands/ChangeViewCommand.h"

#include "app/MainModel.h"
#include "app/MainView.h"

namespace brimlux::app {

void ChangeViewCommand::execute() {
    if (event().type() == ChangeViewEvent::CHANGE) {
        get<MainModel>().setCurrentView(event().viewType);
        return;
    }
    get<MainView>().back();
    get<MainModel>().back();
}

}
