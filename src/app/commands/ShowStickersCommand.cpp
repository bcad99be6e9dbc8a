/*
 * Looks up the requested category, shows its sheet in a picker and turns a pick into an edit
 * request. The command stays detained while the picker is open, and closing it releases the
 * command whether or not a sticker was picked.
 */
#include "app/commands/ShowStickersCommand.h"

#include "app/commands/events/StartEditEvent.h"
#include "app/data/StickerTypes.h"
#include "app/dialogs/SheetPicker.h"
#include "app/menus/ExtrasMenuTypes.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

using namespace assets::Stickers;
using namespace StickerTypes;

struct Category {
    const char* type;
    assets::Sheet sheet;
    int columns;
};

// Pairs each sticker type with its sheet and the number of columns in the picker. A type without a
// row here cannot be offered.
constexpr std::initializer_list<Category> CATEGORIES{
    {PIXEL, AllPixel, 3},       {MEMES, AllMemes, 3},         {EYES, AllEyes, 3},
    {MOUTHS, AllMouths, 3},     {HAIR, AllHair, 4},           {MOUSTACHES, AllMoustaches, 4},
    {HATS, AllHats, 4},         {LOVE, AllLove, 4},           {HOLIDAYS, AllHolidays, 4},
    {POINTERS, AllPointers, 5}, {ATTENTION, AllAttention, 3},
};

// Shares of the screen.
constexpr double WIDTH_ON_TABLETS = 0.8;
constexpr double WIDTH_ON_PHONES = 0.95;
constexpr double HEIGHT = 0.8;

}

void ShowStickersCommand::execute() {
    const auto* category = std::ranges::find_if(
        CATEGORIES, [this](const Category& each) { return event().stickerType == each.type; });
    // An unknown type ends here, before the command is detained, so there is nothing to release.
    if (category == CATEGORIES.end())
        return;

    detain();
    const auto picker = make<SheetPicker>(category->sheet, category->columns);
    // The picker closes before it tells the pick, so the command that it lets go hears the pick from it.
    picker->picked.connect(
        *picker, [command = refTo(*this)](const Ref<Node>& sticker) { command->onStickerClicked(sticker); });
    picker->closed.connect(*this, [this] { release(); });

    const QSize screen = Stage::current().size();
    // On a screen of 1000 by 600 the picker is 800 wide on a tablet and 950 on a phone, and 480
    // high on both.
    picker->show(screen.width() * (DeviceUtils::isTablet() ? WIDTH_ON_TABLETS : WIDTH_ON_PHONES),
                 screen.height() * HEIGHT);
}

void ShowStickersCommand::onStickerClicked(const Ref<Node>& sticker) {
    // The sticker travels along as the node that the editor is to place.
    dispatch(StartEditEvent{StartEditEvent::EXTRAS, ExtrasMenuTypes::STICKERS, sticker});
}

}
