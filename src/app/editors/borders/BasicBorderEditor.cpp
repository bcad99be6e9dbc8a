/*
 * Draws the frame named by filterType_ and builds only the controls which that frame uses. The
 * blurred frames come from SOFT_FRAMES and take a slider, and the others go to
 * ImageBorders::apply. The caption of POLAROID_CLEAN is a live node over the picture, so render
 * leaves it out and applyToSource draws it into the finished result.
 */
#include "app/editors/borders/BasicBorderEditor.h"

#include "app/components/frames/PolaroidTextField.h"
#include "app/views/ImageView.h"
#include "lib/dialogs/ColorButton.h"
#include "lib/image/ImageBorders.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/view/Placement.h"
#include "platform/display/Rendering.h"

namespace brimlux::app {
namespace {

/// A blurred frame, of which the slider sets one measure.
struct SoftFrame {
    QLatin1String name;
    void (*draw)(Bitmap& target, Rgb color, double position);
};

constexpr SoftFrame SOFT_FRAMES[]{
    {ImageBorders::FEATHERED,
     [](Bitmap& target, Rgb color, double roundness) {
         ImageBorders::borderOverlay(target, roundness, color, 0.065, 0.02);
     }},
    {ImageBorders::AURA,
     [](Bitmap& target, Rgb color, double width) {
         // The starting position of 0.5 gives a width of 0.2 * 0.5 = 0.1, while the roundness
         // stays at 0.5.
         ImageBorders::borderOverlay(target, 0.5, color, 0.2 * width, 0.1);
     }},
};

/// In finger units, where the button stands alone.
constexpr double BUTTON_HEIGHT = 0.75;
/// In heights of the slider, where the button stands beside one.
constexpr double BUTTON_HEIGHT_BY_SLIDER = 0.65;
// Shares of the picture.
constexpr double CAPTION_WIDTH = 0.9;
constexpr double CAPTION_TOP = 0.78;

// Null for a name outside the table, which the callers use as the test for a frame without a
// slider.
const SoftFrame* softFrame(const QString& name) {
    const auto* found = std::ranges::find(SOFT_FRAMES, name, &SoftFrame::name);
    return found == std::end(SOFT_FRAMES) ? nullptr : found;
}

}

void BasicBorderEditor::createChildren() {
    if (softFrame(filterType_)) {
        slider_ = controlsLayer().addSlider({}, 0.5);
        slider_->setName("slider");
    }
    // A name in SOFT_FRAMES must be one that takesColor accepts, as the layout uses colorButton_
    // unchecked wherever there is a slider.
    if (ImageBorders::takesColor(filterType_))
        colorButton_ = controlsLayer().addColorButton([this](Argb color) { currentColor_ = rgbOf(color); });
    else
        setControlsVisible(false);
    markDirty();
}

void BasicBorderEditor::updateControlsLayout() {
    const double half = std::round(viewWidth() / 2);
    if (slider_) {
        // In a view 400 wide with a padding of 10, the slider covers 10 to 190 and the button,
        // just as wide, is centred on the same strip moved 200 to the right.
        slider_->setGeometry(padding(), 0, half - 2 * padding(), slider_->height());
        colorButton_->setSize(slider_->width(), std::round(BUTTON_HEIGHT_BY_SLIDER * slider_->height()));
        centerIn(*colorButton_, placedBounds(*slider_).translated(half, 0));
    } else if (colorButton_) {
        colorButton_->setGeometry(std::round(half / 2), 0, half,
                                  std::round(BUTTON_HEIGHT * DeviceUtils::hitSize()));
    }
}

void BasicBorderEditor::init() {
    AbstractEditor::init();
    if (filterType_ == ImageBorders::POLAROID_CLEAN)
        addCaption();
}

// In the picture view's container, the caption is zoomed and panned along with the picture.
void BasicBorderEditor::addCaption() {
    Container& container = imageView().container();
    const QRectF picture = currentBitmap().boundsIn(container);
    // A picture 500 high passes 110 here, which is the strip below the caption's top at 390. The
    // width leaves 0.05 of the picture free on either side.
    bottomText_ = make<PolaroidTextField>((1 - CAPTION_TOP) * picture.height());
    bottomText_->setName("bottomText");
    bottomText_->setWidth(CAPTION_WIDTH * picture.width());
    bottomText_->setPosition(picture.x() + (1 - CAPTION_WIDTH) / 2 * picture.width(),
                             picture.y() + CAPTION_TOP * picture.height());
    addOverlay(bottomText_, container);
}

void BasicBorderEditor::render(Bitmap& target, const Bitmap& /*source*/) {
    if (const SoftFrame* soft = softFrame(filterType_))
        soft->draw(target, currentColor_, slider_->position());
    else
        ImageBorders::apply(filterType_, target, currentColor_);
}

Ref<Bitmap> BasicBorderEditor::applyToSource() {
    Ref<Bitmap> result = AbstractEditor::applyToSource();
    if (bottomText_) {
        bottomText_->updateText();
        // Hidden before the field is drawn, so that its borders do not become part of the picture.
        bottomText_->setBordersVisible(false);
        drawNode(*result, *bottomText_, transformOnto(*result, *bottomText_));
    }
    return result;
}

}
