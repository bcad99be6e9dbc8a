/*
 * Lays out a label with a line of equally large swatches below it, and one marker that moves to
 * the chosen swatch. Subclasses call build first, then addSwatch for each choice, and mark with a
 * swatch's position in the order of adding.
 */
#include "app/renderers/SwatchRow.h"

#include "assets/Skins.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "platform/display/ArtClip.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::app {
namespace {

constexpr double GAP = 5;
constexpr double MARKER_RIM = 2;

}

void SwatchRow::build() {
    labelText_ = skin_.load()->part("labelText");
    addChild(labelText_);
    const double top = labelText_->height() + GAP;

    // Added before the swatches so that it lies behind them and shows only as a rim, 2 wide on
    // each side. It stays hidden until the first mark.
    marker_ = add<BitmapNode>(SharedBitmaps::disabledGrey());
    marker_->setName("marker");
    marker_->setGeometry(0, top - MARKER_RIM, swatchSize_.width() + 2 * MARKER_RIM,
                         swatchSize_.height() + 2 * MARKER_RIM);
    marker_->setVisible(false);

    swatches_ = add<Container>();
    swatches_->setY(top);
}

void SwatchRow::setWidth(double width) {
    // Leaves the same margin on the right as on the left: a label at 10 in a row of 300 becomes
    // 280 wide.
    labelText_->setWidth(width - 2 * labelText_->x());
}

Container& SwatchRow::addSwatch(const QString& name, Ref<Bitmap> face, const Callback<>& chosen) {
    // The count so far gives the place: with swatches 65 wide, the third starts at 2 * 70 = 140.
    const double x = swatches_->numChildren() * (swatchSize_.width() + GAP);
    Container& swatch = *swatches_->add<Container>();
    swatch.setName(name);
    swatch.setX(x);
    swatch.add<BitmapNode>(std::move(face))->setGeometry(0, 0, swatchSize_.width(), swatchSize_.height());
    // A drag repeats the callback at each move, so the receiver has to ignore a choice it already
    // has.
    for (const PointerEvent::Type type : {PointerEvent::MOVE, PointerEvent::CLICK})
        swatch.on(type, *this, [chosen] { chosen(); });
    return swatch;
}

void SwatchRow::mark(std::ptrdiff_t index) {
    if (index >= swatches_->numChildren())
        return;
    // The swatches' container stays at x 0, so their positions also hold for the marker.
    marker_->setX(swatches_->children()[static_cast<std::size_t>(index)]->x() - MARKER_RIM);
    marker_->setVisible(true);
}

}
