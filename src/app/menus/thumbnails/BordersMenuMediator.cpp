/*
 * Logs a page view when the grid registers and another for each tapped frame, then dispatches the
 * event that starts the border edit with that frame's name.
 */
#include "app/menus/thumbnails/BordersMenuMediator.h"

#include "app/commands/events/StartEditEvent.h"
#include "app/utils/AnalyticsManager.h"

namespace brimlux::app {

void BordersMenuMediator::onRegister() {
    view().changed.connect(*this, &BordersMenuMediator::onToolChanged);
    AnalyticsManager::pageView("borders");
}

void BordersMenuMediator::onToolChanged(const ChangeEvent<QString>& change) {
    AnalyticsManager::pageView("borders-" + change.newValue);
    dispatch(StartEditEvent{StartEditEvent::BORDER, change.newValue});
}

}
