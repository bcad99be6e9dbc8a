#include "app/views/SaveViewMediator.h"

#include "app/MainModel.h"
#include "app/commands/events/ChangeViewEvent.h"
#include "app/commands/events/SaveImageEvent.h"
#include "app/data/SaveSizes.h"
#include "app/dialogs/AdvancedSaveDialog.h"
#include "app/dialogs/SaveDialog.h"
#include "app/menus/SaveMenu.h"
#include "app/menus/SaveMenuTypes.h"
#include "lib/components/buttons/LabelButton.h"
#include "lib/data/Strings.h"
#include "lib/dialogs/DialogManager.h"
#include "platform/core/Timer.h"

namespace brimlux::app {
namespace {

// The screen has slid in by then.
constexpr Duration PREVIEW_DELAY = 500ms;

}

void SaveViewMediator::onRegister() {
    SaveMenu& menu = view().bottomMenu();
    menu.changed.connect(*this, [this](const ChangeEvent<QString>& tile) { onTileClicked(tile.newValue); });
    menu.backButton().clicked.connect(*this, [this] { dispatch(ChangeViewEvent{ChangeViewEvent::BACK}); });
    view().setPreview(get<MainModel>().sourceData());
    after(PREVIEW_DELAY, *this, [this] { view().transitionIn(); });
}

void SaveViewMediator::onTileClicked(const QString& type) {
    if (type == SaveMenuTypes::SAVE)
        askForSize();
}

void SaveViewMediator::askForSize() {
    const QSize pictureSize = get<MainModel>().sourceData()->size();
    const auto dialog = make<SaveDialog>(view().viewHeight());
    dialog->buttonClicked.connect(*this, [this, pictureSize](const ButtonEvent& answer) {
        DialogManager::removeDialogs();
        if (const auto size = SaveQuality::presetSize(answer.label, pictureSize))
            dispatch(SaveImageEvent{SaveImageEvent::SAVE_IMAGE, {*size}});
        else if (answer.label == SaveQuality::ADVANCED)
            askForCustomSize(pictureSize);
    });
    DialogManager::addDialog(dialog);
}

void SaveViewMediator::askForCustomSize(QSize pictureSize) {
    const auto dialog = make<AdvancedSaveDialog>(pictureSize);
    dialog->buttonClicked.connect(*this, [this, &form = *dialog](const ButtonEvent& answer) {
        const SaveImageOptions options = form.options();
        DialogManager::removeDialogs();
        if (answer.label == Strings::OK)
            dispatch(SaveImageEvent{SaveImageEvent::SAVE_IMAGE, options});
    });
    DialogManager::addDialog(dialog, {.lockModal = true});
}

}
