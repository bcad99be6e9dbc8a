#include "lib/dialogs/OptionsDialog.h"

#include "lib/dialogs/DialogManager.h"

#include <algorithm>

namespace brimlux::inline lib {
namespace {

// Pixels kept free above and below a dialog that has grown.
constexpr double SCREEN_MARGIN = 10;

}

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

// The list may grow by a row, but the dialog stays clear of the edges of the area that dialogs are shown in.
void OptionsDialog::revealOptions() {
    const double room = optionsMenu_->viewHeight();
    const double tallest = DialogManager::areaSize().height() - 2 * SCREEN_MARGIN;
    const double spare = std::max(tallest - viewHeight(), 0.0);
    const double kept = optionsMenu_->revealingHeight(room, room + spare);
    if (kept != room)
        setSize(viewWidth(), viewHeight() + (kept - room));
}

void OptionsDialog::updateLayout() {
    HeadedDialog::updateLayout();
    const double top = topDivider().y();
    optionsMenu_->setGeometry(1, top, viewWidth() - 2, viewHeight() - top - buttonHeight());
}

}
