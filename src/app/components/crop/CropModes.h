#pragma once

#include <QString>

#include <optional>

/// The shapes that a crop frame can be held to. Each text is what the chooser shows and what selects the
/// shape.
namespace brimlux::app::CropModes {

inline constexpr auto FREEFORM = "Free Form";
inline constexpr auto SQUARE = "Square";
inline constexpr auto FOUR_BY_THREE = "4 : 3";
inline constexpr auto SIXTEEN_BY_NINE = "Wide Sceen";
inline constexpr auto GOLDEN = "Golden Ratio";
inline constexpr auto FOUR_BY_SIX = "Photo: 4 x 6";
inline constexpr auto FIVE_BY_SEVEN = "Photo: 5 x 7";
inline constexpr auto EIGHT_BY_TEN = "Photo: 8 x 10";

/// The long side in per cent of the short one; none for a mode that leaves the shape free.
[[nodiscard]] std::optional<int> ratioPercent(const QString& mode);

}
