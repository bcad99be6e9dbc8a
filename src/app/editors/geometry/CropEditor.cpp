#include "app/editors/geometry/CropEditor.h"

#include "app/components/crop/CropModes.h"
#include "app/components/crop/CropView.h"
#include "app/components/crop/GuideGrid.h"
#include "app/views/ImageView.h"
#include "lib/components/buttons/ComboBoxButton.h"
#include "lib/data/Strings.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/dialogs/OptionsDialog.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/graphics/Compositing.h"

namespace brimlux::app {
namespace {

const QStringList RATIO_LIST{CropModes::FREEFORM,    CropModes::SQUARE,      CropModes::FOUR_BY_THREE,
                             CropModes::GOLDEN,      CropModes::FOUR_BY_SIX, CropModes::FIVE_BY_SEVEN,
                             CropModes::EIGHT_BY_TEN};

constexpr double CHOOSER_HEIGHT_SHARE = 0.9;

std::array<double, 2> thirdsOf(double length) {
    return {0.33 * length, 0.66 * length};
}

}

void CropEditor::createChildren() {
    cropModeButton_ = controlsLayer().add<ComboBoxButton>();
    cropModeButton_->clicked.connect(*this, &CropEditor::showRatios);
    setCurrentRatio(CropModes::FREEFORM);
    setInstructions("For best results, put important focal points on the grid intersections.");
}

void CropEditor::updateControlsLayout() {
    cropModeButton_->setSize(viewWidth() > viewHeight() ? viewWidth() / 2 : viewWidth(),
                             DeviceUtils::hitSize());
}

// Nothing is rendered while cropping, so the picture can stay as sharp as it is.
void CropEditor::init() {
    setCurrentBitmapData(sourceData());
    imageView().setZoomEnabled(false);
    imageView().setPanEnabled(false);

    cropView_ = make<CropView>(currentBitmap());
    cropView_->setSize(viewWidth(), viewHeight());
    cropView_->setPosition(imageView().container().position());
    cropView_->changed.connect(*this, &CropEditor::drawLines);
    addOverlay(cropView_, imageView());

    lines_ = make<GuideGrid>(SharedBitmaps::black());
    cropView_->addChildAt(lines_, 0);
    drawLines();
}

Ref<Bitmap> CropEditor::applyToSource() {
    const QRect cut = cropView_->frame().rectIn(sourceData()->size());
    Ref<Bitmap> result = Bitmap::create(cut.size(), sourceData()->alpha(), opaque(WHITE));
    draw(*result, *sourceData(), {.transform = QTransform::fromTranslate(-cut.x(), -cut.y())});
    return result;
}

void CropEditor::showRatios() {
    const double height = std::max<double>(DeviceUtils::dialogHeight(), CHOOSER_HEIGHT_SHARE * viewHeight());
    const auto chooser = make<OptionsDialog>(DeviceUtils::dialogWidth(), height, "Aspect Ratio", RATIO_LIST,
                                             static_cast<int>(RATIO_LIST.indexOf(currentRatio_)));
    chooser->setButtons({Strings::CANCEL});
    chooser->buttonClicked.connect(*this, &CropEditor::onRatioChosen);
    DialogManager::addDialog(chooser);
}

void CropEditor::onRatioChosen(const ButtonEvent& choice) {
    DialogManager::removeDialogs();
    if (choice.label != Strings::CANCEL)
        setCurrentRatio(choice.label);
}

void CropEditor::setCurrentRatio(const QString& ratio) {
    currentRatio_ = ratio;
    cropModeButton_->setLabel("Aspect Ratio: " + ratio);
    if (cropView_)
        cropView_->setCropMode(ratio);
}

void CropEditor::drawLines() {
    const QRect frame = cropView_->frame().rect();
    lines_->draw(frame, thirdsOf(frame.width()), thirdsOf(frame.height()));
}

}
