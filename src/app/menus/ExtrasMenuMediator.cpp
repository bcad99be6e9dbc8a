/*
 * Routes a tapped extra by its label. Some labels lead first to a command, a second-level menu, a
 * sticker dialog or the speech bubble picker, and the rest start an edit directly. Each tap is
 * recorded as a page view before it is routed, so it counts even if no edit follows.
 */
#include "app/menus/ExtrasMenuMediator.h"

#include "app/commands/events/CommandEvent.h"
#include "app/commands/events/ShowStickersEvent.h"
#include "app/commands/events/StartEditEvent.h"
#include "app/data/StickerTypes.h"
#include "app/dialogs/SheetPicker.h"
#include "app/events/ShowMenuEvent.h"
#include "app/menus/ExtrasMenuTypes.h"
#include "app/utils/AnalyticsManager.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

constexpr int PICKER_COLUMNS = 2;
constexpr double PICKER_SHARE_OF_SCREEN = 0.9;
constexpr QSizeF LARGEST_PICKER(800, 600);
// There the button is so tall that the usual height would show one row, and no sign of the others.
constexpr QSizeF LARGEST_RETINA_PICKER(800, 1200);

}

void ExtrasMenuMediator::onRegister() {
    view().changed.connect(*this, &ExtrasMenuMediator::onToolChanged);
    AnalyticsManager::pageView("extras");
}

void ExtrasMenuMediator::onToolChanged(const ChangeEvent<QString>& change) {
    const QString& label = change.newValue;
    AnalyticsManager::pageView("extras-" + label);

    // Only labels that need a step before their edit are named here. Others, such as "Sketch" or
    // "Text", reach the last branch, so a further plain tool needs no branch of its own.
    if (label == ExtrasMenuTypes::ADD_IMAGE)
        dispatch(CommandEvent{CommandEvent::ADD_IMAGE_LAYER});
    else if (label == ExtrasMenuTypes::STICKERS)
        dispatch(ShowMenuEvent{ShowMenuEvent::SHOW_SECONDARY, label});
    else if (label == ExtrasMenuTypes::POINTERS)
        dispatch(ShowStickersEvent{ShowStickersEvent::SHOW_DIALOG, StickerTypes::POINTERS});
    else if (label == ExtrasMenuTypes::ATTENTION)
        dispatch(ShowStickersEvent{ShowStickersEvent::SHOW_DIALOG, StickerTypes::ATTENTION});
    else if (label == ExtrasMenuTypes::SPEECH_BUBBLES)
        showSpeechBubbles();
    else
        dispatch(StartEditEvent{StartEditEvent::EXTRAS, label});
}

void ExtrasMenuMediator::showSpeechBubbles() {
    const auto picker = make<SheetPicker>(assets::Stickers::AllSpeech, PICKER_COLUMNS);
    // The edit starts only once a bubble is picked, and the chosen node travels with the event.
    picker->picked.connect(*this, [this](const Ref<Node>& bubble) {
        dispatch(StartEditEvent{StartEditEvent::EXTRAS, ExtrasMenuTypes::SPEECH_BUBBLES, bubble});
    });
    const QSizeF largest = DeviceUtils::isRetina() ? LARGEST_RETINA_PICKER : LARGEST_PICKER;
    // The share of the screen is capped in each direction separately: a stage of 1000 by 500 gives
    // 900 by 450, and the cap of 800 by 600 makes that 800 by 450.
    const QSizeF size = (QSizeF(Stage::current().size()) * PICKER_SHARE_OF_SCREEN).boundedTo(largest);
    picker->show(size.width(), size.height());
}

}
