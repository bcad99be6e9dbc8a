#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BlendMode.h"

#include <QString>

namespace brimlux::inline lib {

/// The catalogue of full-frame overlays. A name is at once what the user reads and the key of its picture.
class TextureFilters {
public:
    static constexpr QLatin1String VIGNETTE{"Vignette"};
    static constexpr QLatin1String VIGNETTE_BLUE{"Blue Vignette"};
    static constexpr QLatin1String NOISE{"Noise"};
    static constexpr QLatin1String SHINE{"Shine"};
    static constexpr QLatin1String COFFEE_STAIN{"Coffee Stain"};
    static constexpr QLatin1String AGED_PAPER{"Aged Paper"};
    static constexpr QLatin1String CREASED_PAPER{"Creased Paper"};
    static constexpr QLatin1String DIRT{"Dirt"};
    static constexpr QLatin1String SLUDGE{"Sludge"};
    static constexpr QLatin1String PAINT{"Paint"};
    static constexpr QLatin1String SPY_CAM{"Spy Cam"};
    static constexpr QLatin1String SPILL{"Spill"};
    static constexpr QLatin1String INK_ROLLER{"Ink Roller"};

    /// Draws a texture over the whole target with the opacity `strength`. It is stretched to fit or, with
    /// `maintainAspectRatio`, scaled to cover from the bottom-right corner. An unknown name changes nothing.
    static void apply(const QString& type, Bitmap& target, double strength = 0.5,
                      BlendMode blendMode = BlendMode::Multiply, bool maintainAspectRatio = false);
};

}
