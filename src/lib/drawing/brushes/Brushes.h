#pragma once

#include "lib/drawing/brushes/AbstractBrush.h"

#include <QString>

namespace brimlux::inline lib {

/// The catalogue of brushes, by the names that the user sees.
class Brushes {
public:
    static constexpr QLatin1String SIMPLE{"Normal"};
    static constexpr QLatin1String CHROME{"Chrome"};
    static constexpr QLatin1String CIRCLES{"Circles"};
    static constexpr QLatin1String FAN{"Fan"};
    static constexpr QLatin1String FUR{"Fur"};
    static constexpr QLatin1String GRID{"Grid"};
    static constexpr QLatin1String LONG_FUR{"Long"};
    static constexpr QLatin1String RIBBON{"Ribbon"};
    static constexpr QLatin1String SHADED{"Shaded"};
    static constexpr QLatin1String SKETCHY{"Sketchy"};
    static constexpr QLatin1String SQUARES{"Squares"};
    static constexpr QLatin1String WEB{"Web"};

    /// A new brush with the default style, or null for any name but exactly one of the above.
    [[nodiscard]] static std::unique_ptr<AbstractBrush> getBrush(const QString& name, Graphics& canvas,
                                                                 Random random);
};

}
