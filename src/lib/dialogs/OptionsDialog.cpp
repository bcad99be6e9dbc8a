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

// The list never grows: the size that the owner gives is the room there is.
void OptionsDialog::revealOptions() {
    const double room = optionsMenu_->viewHeight();
    const double kept = optionsMenu_->revealingHeight(room);
    if (kept < room)
        setSize(viewWidth(), viewHeight() - (room - kept));
}

void OptionsDialog::updateLayout() {
    HeadedDialog::updateLayout();
    const double top = topDivider().y();
    optionsMenu_->setGeometry(1, top, viewWidth() - 2, viewHeight() - top - buttonHeight());
}

}
