#pragma once

/// The sticker categories. Each text labels a tile, chooses a sheet and ends the name of its page view.
namespace brimlux::app::StickerTypes {

inline constexpr auto POINTERS = "pointers";
inline constexpr auto ATTENTION = "attention";
inline constexpr auto MEMES = "rage faces";
inline constexpr auto PIXEL = "pixel";
inline constexpr auto EYES = "eyes";
inline constexpr auto MOUTHS = "mouths";
inline constexpr auto HATS = "hats";
inline constexpr auto HAIR = "hair";
inline constexpr auto LOVE = "love";
inline constexpr auto MOUSTACHES = "moustaches";
inline constexpr auto HOLIDAYS = "holidays";

}
