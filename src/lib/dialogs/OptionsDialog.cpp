#include "lib/dialogs/OptionsDialog.h"

namespace brimlux::inline lib {

OptionsDialog::OptionsDialog(double width, double height, const QString& title,
                             const QStringList& dataProvider, int selectedIndex)
    : HeadedDialog(width, height, title, 1), optionsMenu_(make<OptionsMenu>(dataProvider)) {
    optionsMenu_->setSelectedIndex(selectedIndex);
}

void OptionsDialog::createChildren() {
    HeadedDialog::createChildren();
    addChild(optionsMenu_);
    optionsMenu_->changed.connect(
        *this, [this](const ChangeEvent<QString>& choice) { onButtonClicked({choice.newValue}); });
}

void OptionsDialog::updateLayout() {
    HeadedDialog::updateLayout();
    const double top = topDivider().y();
    optionsMenu_->setGeometry(1, top, viewWidth() - 2, viewHeight() - top - buttonHeight());
}

}
