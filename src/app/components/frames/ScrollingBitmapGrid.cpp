/*
 * Lays out one tappable swatch for each bitmap in a strip that scrolls sideways, and keeps a
 * border around the chosen one. Taps pass through a shared `PendingTap`, which the scroller can
 * cancel, and end in `setSelectedBitmap`, as does a choice made by the owner. Bitmaps, swatches
 * and layer children share one order, so an index into one serves for the others.
 */
#include "app/components/frames/ScrollingBitmapGrid.h"

#include "lib/components/scrolling/ScrollEnds.h"
#include "lib/image/ImageProcessing.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/Shape.h"

#include <cmath>

namespace brimlux::app {
namespace {

/// A grid whose height is no more than this share of its width has only two rows.
constexpr double FLAT_SHAPE = 0.2;
constexpr double ICON_SCALE = 0.98;
constexpr int FRAME_DIVS = 5;

}

/// A square filled with a reduced copy of a tile.
class ScrollingBitmapGrid::Swatch final : public BaseButton {
public:
    // The tile is reduced once, here, so that a layout only has to redraw the square.
    explicit Swatch(const Ref<Bitmap>& tile)
        : thumbnail_(
              ImageProcessing::capSize(tile, DeviceUtils::hitSize() / (DeviceUtils::onBB10() ? 2 : 1))) {}

    void updateLayout() override {
        BaseButton::updateLayout();
        // Rounded up, so a swatch of any width keeps a gap of at least one pixel: 120 wide gives
        // 1.2, hence 2.
        const double inset = std::ceil(viewWidth() * (1 - ICON_SCALE) / 2);
        Graphics& graphics = icon_->graphics();
        graphics.clear();
        graphics.beginFill(BitmapFill{thumbnail_});
        graphics.drawRect(viewRect().adjusted(inset, inset, -inset, -inset));
        graphics.endFill();
    }

private:
    void createChildren() override {
        BaseButton::createChildren();
        bg().setVisible(false);
        icon_ = add<Shape>();
    }

    Ref<Bitmap> thumbnail_;
    Ref<Shape> icon_;
};

void ScrollingBitmapGrid::build() {
    const auto buttonLayer = make<Container>();
    for (const Ref<Bitmap>& bitmap : bitmapList_) {
        const auto& button = buttonList_.emplace_back(buttonLayer->add<Swatch>(bitmap));
        button->setName(QString("swatch%1").arg(buttonList_.size()));
        pendingTap_.watch(*button);
    }
    pendingTap_.tapped.connect(*this, [this, layer = buttonLayer.get()](const BaseButton& button) {
        // The child index is also the bitmap's index, because the swatches enter the layer first
        // and in list order. A child added ahead of them would shift the choice.
        setSelectedBitmap(bitmapList_.at(layer->childIndex(button)));
    });

    // Added last, to lie above the swatches. It ignores the pointer so that a tap on the chosen
    // swatch still reaches it.
    colorBorder_ = buttonLayer->add<BorderBox>(FRAME_DIVS * DeviceUtils::divSize());
    colorBorder_->setPointerEnabled(false);
    moveFrame();

    scroller_ = add<MaskedTouchScroller>(buttonLayer);
    scroller_->setScroll(true, false);
    scroller_->setUseMask(false);
    pendingTap_.cancelOnScroll(*scroller_);
}

void ScrollingBitmapGrid::setSelectedBitmap(const Ref<Bitmap>& bitmap) {
    if (bitmap == selectedBitmap_)
        return;
    // Stored before the frame moves and the signal goes out, so listeners already read the new
    // selection.
    selectedBitmap_ = bitmap;
    moveFrame();
    bitmapChanged.emit(bitmap);
}

void ScrollingBitmapGrid::updateLayout() {
    const int rows = viewHeight() > FLAT_SHAPE * viewWidth() ? 3 : 2;
    // Rounds up, so a partly filled last column counts: 7 bitmaps in 3 rows take 3 columns.
    const auto columns = static_cast<int>((bitmapList_.size() + rows - 1) / rows);
    const double fitting = std::floor(viewHeight() / rows);
    // The swatches may narrow so that the strip ends across one, but never grow taller than the grid. Each
    // lies between rounded edges: they differ by a pixel at most, and narrow no more than the cut asks.
    const double pitch =
        revealingPitch(columns, fitting, viewWidth() + overhang_, STRIP_END, fitting, PitchGrain::Any);
    // Rounding shared edges rather than sizes leaves no gaps: a pitch of 33.4 puts edges at 0, 33,
    // 67 and 100.
    const auto edge = [pitch](int cell) { return std::round(cell * pitch); };
    for (int index = 0; const Ref<Swatch>& button : buttonList_) {
        // Fills column by column: with 3 rows, index 4 lands in column 1, row 1.
        const auto [column, row] = std::div(index++, rows);
        button->setGeometry(edge(column), edge(row), edge(column + 1) - edge(column),
                            edge(row + 1) - edge(row));
    }
    // The frame copies its swatch's geometry, so it has to follow the loop.
    moveFrame();
    scroller_->setSize(viewWidth(), viewHeight());
    scroller_->setRowPitch(pitch);
    scroller_->tweenInBounds(Duration{});
}

void ScrollingBitmapGrid::moveFrame() {
    // A null selection matches no tile and hides the frame.
    const auto selected = std::ranges::find(bitmapList_, selectedBitmap_);
    const bool hasCell = selected != bitmapList_.end();
    colorBorder_->setVisible(hasCell);
    if (hasCell) {
        const Swatch& swatch = *buttonList_[selected - bitmapList_.begin()];
        colorBorder_->setGeometry(swatch.x(), swatch.y(), swatch.viewWidth(), swatch.viewHeight());
    }
}

}
