#pragma once

/// The extras. Each text labels a tile, chooses what it leads to and ends the name of its page view.
namespace brimlux::app::ExtrasMenuTypes {

inline constexpr auto ADD_IMAGE = "Image Layer";
inline constexpr auto STICKERS = "Stickers";
inline constexpr auto POINTERS = "Pointers";
inline constexpr auto ATTENTION = "Attention";
inline constexpr auto DRAWING = "Sketch";
inline constexpr auto TEXT = "Text";
inline constexpr auto MEME = "Meme Maker";
inline constexpr auto COLOR_CHANNELS = "Colorize";
inline constexpr auto SPEECH_BUBBLES = "Speech";
inline constexpr auto BG_FILL = "Color Fill";

}
