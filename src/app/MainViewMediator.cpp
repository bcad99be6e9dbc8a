/*
 * Connects the main view to the model and the commands. A new screen in the model is built by the
 * view, while a step back is sent out as a ChangeViewEvent, so that view and model move together.
 * The Back key ends the busy state and then closes one thing per press.
 */
#include "app/MainViewMediator.h"

#include "app/MainModel.h"
#include "app/commands/events/ChangeViewEvent.h"
#include "app/commands/events/CommandEvent.h"
#include "app/commands/events/SettingsEvent.h"
#include "app/editors/AbstractEditor.h"
#include "app/events/ImageViewEvent.h"
#include "app/events/ModelEvent.h"
#include "app/views/EditView.h"
#include "app/views/FullScreenImageView.h"
#include "lib/dialogs/DialogManager.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"

namespace brimlux::app {

void MainViewMediator::onRegister() {
    // The optional can be dereferenced because setCurrentView fills it before it sends this event.
    bus().on(ModelEvent::VIEW_CHANGED, *this, [this] { view().show(*get<MainModel>().currentView()); });
    view().on(ImageViewEvent::IMAGE_CLICKED, *this, &MainViewMediator::showPreview);
    view().downloadCorvandelClicked.connect(*this, &MainViewMediator::downloadPromoted);

    Stage& stage = Stage::current();
    stage.resized.connect(*this, [this] { dispatch(CommandEvent{CommandEvent::RESIZE_APP}); });
    stage.on(KeyEvent::BACK, *this, [this](KeyEvent& key) {
        view().setLoading(false);
        // A key press that closed nothing is passed on, so that others can still answer it.
        if (stepBack())
            key.stop();
    });
}

void MainViewMediator::showPreview() {
    const auto& model = get<MainModel>();
    if (!model.isPreviewEnabled() || !model.sourceData())
        return;
    const auto preview = make<FullScreenImageView>(model.sourceData());
    preview_ = preview;
    view().addOverlay(preview);
}

void MainViewMediator::downloadPromoted() {
    dispatch(CommandEvent{CommandEvent::OPEN_CORVANDEL_LINK});
    // The count is raised before SAVE goes out, since the event does not carry it.
    get<MainModel>().settings().numCorvandelPrompts = std::numeric_limits<int>::max();
    dispatch(SettingsEvent{SettingsEvent::SAVE});
}

// The order of the tests decides what one press closes. A preview goes before a dialog, and an
// open editor is discarded before the menus of the edit screen are touched, so a single press
// never does two of these.
bool MainViewMediator::stepBack() {
    const auto& model = get<MainModel>();
    EditView& editView = view().editView();
    if (const auto preview = preview_.lock(); preview && preview->isOnStage())
        preview->remove();
    else if (DialogManager::currentDialog())
        DialogManager::removeDialogs();
    else if (model.currentView() == ViewTypes::Save)
        dispatch(ChangeViewEvent{ChangeViewEvent::BACK});
    else if (const auto editor = model.currentEditor())
        editor->discardEdits();
    else if (editView.back())
        return true;
    else if (editView.currentMenu())
        editView.closeEditMenu();
    else
        return false;
    return true;
}

}
