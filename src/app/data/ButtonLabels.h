#pragma once

/// The texts of an editor's button bar.
namespace brimlux::app::ButtonLabels {

inline constexpr auto APPLY = "Apply";
inline constexpr auto DISCARD = "Discard";
/// No bar has it.
inline constexpr auto BACK = "Back";

}
