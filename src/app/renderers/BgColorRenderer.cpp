/*
 * Builds one swatch for each background that BgType offers and reports the chosen one. A touch on
 * a swatch ends in setCurrentType, which stores the type, emits the change and then moves the
 * row's marker.
 */
#include "app/renderers/BgColorRenderer.h"

#include "assets/Skins.h"
#include "lib/data/colors/BgType.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::app {
namespace {

constexpr QSizeF SWATCH_SIZE{65, 50};

}

BgColorRenderer::BgColorRenderer() : SwatchRow(assets::Skins::BgColorRendererSkin, SWATCH_SIZE) {}

void BgColorRenderer::build() {
    SwatchRow::build();
    for (const BgType::Background& background : BgType::all()) {
        Container& swatch = addSwatch(background.type, background.picture.load(),
                                      {*this, [this, type = background.type] { setCurrentType(type); }});
        const auto frame = make<BitmapNode>(SharedBitmaps::backgroundAccent());
        // The frame reaches one unit past each edge of the swatch: 67 by 52 around 65 by 50.
        frame->setGeometry(-1, -1, SWATCH_SIZE.width() + 2, SWATCH_SIZE.height() + 2);
        // Index 0 puts it behind the picture, so only its rim shows.
        swatch.addChildAt(frame, 0);
    }
}

void BgColorRenderer::setCurrentType(const QString& type) {
    // A finger dragged over a swatch calls this at every move, and only the first call may emit.
    if (type == currentType_)
        return;
    currentType_ = type;
    changed.emit({.newValue = type});
    const auto offered = BgType::all();
    // A type that is not offered gives the index just past the last swatch, which mark ignores.
    mark(std::ranges::find(offered, type, &BgType::Background::type) - offered.begin());
}

}
