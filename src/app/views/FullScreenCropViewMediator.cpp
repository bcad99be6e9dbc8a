/*
 * Listens to the crop screen's button bar, and on either button takes the screen down.
 */
#include "app/views/FullScreenCropViewMediator.h"

#include "app/commands/events/StartEditEvent.h"
#include "app/menus/ExtrasMenuTypes.h"
#include "lib/data/Strings.h"

namespace brimlux::app {

void FullScreenCropViewMediator::onRegister() {
    view().buttonBar().buttonClicked.connect(*this, &FullScreenCropViewMediator::onButtonClicked);
}

void FullScreenCropViewMediator::onButtonClicked(const ButtonEvent& button) {
    if (button.label == Strings::APPLY) {
        // The cut-out is made while the crop frame still exists, before the view is removed below.
        dispatch(StartEditEvent{StartEditEvent::EXTRAS, ExtrasMenuTypes::ADD_IMAGE,
                                make<BitmapNode>(view().cutOut())});
    }
    view().removeFromParent();
}

}
