/*
 * Connects the top bar to the model in both directions. Model events re-read the history, the
 * source picture and the current view to set the buttons, and the bar's signals step through the
 * history, preview its first entry or start closing the picture. Closing goes through a dialog,
 * and the picture is given up only on the OK answer.
 */
#include "app/menus/TopMenuMediator.h"

#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/events/ModelEvent.h"
#include "app/menus/EditMenu.h"
#include "app/views/EditView.h"
#include "lib/data/Strings.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/dialogs/TitleDialog.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::app {

void TopMenuMediator::onRegister() {
    bus().on(ModelEvent::HISTORY_INDEX_CHANGED, *this, &TopMenuMediator::onHistoryChanged);
    bus().on(ModelEvent::SOURCE_CHANGED, *this, &TopMenuMediator::onSourceChanged);
    bus().on(ModelEvent::VIEW_CHANGED, *this, &TopMenuMediator::onViewChanged);
    // Going back can change the current view too, and the handler reads that from the model, so
    // both events share it.
    bus().on(ModelEvent::BACK, *this, &TopMenuMediator::onViewChanged);

    view().undoButton().clicked.connect(*this, [this] {
        MainView::click();
        model().historyBack();
    });
    view().redoButton().clicked.connect(*this, [this] {
        MainView::click();
        model().historyNext();
    });
    view().compareDown.connect(*this, [this] {
        MainView::click();
        showEntry(0);
    });
    // The index is read at release, to put back the entry that the history stands on.
    view().compareUp.connect(*this, [this] { showEntry(model().historyIndex()); });
    view().closeClicked.connect(*this, &TopMenuMediator::askToClose);

    view().setVersion(MainModel::versionNumber());
    // A picture may have been set before this mediator registered, in which case no event would
    // announce it.
    view().setCloseEnabled(model().sourceData() != nullptr);
}

MainModel& TopMenuMediator::model() const {
    return get<MainModel>();
}

void TopMenuMediator::onHistoryChanged() {
    view().setUndoEnabled(model().canUndo());
    view().setRedoEnabled(model().canRedo());
    view().setCompareEnabled(model().canUndo());
}

void TopMenuMediator::onSourceChanged() {
    const bool hasPicture = model().sourceData() != nullptr;
    view().setCloseEnabled(hasPicture);
    view().setCompareEnabled(model().historyIndex() != -1);
    // Undo and redo are only switched off here; `onHistoryChanged` is what switches them on.
    if (!hasPicture) {
        view().setUndoEnabled(false);
        view().setRedoEnabled(false);
    }
}

void TopMenuMediator::onViewChanged() {
    view().setEditButtonsShown(model().currentView() == ViewTypes::Edit);
    onSourceChanged();
}

void TopMenuMediator::showEntry(int historyIndex) {
    // The index is -1 without a history. The check keeps both callers from reading an empty list,
    // and keeps -1 from being cast to a huge unsigned index.
    if (model().historyIndex() >= 0)
        model().setSourceData(model().historyList()[static_cast<std::size_t>(historyIndex)]);
}

void TopMenuMediator::askToClose() {
    // While an editor is open the press does nothing, not even click.
    if (model().currentEditor())
        return;
    MainView::click();
    const auto dialog =
        make<TitleDialog>(DeviceUtils::dialogWidth(), DeviceUtils::dialogHeight(), "Close this image?",
                          "Are you sure you want to close? All changes will be lost.");
    dialog->setButtons({Strings::CANCEL, Strings::OK});
    dialog->buttonClicked.connect(*this, [this](const ButtonEvent& answer) {
        DialogManager::removeDialogs();
        if (answer.label == Strings::OK)
            closePicture();
    });
    DialogManager::addDialog(dialog);
}

// The history is cleared first, so that handlers of the source change find it already empty. The
// last step raises the edit menu's own signal, which runs whatever is connected to its open
// button.
void TopMenuMediator::closePicture() {
    model().clearHistory();
    model().setSourceData(nullptr);
    model().deleteScratchFile();
    get<MainView>().editView().editMenu().openImageClicked.emit();
}

}
