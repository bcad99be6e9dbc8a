/*
 * Fits the main view to the stage first, then handles the dialog.
 */
#include "app/commands/ResizeAppCommand.h"

#include "app/MainView.h"
#include "app/dialogs/VersionDialog.h"
#include "lib/dialogs/DialogManager.h"
#include "platform/display/Stage.h"

namespace brimlux::app {

void ResizeAppCommand::execute() {
    const Stage& stage = Stage::current();
    get<MainView>().setSize(stage.stageWidth(), stage.stageHeight());
    // The cast gives null for no dialog and for one of another type, so both cases take the other
    // branch.
    if (std::dynamic_pointer_cast<VersionDialog>(DialogManager::currentDialog()))
        dispatch(CommandEvent{CommandEvent::SHOW_VERSION_DIALOG});
    else
        DialogManager::removeDialogs();
}

}
