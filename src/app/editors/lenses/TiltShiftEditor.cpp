#include "app/editors/lenses/TiltShiftEditor.h"

#include "app/components/TiltLinesView.h"
#include "app/views/ImageView.h"
#include "lib/components/buttons/CheckBoxButton.h"
#include "lib/image/SelectiveFocus.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/view/Placement.h"

namespace brimlux::app {
namespace {

/// In pixels of the preview, at a screen scale of 1.
constexpr double MAX_BLUR = 10;
/// The result's blur as a multiple of the preview's, for each pixel of the result's width.
constexpr double RESULT_BLUR_PER_PIXEL = 1.05 / 0.65 / 1000;
// Shares of the width.
constexpr double MARGIN = 0.025;
constexpr double CONTROL_WIDTH = 0.3;

}

void TiltShiftEditor::createChildren() {
    linesView_ = make<TiltLinesView>();
    linesView_->changed.connect(*this, &TiltShiftEditor::markDirty);

    blurStrength_ = controlsLayer().addSlider("Blur Strength", 0.5, [this](double) { blurData_.reset(); });
    colorShift_ = controlsLayer().addSlider("Color Shift", 0.5);
    vertical_ = controlsLayer().addCheckBox("Vertical",
                                            [this](bool isTicked) { linesView_->setVerticalMode(isTicked); });

    // The lines would no longer mark the band on a picture that had moved.
    imageView().setZoomEnabled(false);
    imageView().setPanEnabled(false);
    markDirty();
}

void TiltShiftEditor::updateControlsLayout() {
    AbstractEditor::updateControlsLayout();
    const double margin = MARGIN * viewWidth();
    const double width = CONTROL_WIDTH * viewWidth();
    const double second = width + 3 * margin;
    controlsLayer().setSpans({{margin, width}, {second, width}, {second + width, width}});
    // As tall as the sliders beside it, and level with them.
    const QRectF slider = placedBounds(*colorShift_);
    vertical_->setGeometry(vertical_->x(), slider.y(), vertical_->viewWidth(), slider.height());
}

void TiltShiftEditor::init() {
    AbstractEditor::init();
    const QRectF picture = pictureRect();
    linesView_->setGeometry(picture.x(), picture.y(), picture.width(), picture.height());
    addOverlay(linesView_);
}

void TiltShiftEditor::render(Bitmap& target, const Bitmap& source) {
    const double previewBlur = std::trunc(blurStrength_->position() * MAX_BLUR * DeviceUtils::screenScale());
    if (!blurData_)
        blurData_ = outOfFocus(*sourceDataSmall(), previewBlur);
    const auto blurred = isPreview(source)
                             ? blurData_
                             : outOfFocus(source, previewBlur * RESULT_BLUR_PER_PIXEL * source.width());
    const auto mask = bandMask(source.size(), linesView_->verticalMode() ? Qt::Vertical : Qt::Horizontal,
                               linesView_->topRatio(), linesView_->bottomRatio());
    blurThroughMask(target, *mask, *blurred, colorShift_->position() - 0.5);
}

}
