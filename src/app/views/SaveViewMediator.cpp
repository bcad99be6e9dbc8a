/*
 * Connects the save screen to the rest of the app. On registering it hands over the model's
 * picture and starts the delayed entrance; from then on each tile tapped leads to a size dialog,
 * an offer to install Instagram, or a share request. The size dialog may lead on to a second one
 * for a custom size. Saving and sharing themselves are left to whoever handles the dispatched
 * events.
 */
#include "app/views/SaveViewMediator.h"

#include "app/MainModel.h"
#include "app/commands/events/ChangeViewEvent.h"
#include "app/commands/events/SaveImageEvent.h"
#include "app/data/SaveSizes.h"
#include "app/dialogs/AdvancedSaveDialog.h"
#include "app/dialogs/SaveDialog.h"
#include "app/menus/SaveMenu.h"
#include "app/menus/SaveMenuTypes.h"
#include "app/services/InstagramService.h"
#include "lib/components/buttons/LabelButton.h"
#include "lib/data/BuildSettings.h"
#include "lib/data/Strings.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/events/ShareEvent.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"

namespace brimlux::app {
namespace {

// The screen has slid in by then.
constexpr Duration PREVIEW_DELAY = 500ms;

// The type must be one of the five listed, as `at` throws std::out_of_range for others. SAVE is
// not among them, so onTileClicked has to deal with it before it comes here.
ShareEvent::Type channelOf(const QString& tileType) {
    const std::map<QString, ShareEvent::Type> channels{{SaveMenuTypes::EMAIL, ShareEvent::EMAIL},
                                                       {SaveMenuTypes::SHARE, ShareEvent::ANDROID},
                                                       {SaveMenuTypes::TWITTER, ShareEvent::TWITTER},
                                                       {SaveMenuTypes::FACEBOOK, ShareEvent::FACEBOOK},
                                                       {SaveMenuTypes::INSTAGRAM, ShareEvent::INSTAGRAM}};
    return channels.at(tileType);
}

// The owner is the object on whose behalf the result is heard. A failure is only traced, and the
// user sees no message.
void openInstagramStorePage(Object& owner) {
    const BuildSettings& build = BuildSettings::current();
    const QUrl page = DeviceUtils::onIOS() ? QUrl(build.instagramStoreUrl)
                                           : DeviceUtils::getAndroidMarketURL(build.instagramPackageId);
    Device::current().openUrl(page, {owner, [](const Result<>& opened) {
                                         if (!opened)
                                             TRACE << "[SaveView] " << opened.error().message;
                                     }});
}

}

void SaveViewMediator::offerInstagram() {
    constexpr double SIZE_FACTOR = 0.8;
    const auto dialog =
        make<TitleDialog>(SIZE_FACTOR * DeviceUtils::dialogWidth(), SIZE_FACTOR * DeviceUtils::dialogHeight(),
                          "Instagram is missing...",
                          "Woops, we can't find the native Instagram App. You'll need to install it before "
                          "this feature will work.");
    dialog->setButtons({Strings::CANCEL, "Install Now"});
    // The mediator, not the dialog, hears whether the store opened: the dialog is gone by then.
    dialog->buttonClicked.connect(*this, [this](const ButtonEvent& answer) {
        // Every answer but Cancel counts as consent. The dialog is closed either way.
        if (answer.label != Strings::CANCEL)
            openInstagramStorePage(*this);
        DialogManager::removeDialogs();
    });
    DialogManager::addDialog(dialog);
}

void SaveViewMediator::onRegister() {
    SaveMenu& menu = view().bottomMenu();
    menu.changed.connect(*this, [this](const ChangeEvent<QString>& tile) { onTileClicked(tile.newValue); });
    menu.backButton().clicked.connect(*this, [this] { dispatch(ChangeViewEvent{ChangeViewEvent::BACK}); });
    // The picture has to be there before the delayed transitionIn, which does nothing without one.
    view().setPreview(get<MainModel>().sourceData());
    after(PREVIEW_DELAY, *this, [this] { view().transitionIn(); });
}

// The order of the cases matters: SAVE has no share channel, and INSTAGRAM is shared only where
// the app is supported. Without that check the request would go out with nothing to receive it.
void SaveViewMediator::onTileClicked(const QString& type) {
    if (type == SaveMenuTypes::SAVE)
        askForSize();
    else if (type == SaveMenuTypes::INSTAGRAM && !InstagramService::isSupported())
        offerInstagram();
    else
        dispatch(ShareEvent{channelOf(type), {}, get<MainModel>().sourceData(), "Check this out..."});
}

void SaveViewMediator::askForSize() {
    // Needs a picture in the model. Its size is taken once and copied into the handler, so the
    // presets and the custom form both work from the size at the time the dialog opened.
    const QSize pictureSize = get<MainModel>().sourceData()->size();
    const auto dialog = make<SaveDialog>(view().viewHeight());
    dialog->buttonClicked.connect(*this, [this, pictureSize](const ButtonEvent& answer) {
        // Closes this dialog before the answer is handled. Done afterwards, it would also take
        // away the custom size dialog that the ADVANCED branch has just opened.
        DialogManager::removeDialogs();
        // A label that names no preset yields no size. If it is not ADVANCED either, the dialog
        // just closes.
        if (const auto size = SaveQuality::presetSize(answer.label, pictureSize))
            dispatch(SaveImageEvent{SaveImageEvent::SAVE_IMAGE, {*size}});
        else if (answer.label == SaveQuality::ADVANCED)
            askForCustomSize(pictureSize);
    });
    DialogManager::addDialog(dialog);
}

void SaveViewMediator::askForCustomSize(QSize pictureSize) {
    const auto dialog = make<AdvancedSaveDialog>(pictureSize);
    // The form is captured by plain reference: the dialog's own signal holds this handler, and a
    // Ref in it would keep the dialog alive through itself.
    dialog->buttonClicked.connect(*this, [this, &form = *dialog](const ButtonEvent& answer) {
        // Copied out before removeDialogs, after which the form may no longer exist.
        const SaveImageOptions options = form.options();
        DialogManager::removeDialogs();
        if (answer.label == Strings::OK)
            dispatch(SaveImageEvent{SaveImageEvent::SAVE_IMAGE, options});
    });
    DialogManager::addDialog(dialog, {.lockModal = true});
}

}
