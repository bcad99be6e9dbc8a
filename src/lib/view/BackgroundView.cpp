#include "lib/view/BackgroundView.h"

#include "lib/data/colors/BgType.h"
#include "lib/data/colors/ColorTheme.h"
#include "platform/display/BitmapNode.h"
#include "platform/display/Shape.h"
#include "platform/graphics/Resample.h"

namespace brimlux::inline lib {
namespace {

// On a view with a longer side than this the pattern would be too fine to see.
constexpr double DOUBLE_TILES_ABOVE = 1800;

}

void BackgroundView::build() {
    ColorTheme::bgChanged().connect(*this, [this] {
        loadPicture();
        updateLayout();
    });
    loadPicture();
}

void BackgroundView::updateLayout() {
    removeChildren();
    if (!picture_)
        return;
    if (!isTiled_) {
        add<BitmapNode>(picture_)->setGeometry(0, 0, viewWidth(), viewHeight());
        return;
    }
    const bool isLarge = std::max(viewWidth(), viewHeight()) > DOUBLE_TILES_ABOVE;
    Graphics& graphics = add<Shape>()->graphics();
    graphics.beginFill(BitmapFill{isLarge ? resized(*picture_, picture_->size() * 2) : picture_});
    graphics.drawRect(viewRect());
    graphics.endFill();
}

void BackgroundView::loadPicture() {
    const BgType::Background* background = BgType::find(ColorTheme::bgType());
    picture_ = background ? background->picture.load() : nullptr;
    isTiled_ = background && background->isTiled;
}

}
