#include "app/commands/ResizeAppCommand.h"

#include "app/MainView.h"
#include "lib/dialogs/DialogManager.h"
#include "platform/display/Stage.h"

namespace brimlux::app {

void ResizeAppCommand::execute() {
    const Stage& stage = Stage::current();
    get<MainView>().setSize(stage.stageWidth(), stage.stageHeight());
    DialogManager::removeDialogs();
}

}
