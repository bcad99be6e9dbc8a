#include "app/components/layers/TransformTextBox.h"

#include "app/components/layers/FontFit.h"
#include "app/components/layers/TransformHandles.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/display/BorderBox.h"
#include "lib/utils/TextFields.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

constexpr int BORDER_SIZE = 3;
// Between the box's edges and the text, so that the outline, which lies inside the box, never covers it.
constexpr double TEXT_INSET = 6;
constexpr int SMALLEST_FONT = 1;

/// What the box adds to the height of its text: the insets, and the foot that the bar of the handles covers.
double marginsAroundText() {
    return 2 * TEXT_INSET + TransformHandles::barOverlap();
}

}

TransformTextBox::TransformTextBox() : TransformBox(make<BitmapNode>(SharedBitmaps::clear())) {}

void TransformTextBox::build() {
    TransformBox::build();
    borderDown().removeFromParent();
    uiContainer().hideFlipButton();

    border_ = imageContainer().add<BorderBox>(BORDER_SIZE);
    textField_ = TextFields::getBold();
    fontSize_ = textField_->format().size;
    textField_->setName("layerText");
    textField_->setWordWrap(true);
    textField_->setAutoSize(true);
    textField_->setInput(TextInput{.selectsByDragging = false});
    textField_->changed.connect(*this, [this] {
        fitToText();
        showHandles();
    });
    imageContainer().addChild(textField_);
}

void TransformTextBox::setFontSize(int size) {
    fontSize_ = size;
    fitToText();
}

void TransformTextBox::setFontFamily(const QString& name) {
    TextFields::applyFontByName(*textField_, name);
    fitToText();
}

void TransformTextBox::setFontColor(Rgb color) {
    textField_->setTextColor(color);
}

void TransformTextBox::setTextAlpha(double alpha) {
    textField_->setAlpha(alpha);
}

void TransformTextBox::setLowestEdge(double y) {
    lowestEdge_ = y;
    fitToText();
}

void TransformTextBox::setSize(double width, double height) {
    wantedHeight_ = height;
    textField_->setWidth(std::trunc(width) - 2 * TEXT_INSET);
    fitFace(height);
    TransformBox::setSize(width, std::max(height, std::ceil(textField_->textHeight()) + marginsAroundText()));
}

void TransformTextBox::fitFace(double wantedHeight) {
    const double room =
        std::max(wantedHeight, lowestEdge_ - y() - uiContainer().reachBelow()) - marginsAroundText();
    const auto fits = [this, room] { return std::ceil(textField_->textHeight()) <= room; };
    textField_->setFontSize(fontSize_);
    if (!fits())
        fitFontSize(*textField_, SMALLEST_FONT, fontSize_ - 1, fits);
}

void TransformTextBox::updateLayout() {
    TransformBox::updateLayout();
    border_->setGeometry(image().x(), image().y(), viewWidth(), viewHeight());
    // Centred between the top of the box and the bar, about the centre that the text turns around.
    textField_->setPosition(image().x() + TEXT_INSET,
                            -(textField_->textHeight() + TransformHandles::barOverlap()) / 2);
    TRACE << "Update text size " << viewWidth() << " " << viewHeight();
}

void TransformTextBox::hideControls() {
    TransformBox::hideControls();
    border_->removeFromParent();
    textField_->setInput({});
}

void TransformTextBox::onMouseUp() {
    TransformBox::onMouseUp();
    // Moved up, the text may have room for its own size again; moved down, it may need to shrink.
    fitToText();
    if (!isDragged() && isOnStage())
        Stage::current().setFocus(textField_);
}

}
