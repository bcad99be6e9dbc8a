/*
 * Looks up a category's text in one of two tables and creates the menu found there. Tool menus and
 * second-level menus have separate tables, so a text from one is not found through the other's
 * function.
 */
#include "app/menus/MenuFactory.h"

#include "app/menus/BasicToolsMenu.h"
#include "app/menus/EditMenuTypes.h"
#include "app/menus/ExtrasMenu.h"
#include "app/menus/ExtrasMenuTypes.h"
#include "app/menus/StickersMenu.h"
#include "app/menus/thumbnails/BordersMenu.h"
#include "app/menus/thumbnails/FiltersMenu.h"

namespace brimlux::app {
namespace {

struct MenuRow {
    const char* type;
    Ref<TileMenu> (*create)();
};

// Gives each menu class a creator with the same signature, so that the rows can hold plain
// function pointers and nothing is built before its row is chosen.
template <class Menu>
Ref<TileMenu> menu() {
    return make<Menu>();
}

constexpr std::initializer_list<MenuRow> TOOL_MENUS{
    {EditMenuTypes::EDITS, menu<BasicToolsMenu>},
    {EditMenuTypes::FILTERS, menu<FiltersMenu>},
    {EditMenuTypes::BORDERS, menu<BordersMenu>},
    {EditMenuTypes::EXTRAS, menu<ExtrasMenu>},
};

constexpr std::initializer_list<MenuRow> SECONDARY_MENUS{
    {ExtrasMenuTypes::STICKERS, menu<StickersMenu>},
};

Ref<TileMenu> createFrom(std::span<const MenuRow> rows, const QString& type) {
    // `type` is a `QString`, so this compares text and not addresses.
    const auto row = std::ranges::find_if(rows, [&](const MenuRow& each) { return type == each.type; });
    return row == rows.end() ? nullptr : row->create();
}

}

Ref<TileMenu> createToolMenu(const QString& type) {
    return createFrom(TOOL_MENUS, type);
}

Ref<TileMenu> createSecondaryMenu(const QString& type) {
    return createFrom(SECONDARY_MENUS, type);
}

}
