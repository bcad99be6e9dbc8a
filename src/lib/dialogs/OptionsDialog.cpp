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

void OptionsDialog::fitToOptions(double maxHeight) {
    // The list keeps a pixel clear at either end.
    const double listHeight = optionsMenu_->container().height() + 2;
    setSize(viewWidth(), std::min(topDivider().y() + listHeight + buttonHeight(), maxHeight));
}

void OptionsDialog::updateLayout() {
    HeadedDialog::updateLayout();
    const double top = topDivider().y();
    optionsMenu_->setGeometry(1, top, viewWidth() - 2, viewHeight() - top - buttonHeight());
}

}
