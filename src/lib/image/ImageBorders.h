#pragma once

#include "platform/graphics/Bitmap.h"

#include <QString>

namespace brimlux::inline lib {

/// The catalogue of frames. A name is at once the text on a tile and the key of its recipe. A frame is drawn
/// inside the picture, which keeps its size.
class ImageBorders {
public:
    static constexpr QLatin1String PATTERNS{"Colors & Patterns"};
    static constexpr QLatin1String THIN{"Thin"};
    static constexpr QLatin1String THICK{"Thick"};
    static constexpr QLatin1String FEATHERED{"Feathered"};
    static constexpr QLatin1String AURA{"Aura"};
    static constexpr QLatin1String CARTOON{"Cartoon"};
    static constexpr QLatin1String CLASSIC_WHITE{"Fancy White"};
    static constexpr QLatin1String CLASSIC_RED{"Fancy Red"};
    static constexpr QLatin1String CLASSIC_BLACK{"Fancy Black"};
    static constexpr QLatin1String TORN{"Matte"};
    static constexpr QLatin1String TORN_2{"Painted"};
    static constexpr QLatin1String TORN_3{"Fuzzy Edges"};
    static constexpr QLatin1String TORN_4{"Torn"};
    static constexpr QLatin1String GRUNGE{"Grunge 1"};
    static constexpr QLatin1String GRUNGE_2{"Grunge 2"};
    static constexpr QLatin1String GRUNGE_3{"Grunge 3"};
    static constexpr QLatin1String GRUNGE_4{"Grunge 4"};
    static constexpr QLatin1String LEAVES{"Leaves"};
    static constexpr QLatin1String BALLOONS{"Balloons"};
    static constexpr QLatin1String OLD_PAPER1{"Old Paper"};
    static constexpr QLatin1String OLD_PAPER2{"Old Paper 2"};
    static constexpr QLatin1String POLAROID_CLEAN{"Polaroid"};
    static constexpr QLatin1String POLAROID_DIRTY{"Polaroid 2"};

    /// Draws a frame into `data`. The plain and the torn frames take `color`. An unknown name changes
    /// nothing, and neither does `PATTERNS`, which `borderUnderlay` draws.
    static void apply(const QString& type, Bitmap& data, Rgb color = WHITE);
    [[nodiscard]] static bool takesColor(const QString& type);

    /// A frame of one colour, `margin` times the shorter side wide. The corners of its window are circles of
    /// 5 x `cornerRadius` frame widths across, and it is blurred by `blurAmount` times the longer side.
    static void borderOverlay(Bitmap& target, double cornerRadius = 0.5, Rgb color = WHITE,
                              double margin = 0.05, double blurAmount = 0);

    /// Shows the picture through a window in tiles of `borderData`, drawn at 1 / `scale` of their size. The
    /// window lies `padding` tenths of the longer side from each edge, and its corners are circles of
    /// `cornerRadius` halves of the shorter side across.
    static void borderUnderlay(Bitmap& data, const Bitmap& borderData, double padding = 1, double scale = 1,
                               double cornerRadius = 0);
};

}
