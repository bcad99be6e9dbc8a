/*
 * Builds the panel and the button row that derived dialogs share, and lets those dialogs add their
 * parts before the first layout.
 */
#include "lib/dialogs/BaseDialog.h"

#include "lib/utils/DeviceUtils.h"

namespace brimlux::inline lib {

BaseDialog::BaseDialog(double width, double height, std::optional<double> fontSize)
    : fontSize_(static_cast<int>(fontSize.value_or(DeviceUtils::fontSize()))),
      buttonHeight_(DeviceUtils::hitSize()) {
    storeSize(width, height);
}

void BaseDialog::build() {
    bg_ = add<DialogBackground>();
    buttonContainer_ = add<ButtonBar>();
    buttonContainer_->setVisible(false);
    buttonContainer_->setFontSize(fontSize_);
    buttonContainer_->buttonClicked.connect(*this, &BaseDialog::onButtonClicked);
    // This runs before the layout, so that the parts and the size an override sets are there when
    // `updateLayout` needs them.
    createChildren();
    updateLayout();
}

void BaseDialog::setButtons(const QStringList& labels) {
    buttonContainer_->setButtons(labels);
    buttonContainer_->setVisible(true);
    updateLayout();
}

void BaseDialog::updateLayout() {
    bg_->setSize(viewWidth(), viewHeight());
    // In a dialog 250 high with buttons of 40, the row runs from 209 to 249 and leaves the frame's
    // last pixel showing.
    buttonContainer_->setGeometry(1, viewHeight() - buttonHeight_ - 1, viewWidth() - 2, buttonHeight_);
}

}
