/*
 * Dispatches the filter edit with the name of the tapped look and then logs a page view for it,
 * besides the one logged when the grid registers.
 */
#include "app/menus/thumbnails/FiltersMenuMediator.h"

#include "app/commands/events/StartEditEvent.h"
#include "app/utils/AnalyticsManager.h"

namespace brimlux::app {

void FiltersMenuMediator::onRegister() {
    view().changed.connect(*this, &FiltersMenuMediator::onToolChanged);
    AnalyticsManager::pageView("filters");
}

void FiltersMenuMediator::onToolChanged(const ChangeEvent<QString>& change) {
    dispatch(StartEditEvent{StartEditEvent::FILTER, change.newValue});
    AnalyticsManager::pageView("filters-" + change.newValue);
}

}
