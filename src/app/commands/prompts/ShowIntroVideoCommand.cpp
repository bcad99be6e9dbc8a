/*
 * Shows the sample video in a dialog that covers 0.8 of each stage side, and stays detained until
 * it closes. The closing handler then releases the command and may ask for the tip on opening a
 * picture.
 */
#include "app/commands/prompts/ShowIntroVideoCommand.h"

#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/commands/events/ShowTipEvent.h"
#include "app/dialogs/VideoDialog.h"
#include "app/menus/EditMenu.h"
#include "app/views/EditView.h"
#include "lib/data/BuildSettings.h"
#include "lib/dialogs/DialogManager.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

// Of the stage's sides.
constexpr double DIALOG_SHARE = 0.8;

}

void ShowIntroVideoCommand::execute() {
    detain();
    const Stage& stage = Stage::current();
    const auto dialog = make<VideoDialog>(QUrl(BuildSettings::current().sampleVideoUrl));
    dialog->setSize(DIALOG_SHARE * stage.stageWidth(), DIALOG_SHARE * stage.stageHeight());
    // Connected before the dialog is shown, so that no closing is missed.
    dialog->closed.connect(*this, &ShowIntroVideoCommand::onClosed);
    DialogManager::addDialog(dialog);
}

void ShowIntroVideoCommand::onClosed() {
    release();
    // The model is asked only now, since a picture may have arrived while the video was open.
    if (get<MainModel>().sourceData())
        return;
    Node& imageButton = get<MainView>().editView().editMenu().imageButton();
    dispatch(ShowTipEvent{ShowTipEvent::OPEN_IMAGE, refTo(imageButton)});
}

}
