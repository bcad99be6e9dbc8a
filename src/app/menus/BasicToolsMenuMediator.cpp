/*
 * Turns each change reported by the menu into a request to start a basic edit, and records page
 * views for the tab and for the tool, such as "edits-Crop".
 */
#include "app/menus/BasicToolsMenuMediator.h"

#include "app/commands/events/StartEditEvent.h"
#include "app/utils/AnalyticsManager.h"

namespace brimlux::app {

void BasicToolsMenuMediator::onRegister() {
    view().changed.connect(*this, &BasicToolsMenuMediator::onToolChanged);
    AnalyticsManager::pageView("edits");
}

void BasicToolsMenuMediator::onToolChanged(const ChangeEvent<QString>& change) {
    dispatch(StartEditEvent{StartEditEvent::BASIC, change.newValue});
    AnalyticsManager::pageView("edits-" + change.newValue);
}

}
