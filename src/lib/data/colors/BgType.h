#pragma once

#include "assets/Bitmaps.h"

#include <QString>

#include <span>

namespace brimlux::inline lib {

/// The background types. Their names are stored in the settings, and also choose the light or the dark theme.
namespace BgType {

inline const QString BLACK_FADE = "black1";
inline const QString BLACK_GRID = "blackGrid";
inline const QString BLACK_DOTS = "blackDots";
inline const QString WHITE_FADE = "whiteFade";
inline const QString WHITE_GRID = "whiteGrid";
inline const QString WHITE_DOTS = "whiteDots";

struct Background {
    QString type;
    assets::Picture picture;
    bool isDark;
    /// Otherwise the picture is stretched over the view.
    bool isTiled;
};

/// In the order in which the settings panel offers them.
[[nodiscard]] std::span<const Background> all();

/// Null for a name that is none of the above.
[[nodiscard]] const Background* find(const QString& type);

/// The type of a new installation on this device.
[[nodiscard]] QString defaultType();

}

}
