/*
 * Wires the app together: which objects are shared, which mediator serves which view and which
 * command answers which event. Start-up fills these three sets of mappings in turn and only then
 * hands over to the base class. From there on, views and commands need not know each other,
 * because an event's type alone selects the command. Opening a picture by URL is the exception, as
 * it runs its command directly.
 */
#include "app/MainContext.h"

#include "app/MainModel.h"
#include "app/MainViewMediator.h"
#include "app/commands/AddImageLayerCommand.h"
#include "app/commands/ChangeColorCommand.h"
#include "app/commands/ChangeViewCommand.h"
#include "app/commands/EditImageCommand.h"
#include "app/commands/OpenImageCommand.h"
#include "app/commands/ResizeAppCommand.h"
#include "app/commands/SaveImageCommand.h"
#include "app/commands/SettingsCommand.h"
#include "app/commands/ShowStickersCommand.h"
#include "app/commands/StartupCommand.h"
#include "app/commands/prompts/OpenDownloadCommand.h"
#include "app/commands/prompts/PromptForReviewCommand.h"
#include "app/commands/prompts/ShowIntroVideoCommand.h"
#include "app/commands/prompts/ShowTipCommand.h"
#include "app/commands/prompts/ShowVersionDialogCommand.h"
#include "app/commands/sharing/OpenFacebookImageCommand.h"
#include "app/commands/sharing/PostFacebookCommand.h"
#include "app/commands/sharing/ShareCommand.h"
#include "app/commands/sharing/SheetCommands.h"
#include "app/dialogs/sharing/FacebookAuthFormMediator.h"
#include "app/dialogs/sharing/TwitterAuthFormMediator.h"
#include "app/menus/BasicToolsMenuMediator.h"
#include "app/menus/ExtrasMenuMediator.h"
#include "app/menus/StickersMenuMediator.h"
#include "app/menus/TopMenuMediator.h"
#include "app/menus/thumbnails/BordersMenuMediator.h"
#include "app/menus/thumbnails/FiltersMenuMediator.h"
#include "app/services/InstagramService.h"
#include "app/services/facebook/FacebookNativeService.h"
#include "app/services/facebook/FacebookWebService.h"
#include "app/views/EditViewMediator.h"
#include "app/views/FullScreenCropViewMediator.h"
#include "app/views/SaveViewMediator.h"
#include "app/views/facebook/FacebookBrowserMediator.h"
#include "app/views/settings/SettingsPanelMediator.h"
#include "platform/device/Device.h"

