/*
 * Offers each accent colour as a plain swatch and reports the chosen one. Touches and outside
 * callers both go through setCurrentColor, which stores, emits and then marks.
 */
#include "app/renderers/ThemeColorRenderer.h"

#include "assets/Skins.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/SharedBitmaps.h"

namespace brimlux::app {
namespace {

constexpr QSizeF SWATCH_SIZE{55, 50};

}

ThemeColorRenderer::ThemeColorRenderer() : SwatchRow(assets::Skins::ThemeColorRendererSkin, SWATCH_SIZE) {}

void ThemeColorRenderer::build() {
    SwatchRow::build();
    for (int number = 1; const Rgb color : AccentColors::OFFERED) {
        // Names count from one: accent1, accent2 and so on.
        addSwatch(QString("accent%1").arg(number++), SharedBitmaps::fixed(opaque(color)),
                  {*this, [this, color] { setCurrentColor(color); }});
    }
}

void ThemeColorRenderer::setCurrentColor(Rgb color) {
    if (color == currentColor_)
        return;
    currentColor_ = color;
    changed.emit({.newValue = color});
    // A colour that is not offered yields the index past the end, and the marker stays as it was.
    mark(std::ranges::find(AccentColors::OFFERED, color) - AccentColors::OFFERED.begin());
}

}
