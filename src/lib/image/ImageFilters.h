#pragma once

#include "platform/graphics/Bitmap.h"

#include <QString>

namespace brimlux::inline lib {

/// The catalogue of looks. A name is at once the text on a tile and the key of its recipe.
class ImageFilters {
public:
    static constexpr QLatin1String WAKE{"Awake"};
    static constexpr QLatin1String ROMA{"Roma"};
    static constexpr QLatin1String FAIRA{"Faira"};
    static constexpr QLatin1String MORA{"Mora"};
    static constexpr QLatin1String HUSK{"Husk"};
    static constexpr QLatin1String GO_PRO{"Pro-X2"};
    static constexpr QLatin1String LOMO{"Lomo"};
    static constexpr QLatin1String LOMO2{"Lomo 2"};
    static constexpr QLatin1String VINTAGE{"Vintage"};
    static constexpr QLatin1String SEPIA{"Sepia"};
    static constexpr QLatin1String STRONG_YELLOW{"Super Rich"};
    static constexpr QLatin1String STRONG_RED{"Red Pop"};
    static constexpr QLatin1String DARK_POP{"Dark Pop"};
    static constexpr QLatin1String DEEP_PURPLE{"Deep Purple"};
    static constexpr QLatin1String STRONG_BLUE{"Blue Pop"};
    static constexpr QLatin1String HIGH_CONTRAST{"Intense"};
    static constexpr QLatin1String LOW_SATURATION{"Low Color"};
    static constexpr QLatin1String HIGH_SATURATION{"High Color"};
    static constexpr QLatin1String EMBOSS{"Emboss"};
    static constexpr QLatin1String BW{"B & W"};
    static constexpr QLatin1String INVERT{"Negative"};

    /// These open editors of their own and have no recipe.
    static constexpr QLatin1String TEXTURE{"Textures"};
    static constexpr QLatin1String NOISE{"Noise"};

    /// These have no recipe, and no menu offers them.
    static constexpr QLatin1String SEPIA_GREEN{"Sepia (Green)"};
    static constexpr QLatin1String SEPIA_RED{"Sepia (Red)"};
    static constexpr QLatin1String RIPPLE{"Ripple\t"};

    static constexpr double DEFAULT_STRENGTH = 0.85;

    /// Draws a look into `target`. Both bitmaps must hold the picture, since some recipes start from the one
    /// and some from the other; they may be one bitmap. A name without a recipe changes nothing.
    static void apply(const QString& effect, Bitmap& target, const Bitmap& source,
                      double strength = DEFAULT_STRENGTH);
};

}
