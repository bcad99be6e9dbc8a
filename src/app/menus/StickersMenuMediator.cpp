/*
 * Sends the name of a tapped category out twice, first as an analytics page view and then in the
 * event that asks for its sticker dialog, and answers the menu's back event with a view change.
 */
#include "app/menus/StickersMenuMediator.h"

#include "app/commands/events/ChangeViewEvent.h"
#include "app/commands/events/ShowStickersEvent.h"
#include "app/utils/AnalyticsManager.h"
#include "lib/events/BackEvent.h"

namespace brimlux::app {

void StickersMenuMediator::onRegister() {
    view().changed.connect(*this, &StickersMenuMediator::onToolChanged);
    view().on(BackEvent::BACK, *this, [this] { dispatch(ChangeViewEvent{ChangeViewEvent::BACK}); });
}

void StickersMenuMediator::onToolChanged(const ChangeEvent<QString>& change) {
    AnalyticsManager::pageView("extras-stickers-" + change.newValue);
    dispatch(ShowStickersEvent{ShowStickersEvent::SHOW_DIALOG, change.newValue});
}

}
