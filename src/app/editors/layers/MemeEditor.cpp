/*
 * Lays two text captions over the picture, each with a black band behind it that a check box
 * shows, and flattens them into the result. The nodes are built first; init then attaches the
 * overlay, records the picture's size and gives the captions their limits, and the layout runs
 * whenever a caption reports a fit. Applying draws the same overlay again at the source's
 * resolution.
 */
#include "app/editors/layers/MemeEditor.h"

#include "app/components/layers/MemeTextField.h"
#include "app/views/ImageView.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/Rendering.h"
#include "platform/display/text/TextField.h"
#include "platform/graphics/Blur.h"
#include "platform/graphics/Compositing.h"

namespace brimlux::app {
namespace {

// For each picture pixel to the overlay's unit.
constexpr double OUTLINE_BLUR = 3;
constexpr double OUTLINE_STRENGTH = 10;
constexpr int OUTLINE_PASSES = 3;
// Keeps the captions of a very narrow picture within reach.
constexpr double MAX_MARGIN_SHARE = 0.1;

}

void MemeEditor::createChildren() {
    memeOverlay_ = make<Container>();
    bgTop_ = addBand("Top Border");
    bgBottom_ = addBand("Bottom Border");
    topText_ = addCaption("topText");
    bottomText_ = addCaption("bottomText");
}

Ref<BitmapNode> MemeEditor::addBand(const QString& checkBoxLabel) {
    auto band = memeOverlay_->add<BitmapNode>(SharedBitmaps::black());
    band->setVisible(false);
    controlsLayer().addCheckBox(checkBoxLabel, [band](bool isTicked) { band->setVisible(isTicked); });
    return band;
}

Ref<MemeTextField> MemeEditor::addCaption(const QString& name) {
    auto caption = memeOverlay_->add<MemeTextField>();
    caption->textField().setName(name);
    caption->setSizeRange(static_cast<int>(DeviceUtils::fontSize()),
                          static_cast<int>(2 * DeviceUtils::fontSize()));
    caption->fitted.connect(*this, &MemeEditor::positionText);
    return caption;
}

void MemeEditor::init() {
    Container& container = imageView().container();
    pictureSize_ = pictureRect().size();
    // Cancels the zoom that the container has now, so that at a container scale of 0.25 the
    // overlay is scaled by 4. Later zooms still reach it through its parent.
    memeOverlay_->setScale(1 / container.scaleX());
    addOverlay(memeOverlay_, container);

    // A picture 100 wide gets a margin of at most 10, which leaves the captions at least 80.
    const double margin = std::min<double>(padding(), pictureSize_.width() * MAX_MARGIN_SHARE);
    for (const auto& caption : {topText_, bottomText_}) {
        caption->setX(margin);
        // Each caption keeps to its own half of the picture, apart from the other by a padding.
        caption->setMaxHeight((pictureSize_.height() - padding()) / 2);
        caption->setWidth(pictureSize_.width() - 2 * margin);
    }
}

void MemeEditor::positionText() {
    bgTop_->setGeometry(0, 0, pictureSize_.width(), topText_->height() + padding());
    topText_->setY(padding() / 2.0);

    // With a padding of 10, a caption 40 high and a picture 300 high, the band is 50 high and
    // starts at 250, and its text starts at 255.
    const double bottomHeight = bottomText_->height() + padding();
    bgBottom_->setGeometry(0, pictureSize_.height() - bottomHeight, pictureSize_.width(), bottomHeight);
    bottomText_->setY(bgBottom_->y() + padding() / 2.0);
}

Ref<Bitmap> MemeEditor::applyToSource() {
    for (const auto& caption : {topText_, bottomText_}) {
        caption->textField().setInput({});
        caption->updateText();
        caption->setBordersVisible(false);
    }

    Ref<Bitmap> result = sourceData()->clone();
    // The captions get a bitmap of their own, because a glow added to the result itself would not
    // follow the letters.
    const Ref<Bitmap> captions = Bitmap::create(result->size());
    const QTransform transform = transformOnto(*result, *memeOverlay_);
    drawNode(*captions, *memeOverlay_, transform);

    // A blur of a pixel or less would leave the white letters of a small picture without any outline.
    const double scale = std::max(transform.m11(), 0.5);
    // A scale of 0.2 counts as 0.5 and gives a blur of 1.5 and a strength of 5; a scale of 2 gives
    // 6 and 20.
    const double blur = OUTLINE_BLUR * scale;
    addGlow(*captions, {.spread = {blur, blur, OUTLINE_PASSES}, .strength = OUTLINE_STRENGTH * scale});
    draw(*result, *captions);
    return result;
}

}
