/*
 * Keeps a caption's font size fitted to its width and height limit. Typing and loss of focus
 * schedule a delayed fit, while a change of width or height limit fits at once. Both ways end in
 * `updateText`, which sizes the text, then the outline, and then announces the result.
 */
#include "app/components/layers/MemeTextField.h"

#include "app/components/layers/FontFit.h"
#include "lib/display/BorderBox.h"
#include "lib/utils/TextFields.h"
#include "platform/core/Timer.h"
#include "platform/input/InputEvents.h"

namespace brimlux::app {
namespace {

constexpr int BORDER_SIZE = 3;
// Between the outline and the text on every side, so that the outline never covers a letter.
constexpr double TEXT_INSET = 6;
constexpr double INITIAL_WIDTH = 500;
constexpr Duration FIT_DELAY = 100ms;

}

void MemeTextField::build() {
    textField_ = createTextField();
    textField_->setWordWrap(true);
    textField_->setAutoSize(true);
    textField_->setInput(TextInput{.isMultiline = true});
    textField_->changed.connect(*this, &MemeTextField::onTextChanged);
    textField_->focusOut.connect(*this, &MemeTextField::onTextChanged);
    textField_->setPosition(TEXT_INSET, TEXT_INSET);
    addChild(textField_);

    border_ = add<BorderBox>(BORDER_SIZE);
    border_->setPointerEnabled(false);
    // Comes after both children exist, since it runs a fit that uses the field and the outline.
    setWidth(INITIAL_WIDTH);

    // A drag over the caption selects text, and must not also move the picture that the caption lies on.
    on(GestureEvent::PAN, *this, [](GestureEvent& step) { step.stop(); });
}

Ref<TextField> MemeTextField::createTextField() {
    return TextFields::getBold(maxSize_, WHITE, TextAlign::Center);
}

void MemeTextField::setSizeRange(int minSize, int maxSize) {
    // Only stores the range; the next fit applies it.
    minSize_ = minSize;
    maxSize_ = maxSize;
}

const QString& MemeTextField::text() const {
    return textField_->text();
}

void MemeTextField::setBordersVisible(bool areVisible) {
    border_->setVisible(areVisible);
}

void MemeTextField::setMaxHeight(double height) {
    maxHeight_ = height;
    updateText();
}

void MemeTextField::setWidth(double width) {
    textField_->setWidth(std::max(width - 2 * TEXT_INSET, 1.0));
    updateText();
}

void MemeTextField::updateText() {
    // This fit makes a waiting one needless, and frees `onTextChanged` to schedule another.
    pendingFit_.disconnect();
    TextField& field = *textField_;
    const int largest = std::max(maxSize_, field.format().size);
    // With a range of 50 to 70, one line is tried at those sizes, then two lines at 25 to 50. Text
    // that needs more lines even at 25 stays at 25.
    if (!fitFontSize(field, minSize_, largest, [&] { return field.numLines() == 1; }))
        fitFontSize(field, minSize_ / 2, minSize_, [&] { return field.numLines() <= 2; });
    const auto fitsHeight = [&] { return field.textHeight() + 2 * TEXT_INSET <= maxHeight_; };
    // The present size is the upper limit, so this pass can only shrink the text.
    if (!fitsHeight())
        fitFontSize(field, 1, field.format().size, fitsHeight);
    border_->setSize(field.width() + 2 * TEXT_INSET, std::ceil(field.textHeight()) + 2 * TEXT_INSET);
    fitted.emit();
}

void MemeTextField::onTextChanged() {
    // A waiting fit is not restarted, so steady typing cannot put it off.
    if (!pendingFit_.isConnected())
        pendingFit_ = after(FIT_DELAY, *this, &MemeTextField::updateText);
    changed.emit({text()});
}

}
