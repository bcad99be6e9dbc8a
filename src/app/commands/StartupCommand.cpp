/*
 * Runs the launch in a fixed order: settings, services, accent colour, edit screen, last picture,
 * and then at most one of the promotion and the opening tip. Much of it reads the settings, so
 * they are loaded first, and the counts changed on the way are stored by the save at the end.
 */
#include "app/commands/StartupCommand.h"

#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/commands/events/ChangeColorEvent.h"
#include "app/commands/events/ChangeViewEvent.h"
#include "app/commands/events/OpenImageEvent.h"
#include "app/commands/events/SettingsEvent.h"
#include "app/commands/events/ShowTipEvent.h"
#include "app/menus/EditMenu.h"
#include "app/services/InstagramService.h"
#include "app/services/facebook/IFacebookService.h"
#include "app/utils/AnalyticsManager.h"
#include "app/views/EditView.h"
#include "lib/data/BuildSettings.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/core/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/storage/KeyValueStore.h"

namespace brimlux::app {
namespace {

constexpr int SAVES_BEFORE_PROMOTION = 2;
constexpr int MAX_PROMOTIONS = 3;
constexpr double PROMOTION_CHANCE = 0.5;

// The counts are tested first, so chance is consulted only when they allow a promotion. With 2
// saves and 1 promotion shown, a draw below 0.5 decides; after 3 promotions none follows. A
// debugger skips the draw but not the counts.
bool isPromotionDue(const SettingsData& settings) {
    return settings.numSaves >= SAVES_BEFORE_PROMOTION && settings.numCorvandelPrompts < MAX_PROMOTIONS &&
           (Device::current().facts().isDebugger || Runtime::current().random().next() < PROMOTION_CHANCE);
}

}

void StartupCommand::execute() {
    loadSettings();
    AnalyticsManager::startup();
    if (get<MainModel>().isFirstInstall())
        AnalyticsManager::firstInstall();
    get<IFacebookService>().init(BuildSettings::current().facebookAppId);
    DeviceUtils::init(Stage::current());
    // Making the service is what looks for the Instagram app.
    std::ignore = get<InstagramService>();
    SettingsData& settings = get<MainModel>().settings();
    dispatch(ChangeColorEvent{ChangeColorEvent::CHANGE_ACCENT, settings.accentColor});
    ++settings.numStartups;

    // The edit screen comes before the picture, because opening one may point a tip at that
    // screen's menu.
    dispatch(ChangeViewEvent{ChangeViewEvent::CHANGE, ViewTypes::Edit});
    const bool hasPicture = reopenLastPicture();
    if (isPromotionDue(settings)) {
        get<MainView>().showFeaturedAd();
        ++settings.numCorvandelPrompts;
    } else if (!hasPicture && settings.numSaves == 0) {
        // The tip is for a user who has neither a picture to return to nor a save behind them.
        Node& imageButton = get<MainView>().editView().editMenu().imageButton();
        dispatch(ShowTipEvent{ShowTipEvent::OPEN_IMAGE, refTo(imageButton)});
    }

    dispatch(SettingsEvent{SettingsEvent::SAVE});
    TRACE << "[StartupCommand] Startup Complete";
}

void StartupCommand::loadSettings() {
    KeyValueStore& store = KeyValueStore::named(SettingsData::STORE_NAME);
    // The history entry is emptied at each launch, before the settings are read from the same
    // store. A failed flush is traced and does not stop the launch.
    store.setValue("history", amf3::Array{});
    if (const Result<> flushed = store.flush(); !flushed)
        TRACE << "[StartupCommand] " << flushed.error().message;
    dispatch(SettingsEvent{SettingsEvent::LOAD});
}

bool StartupCommand::reopenLastPicture() {
    const Ref<Bitmap> picture = get<MainModel>().loadScratchFile();
    // The picture takes the ordinary route for a ready bitmap, so it starts a fresh history and
    // counts as an opened image.
    if (picture)
        dispatch(OpenImageEvent{OpenImageEvent::BITMAP_DATA, picture});
    return picture != nullptr;
}

}
