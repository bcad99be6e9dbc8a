/*
 * Keeps the edit screen in step with the model's source picture and turns taps on its buttons into
 * events on the bus. Opening takes two steps: a dialog offers the sources, and the label of the
 * chosen one decides which OpenImageEvent is sent.
 */
#include "app/views/EditViewMediator.h"

#include "app/MainModel.h"
#include "app/commands/events/ChangeViewEvent.h"
#include "app/commands/events/OpenImageEvent.h"
#include "app/events/ModelEvent.h"
#include "app/events/ShowMenuEvent.h"
#include "app/menus/EditMenu.h"
#include "app/views/ImageView.h"
#include "app/views/MainViewBase.h"
#include "lib/data/Strings.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/dialogs/OptionsDialog.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"

namespace brimlux::app {

void EditViewMediator::onRegister() {
    // Called once by hand, because a picture set before the mediator was registered sends no
    // further event.
    onSourceChanged();
    view().editMenu().openImageClicked.connect(*this, &EditViewMediator::onImageClicked);
    view().editMenu().saveButton().clicked.connect(*this, &EditViewMediator::onSaveClicked);
    bus().on(ModelEvent::SOURCE_CHANGED, *this, &EditViewMediator::onSourceChanged);
    bus().on(ShowMenuEvent::SHOW_SECONDARY, *this,
             [this](const ShowMenuEvent& request) { view().showSecondaryMenu(request.menuType); });
}

void EditViewMediator::onSourceChanged() {
    const Ref<Bitmap>& picture = get<MainModel>().sourceData();
    view().imageView().setCurrentBitmap(picture);
    // Without a picture the tools stay off, since EditView::setCurrentMenu() needs a bitmap to
    // draw its thumbnails from.
    view().editMenu().setToolsEnabled(picture != nullptr);
    // An open menu would keep offering tools for a picture that is gone; with no menu open there
    // is nothing to reset.
    if (!picture && view().currentMenu())
        view().closeEditMenu();
}

void EditViewMediator::onSaveClicked() {
    dispatch(ChangeViewEvent{ChangeViewEvent::CHANGE, ViewTypes::Save});
    MainViewBase::click();
}

void EditViewMediator::onImageClicked() {
    MainViewBase::click();
    QStringList options{Strings::GALLERY, Strings::FACEBOOK};
    if (Device::current().camera())
        options.prepend(Strings::CAMERA);

    constexpr double HEIGHT_FACTOR = 1.2;
    // The dialog is a fifth taller than usual but no taller than the stage: a usual height of 500
    // gives 600, or 550 on a stage 550 high.
    const double height =
        std::min<double>(HEIGHT_FACTOR * DeviceUtils::dialogHeight(), Stage::current().stageHeight());
    const auto dialog =
        make<OptionsDialog>(DeviceUtils::dialogWidth(), height, "Open Image From...", options);
    dialog->setButtons({Strings::CANCEL});
    dialog->revealOptions();
    // Options and "Cancel" arrive through the same signal and are told apart by label alone, so
    // the labels must stay distinct.
    dialog->buttonClicked.connect(*this,
                                  [this](const ButtonEvent& answer) { onOpenOptionsClick(answer.label); });
    DialogManager::addDialog(dialog);
}

void EditViewMediator::onOpenOptionsClick(const QString& option) {
    DialogManager::removeDialogs();
    // "Cancel" matches none of the branches, so it only closes the dialog.
    if (option == Strings::CAMERA)
        dispatch(OpenImageEvent{OpenImageEvent::CAMERA});
    else if (option == Strings::GALLERY)
        dispatch(OpenImageEvent{OpenImageEvent::GALLERY});
    else if (option == Strings::FACEBOOK)
        dispatch(OpenImageEvent{OpenImageEvent::FACEBOOK});
}

}