namespace brimlux::app {

// The view is mapped as a value, so whoever asks for a `MainView` gets this very one and not a
// second.
MainContext::MainContext(const Ref<MainView>& mainView) : Context(mainView) {
    mapValue(mainView);
}

// Does nothing for an empty URL. The command is executed directly because `OpenImageEvent::URL` is
// not among the events in `mapCommands`; merely sending that event would not reach it through
// those mappings. `Brimlux::start` calls this after it has added the main view.
void MainContext::openImageUrl(const QString& url) {
    if (!url.isEmpty())
        execute<OpenImageCommand>(OpenImageEvent{OpenImageEvent::URL, nullptr, url});
}

void MainContext::startup() {
    mapInstances();
    mapViews();
    mapCommands();
    // Comes last, so that whatever the base class sets off finds the singletons, mediators and
    // commands already mapped. `StartupCommand`, for one, hangs on `STARTUP_COMPLETE` and would be
    // missed if that event came before `mapCommands`.
    Context::startup();
}

void MainContext::mapInstances() {
    mapSingleton<MainModel>();
    mapSingleton<InstagramService>();
    // The choice is made once, at start-up. Both services are mapped under the interface, so the
    // rest of the app asks for `IFacebookService` and does not depend on which one the device got.
    if (Device::current().socialSharing())
        mapSingleton<IFacebookService, FacebookNativeService>();
    else
        mapSingleton<IFacebookService, FacebookWebService>();
}

// Each line pairs a view type with the mediator that serves it. A new view that needs a mediator
// has to be added here.
void MainContext::mapViews() {
    mapView<MainView, MainViewMediator>();
    mapView<TopMenu, TopMenuMediator>();
    mapView<EditView, EditViewMediator>();
    mapView<FacebookBrowser, FacebookBrowserMediator>();
    mapView<FullscreenCropView, FullScreenCropViewMediator>();
    mapView<SaveView, SaveViewMediator>();
    mapView<SettingsPanel, SettingsPanelMediator>();
    mapView<BasicToolsMenu, BasicToolsMenuMediator>();
    mapView<FiltersMenu, FiltersMenuMediator>();
    mapView<BordersMenu, BordersMenuMediator>();
    mapView<ExtrasMenu, ExtrasMenuMediator>();
    mapView<StickersMenu, StickersMenuMediator>();
    mapView<FacebookAuthForm, FacebookAuthFormMediator>();
    mapView<TwitterAuthForm, TwitterAuthFormMediator>();
}

// The template argument is the command, and the arguments are the event types that run it. Where
// several types share a command, the command has to tell from the event which one it was, as
// `SettingsCommand` does for saving and loading.
void MainContext::mapCommands() {
    mapEvent<StartupCommand>(ContextEvent::STARTUP_COMPLETE);
    mapEvent<ResizeAppCommand>(CommandEvent::RESIZE_APP);
    mapEvent<SettingsCommand>(SettingsEvent::SAVE, SettingsEvent::LOAD);
    mapEvent<ChangeColorCommand>(ChangeColorEvent::CHANGE_ACCENT);
    mapEvent<ShowTipCommand>(ShowTipEvent::OPEN_IMAGE, ShowTipEvent::EDIT_MENU, ShowTipEvent::SETTINGS,
                             ShowTipEvent::SAVE, ShowTipEvent::COMPARE, ShowTipEvent::PINCH_TO_ZOOM,
                             ShowTipEvent::UNDO_BUTTON);
    mapEvent<PromptForReviewCommand>(CommandEvent::PROMPT_FOR_REVIEW);
    mapEvent<OpenDownloadCommand>(CommandEvent::OPEN_REVIEW_LINK, CommandEvent::OPEN_CORVANDEL_LINK);
    mapEvent<ShowVersionDialogCommand>(CommandEvent::SHOW_VERSION_DIALOG);
    mapEvent<ShowIntroVideoCommand>(CommandEvent::SHOW_INTRO_VIDEO);
    mapEvent<ChangeViewCommand>(ChangeViewEvent::CHANGE, ChangeViewEvent::BACK);
    mapEvent<SaveImageCommand>(SaveImageEvent::SAVE_IMAGE);
    // Sharing by email, Facebook or Twitter takes two events: the first comes here, and the
    // matching `_POST` event runs a command of its own. Instagram has no second event, and
    // Android's single one bypasses this command.
    mapEvent<ShareCommand>(ShareEvent::EMAIL, ShareEvent::FACEBOOK, ShareEvent::INSTAGRAM,
                           ShareEvent::TWITTER);
    mapEvent<PostEmailCommand>(ShareEvent::EMAIL_POST);
    mapEvent<PostFacebookCommand>(ShareEvent::FACEBOOK_POST);
    mapEvent<PostTwitterCommand>(ShareEvent::TWITTER_POST);
    mapEvent<ShareAndroidCommand>(ShareEvent::ANDROID);
    // Facebook pictures have a separate command, although their event belongs to the same family
    // as those of `OpenImageCommand` below.
    mapEvent<OpenFacebookImageCommand>(OpenImageEvent::FACEBOOK);
    mapEvent<OpenImageCommand>(OpenImageEvent::CAMERA, OpenImageEvent::GALLERY, OpenImageEvent::BITMAP_DATA,
                               OpenImageEvent::TEST);
    mapEvent<ShowStickersCommand>(ShowStickersEvent::SHOW_DIALOG);
    mapEvent<EditImageCommand>(StartEditEvent::BASIC, StartEditEvent::FILTER);
    // With the line above, four kinds of edit lead to the one command.
    mapEvent<EditImageCommand>(StartEditEvent::BORDER, StartEditEvent::EXTRAS);
    mapEvent<AddImageLayerCommand>(CommandEvent::ADD_IMAGE_LAYER);
}

}
