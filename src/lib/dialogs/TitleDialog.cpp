/*
 * Fits a message between the title's line and the buttons. Each layout sets the message back to
 * its full size, lets `fitMessage` grow the dialog and then shrink the text, and leaves the rest
 * to a scrolling window. `heightForMessage` is the measure they share; it reads where the window
 * and the buttons lie, so both must be in place before it is called.
 */
#include "lib/dialogs/TitleDialog.h"

#include "lib/components/scrolling/MaskedTouchScroller.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/utils/TextFields.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

constexpr double TITLE_SCALE = 1.25;
constexpr double MESSAGE_SCALE = 0.8;
constexpr double MAX_SHARE_OF_STAGE = 0.95;

}

TitleDialog::TitleDialog(double width, double height, const QString& title, const QString& message,
                         std::optional<double> fontSize)
    : HeadedDialog(width, height, title, TITLE_SCALE, fontSize), messageText_(TextFields::getRegular()) {
    messageText_->setWordWrap(true);
    messageText_->setSmallestSize(DeviceUtils::smallestFontSize());
    messageText_->setAutoSize(true);
    messageText_->setText(message);
}

void TitleDialog::createChildren() {
    HeadedDialog::createChildren();
    ColorTheme::colorTextfield(*messageText_);
    messageWindow_ = add<MaskedTouchScroller>(messageText_, true, false);
}

void TitleDialog::setMessage(const QString& message) {
    messageText_->setText(message);
    updateLayout();
}

void TitleDialog::shrinkToText() {
    if (heightForMessage() < viewHeight())
        setHeight(heightForMessage());
}

void TitleDialog::updateLayout() {
    HeadedDialog::updateLayout();
    // Starting from the full size lets a message that was set smaller grow again when its text or
    // the dialog changes. A font size of 20 gives 16.
    messageText_->setFontSize(static_cast<int>(fontSize() * MESSAGE_SCALE));
    messageWindow_->setPosition(PADDING_TOP, topDivider().y() + PADDING_TOP);
    messageText_->setWidth(titleText().width());
    if (!messageText_->text().isEmpty())
        fitMessage();
    // Past the smallest size and the tallest dialog, the message scrolls above the buttons.
    const double room = viewHeight() + PADDING - (heightForMessage() - std::ceil(messageText_->textHeight()));
    // The window is never taller than its text, and a dialog too low for its other parts gives it
    // no height instead of a negative one.
    messageWindow_->setSize(titleText().width(), std::max(0.0, std::min(room, messageText_->textHeight())));
}

// The height at which the whole message fits. With the window at 90, a text 100.4 high and 60 from
// the buttons' top to the dialog's bottom, it is 90 + 101 + 20 + 60 = 271.
double TitleDialog::heightForMessage() const {
    const double buttons = buttonContainer().isVisible() ? viewHeight() - buttonContainer().y() : 0;
    return messageWindow_->y() + std::ceil(messageText_->textHeight()) + PADDING_TOP + buttons;
}

void TitleDialog::fitMessage() {
    // The message may use up a part of the margin under it before anything has to give. A word that no line
    // can hold, such as a long file name, breaks inside itself.
    const auto isTooTall = [this] { return heightForMessage() - PADDING > viewHeight(); };
    if (isTooTall()) {
        // A dialog that is already taller than this share of the stage keeps its height.
        const double tallest = std::max(viewHeight(), Stage::current().stageHeight() * MAX_SHARE_OF_STAGE);
        storeSize(viewWidth(), std::min(heightForMessage(), tallest));
        // The buttons have to be placed for the new height before it is measured again. With their
        // old y the growth would count as space for buttons, and the text would shrink for
        // nothing.
        HeadedDialog::updateLayout();
    }
    while (isTooTall() && messageText_->format().size > messageText_->smallestSize())
        messageText_->setFontSize(messageText_->format().size - 1);
}

}
