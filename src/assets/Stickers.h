#pragma once

#include "platform/core/Object.h"

#include <QStringList>

#include <array>
#include <vector>

namespace brimlux::inline platform {
class ArtClip;
}

namespace brimlux::assets {

/// A folder of embedded drawings that a picker offers together, in the order of their file names.
struct Sheet {
    /// Below art/.
    const char* folder;

    /// The resource path of every drawing.
    [[nodiscard]] QStringList paths() const;
    /// A new instance of every drawing.
    [[nodiscard]] std::vector<Ref<ArtClip>> load() const;
};

/// The stickers and the speech bubbles. Each starts at its origin and extends right and down.
namespace Stickers {

inline constexpr Sheet AllPixel{"stickers/pixel"};
inline constexpr Sheet AllMemes{"stickers/memes"};
inline constexpr Sheet AllEyes{"stickers/eyes"};
inline constexpr Sheet AllMouths{"stickers/mouths"};
inline constexpr Sheet AllHair{"stickers/hair"};
inline constexpr Sheet AllMoustaches{"stickers/moustaches"};
inline constexpr Sheet AllHats{"stickers/hats"};
inline constexpr Sheet AllLove{"stickers/love"};
inline constexpr Sheet AllHolidays{"stickers/holidays"};
inline constexpr Sheet AllPointers{"stickers/pointers"};
inline constexpr Sheet AllAttention{"stickers/attention"};

/// The sticker sheets, without the bubbles.
inline constexpr std::array ALL{AllPixel, AllMemes, AllEyes,     AllMouths,   AllHair,     AllMoustaches,
                                AllHats,  AllLove,  AllHolidays, AllPointers, AllAttention};

/// Each bubble has a part named `SHIM`: an invisible rectangle that is its text area.
inline constexpr Sheet AllSpeech{"bubbles"};
inline constexpr const char* SHIM = "shim";

}

}
