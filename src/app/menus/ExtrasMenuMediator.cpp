#include "app/menus/ExtrasMenuMediator.h"

#include "app/commands/events/CommandEvent.h"
#include "app/commands/events/StartEditEvent.h"
#include "app/events/ShowMenuEvent.h"
#include "app/menus/ExtrasMenuTypes.h"
#include "app/utils/AnalyticsManager.h"

namespace brimlux::app {

void ExtrasMenuMediator::onRegister() {
    view().changed.connect(*this, &ExtrasMenuMediator::onToolChanged);
    AnalyticsManager::pageView("extras");
}

void ExtrasMenuMediator::onToolChanged(const ChangeEvent<QString>& change) {
    const QString& label = change.newValue;
    AnalyticsManager::pageView("extras-" + label);

    if (label == ExtrasMenuTypes::ADD_IMAGE)
        dispatch(CommandEvent{CommandEvent::ADD_IMAGE_LAYER});
    else if (label == ExtrasMenuTypes::STICKERS)
        dispatch(ShowMenuEvent{ShowMenuEvent::SHOW_SECONDARY, label});
    else
        dispatch(StartEditEvent{StartEditEvent::EXTRAS, label});
}

}
