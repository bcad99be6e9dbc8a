/*
 * Lays an editable text field over the bubble drawing and keeps the two aligned. The text area is
 * measured once, when the box is built, and mapped through the image's transform at each layout.
 * Scrolling hides the field, and releasing the mouse or hiding the controls shows it again.
 */
#include "app/components/layers/TransformSpeechBox.h"

#include "app/components/layers/SpeechTextField.h"
#include "app/components/layers/TransformHandles.h"
#include "assets/Stickers.h"
#include "platform/display/ArtClip.h"
#include "platform/display/text/TextField.h"

namespace brimlux::app {
namespace {

constexpr auto PLACEHOLDER = "...";

}

void TransformSpeechBox::build() {
    TransformBox::build();
    uiContainer().hideFlipButton();
    // The cast throws `std::bad_cast` unless the box was given an `ArtClip`.
    textArea_ = dynamic_cast<ArtClip&>(image()).part(assets::Stickers::SHIM)->boundsIn(image());

    textField_ = imageContainer().add<SpeechTextField>();
    textField_->setText(PLACEHOLDER);
    textField_->changed.connect(*this, &TransformSpeechBox::showHandles);
    textField_->textField().setName("bubbleText");
}

void TransformSpeechBox::updateLayout() {
    TransformBox::updateLayout();
    const QRectF area = image().transform().mapRect(textArea_);
    textField_->setGeometry(area.x(), area.y(), area.width(), area.height());
}

void TransformSpeechBox::hideControls() {
    TransformBox::hideControls();
    textField_->setVisible(true);
    textField_->textField().setInput({});
}

void TransformSpeechBox::onScroll(const DragStep& step) {
    TransformBox::onScroll(step);
    textField_->setVisible(false);
}

void TransformSpeechBox::onMouseUp() {
    // Trimmed before the comparison, so a placeholder with stray spaces around it is still
    // selected whole, and typing replaces it.
    textField_->setText(textField_->text().trimmed());
    if (textField_->text() == PLACEHOLDER)
        textField_->textField().selectAll();
    TransformBox::onMouseUp();
    textField_->setVisible(true);
}

}
