#pragma once

#include "app/renderers/SwatchRow.h"
#include "lib/events/ChangeEvent.h"

namespace brimlux::app {

/// The row of the settings panel that offers the accent colours.
class ThemeColorRenderer final : public SwatchRow {
public:
    ThemeColorRenderer();

    [[nodiscard]] Rgb currentColor() const { return currentColor_; }
    void setCurrentColor(Rgb color);

    ChangeSignal<Rgb> changed;

private:
    void build() override;

    Rgb currentColor_ = BLACK;
};

}
