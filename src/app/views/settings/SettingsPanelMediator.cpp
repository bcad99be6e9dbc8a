/*
 * Connects the settings panel's rows to the model, the theme and the command events. On
 * registration it counts and saves the opening, moves the colour markers to the stored choices,
 * and only then subscribes to the rows. After that the background is stored and applied here,
 * while the accent colour and the review link are handed on as events.
 */
#include "app/views/settings/SettingsPanelMediator.h"

#include "app/MainModel.h"
#include "app/commands/events/ChangeColorEvent.h"
#include "app/commands/events/CommandEvent.h"
#include "app/commands/events/SettingsEvent.h"
#include "app/renderers/BgColorRenderer.h"
#include "app/renderers/LinkRenderer.h"
#include "app/renderers/ThemeColorRenderer.h"
#include "app/utils/AnalyticsManager.h"
#include "app/views/MainViewBase.h"
#include "lib/data/BuildSettings.h"
#include "lib/data/Strings.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/dialogs/DialogManager.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"

namespace brimlux::app {
namespace {

/// The row owns the answer, since it is kept between openings: a failure is told even when the panel has
/// closed by then.
void writeToSupport(LinkRenderer& row) {
    MainViewBase::click();
    AnalyticsManager::pageView("settings-support");
    const QString& address = BuildSettings::current().supportAddress;
    // Without an address there is nothing to open; the click and the page view have been
    // registered by then.
    if (address.isEmpty())
        return;
    Device::current().openUrl(QUrl("mailto:" + address),
                              {row, [](const Result<>& opened) {
                                   if (opened)
                                       return;
                                   TRACE << "[SettingsPanelMediator] " << opened.error().message;
                                   DialogManager::alert(Strings::MAIL_FAILED_TITLE, Strings::MAIL_FAILED);
                               }});
}

}

void SettingsPanelMediator::onRegister() {
    AnalyticsManager::pageView("settings");
    SettingsData& settings = get<MainModel>().settings();
    // Counted before the event goes out, so that the new number is among the settings being saved.
    ++settings.numSettingsOpened;
    dispatch(SettingsEvent{SettingsEvent::SAVE});

    // Before anything listens, so that these only move the markers.
    view().colorRenderer().setCurrentColor(settings.accentColor);
    view().bgRenderer().setCurrentType(settings.bgType);

    // Unlike the background, the new accent is not written to the settings here; it travels only
    // in the event.
    view().colorRenderer().changed.connect(*this, [this](const ChangeEvent<Rgb>& change) {
        dispatch(ChangeColorEvent{ChangeColorEvent::CHANGE_ACCENT, change.newValue});
    });
    view().bgRenderer().changed.connect(
        *this, [this](const ChangeEvent<QString>& change) { changeBackground(change.newValue); });
    view().reviewAppRenderer().clicked.connect(*this, &SettingsPanelMediator::rateApp);
    view().contactRenderer().clicked.connect(*this, [this] { writeToSupport(view().contactRenderer()); });
}

void SettingsPanelMediator::changeBackground(const QString& type) {
    // The model and the theme are updated first, so whatever handles SAVE finds the new type in
    // both.
    get<MainModel>().settings().bgType = type;
    ColorTheme::setBgType(type);
    dispatch(SettingsEvent{SettingsEvent::SAVE});
}

void SettingsPanelMediator::rateApp() {
    MainViewBase::click();
    AnalyticsManager::pageView("settings-review");
    dispatch(CommandEvent{CommandEvent::OPEN_REVIEW_LINK});
}

}
