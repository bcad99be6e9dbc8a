/*
 * Cuts the source down to the frame of a CropView that lies over the picture. The view holds the
 * frame, its changed signal redraws the grid, and applyToSource asks it to do the cutting. In init
 * the full-size source is shown first, because the view is built from currentBitmap().
 */
#include "app/editors/geometry/CropEditor.h"

#include "app/components/buttons/OptionChooser.h"
#include "app/components/crop/CropModes.h"
#include "app/components/crop/CropView.h"
#include "app/components/crop/GuideGrid.h"
#include "app/views/ImageView.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::app {
namespace {

std::array<double, 2> thirdsOf(double length) {
    // A length of 300 gives lines at 99 and 198.
    return {0.33 * length, 0.66 * length};
}

}

void CropEditor::createChildren() {
    using namespace CropModes;
    cropModeButton_ = controlsLayer().add<OptionChooser>(Choices{
        .title = "Aspect Ratio",
        .prefix = "Aspect Ratio: ",
        .options = {FREEFORM, SQUARE, FOUR_BY_THREE, GOLDEN, FOUR_BY_SIX, FIVE_BY_SEVEN, EIGHT_BY_TEN}});
    // cropView_ comes from init and is looked up when a choice is made, so it has to exist by
    // then.
    cropModeButton_->chosen.connect(*this,
                                    [this] { cropView_->setCropMode(cropModeButton_->selectedOption()); });
    setInstructions("For best results, put important focal points on the grid intersections.");
}

void CropEditor::updateControlsLayout() {
    // A view wider than it is high gets a button of half its width, and any other a button across
    // the whole of it.
    cropModeButton_->setSize(viewWidth() > viewHeight() ? viewWidth() / 2 : viewWidth(),
                             DeviceUtils::hitSize());
}

// Nothing is rendered while cropping, so the picture can stay as sharp as it is.
void CropEditor::init() {
    setCurrentBitmapData(sourceData());
    // The frame would mark another part of a picture that had moved under it.
    imageView().setZoomEnabled(false);
    imageView().setPanEnabled(false);

    cropView_ = make<CropView>(currentBitmap());
    cropView_->setSize(viewWidth(), viewHeight());
    cropView_->setPosition(imageView().container().position());
    cropView_->changed.connect(*this, &CropEditor::drawLines);
    addOverlay(cropView_, imageView());

    lines_ = make<GuideGrid>(SharedBitmaps::black());
    // At index 0 the lines lie beneath the view's other children.
    cropView_->addChildAt(lines_, 0);
    drawLines();
}

Ref<Bitmap> CropEditor::applyToSource() {
    return cropView_->cutOut(*sourceData());
}

void CropEditor::drawLines() {
    const QRect frame = cropView_->frame().rect();
    lines_->draw(frame, thirdsOf(frame.width()), thirdsOf(frame.height()));
}

}
