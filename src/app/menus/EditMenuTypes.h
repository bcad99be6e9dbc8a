#pragma once

#include <array>

/// The categories of tools. Each text labels a tab and chooses its menu.
namespace brimlux::app::EditMenuTypes {

inline constexpr auto EDITS = "Edits";
inline constexpr auto FILTERS = "Filters";
inline constexpr auto BORDERS = "Frames";
inline constexpr auto EXTRAS = "Extras";

inline constexpr std::array ALL{EDITS, FILTERS, BORDERS, EXTRAS};

}
