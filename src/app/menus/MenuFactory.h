#pragma once

#include "platform/core/Object.h"

#include <QString>

namespace brimlux::app {

class TileMenu;

/// The menu of one of `EditMenuTypes`; null for any other text.
[[nodiscard]] Ref<TileMenu> createToolMenu(const QString& type);

/// The second-level menu that a tool menu asks for; null when there is no such menu.
[[nodiscard]] Ref<TileMenu> createSecondaryMenu(const QString& type);

}
