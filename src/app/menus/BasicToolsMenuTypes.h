#pragma once

/// The basic tools. Each text labels a tile, chooses its editor and ends the name of its page view.
namespace brimlux::app::BasicToolsMenuTypes {

inline constexpr auto AUTOFIX = "AutoFix";
inline constexpr auto CROP = "Crop";
inline constexpr auto STRAIGHTEN = "Straighten";
inline constexpr auto BRIGHTNESS = "Brightness";
inline constexpr auto COLOR = "Color";
inline constexpr auto FIX_TEETH = "Teeth Whitener";
inline constexpr auto FIX_BLEMISH = "Blemishes";
inline constexpr auto FIX_REDEYE = "Red Eye";
inline constexpr auto FOCUS = "Focal Point";
inline constexpr auto TILT_SHIFT = "Tilt & Shift";
inline constexpr auto FISH_EYE = "Fish Eye";
inline constexpr auto SHARPNESS = "Sharpness";
inline constexpr auto ROTATE = "Rotate";

}
