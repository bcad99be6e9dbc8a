/*
 * Changes the shared settings before sending SAVE, because the event itself does not carry the
 * colour, and applies the background type before the accent.
 */
#include "app/commands/ChangeColorCommand.h"

#include "app/MainModel.h"
#include "app/commands/events/SettingsEvent.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/ColorTheme.h"

namespace brimlux::app {

void ChangeColorCommand::execute() {
    SettingsData& settings = get<MainModel>().settings();
    settings.accentColor = event().color;
    ColorTheme::setBgType(settings.bgType);
    AccentColors::setCurrentColor(event().color);
    dispatch(SettingsEvent{SettingsEvent::SAVE});
}

}
