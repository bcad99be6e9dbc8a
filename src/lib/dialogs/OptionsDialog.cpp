#include "lib/dialogs/OptionsDialog.h"

#include "lib/utils/DeviceUtils.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

// The share of a row's height that lies below its label and its mark.
constexpr double BLANK_FOOT_OF_ROW = 0.25;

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

void OptionsDialog::revealOptions() {
    // The list keeps a pixel clear at either end.
    const double frameHeight = topDivider().y() + buttonHeight() + 2;
    const double rowHeight = DeviceUtils::hitSize();
    const auto rowsWithin = [&](double height) { return (height - frameHeight) / rowHeight; };

    const auto numRows = static_cast<double>(optionsMenu_->dataProvider().size());
    const double enoughRows = numRows - BLANK_FOOT_OF_ROW;
    if (enoughRows <= rowsWithin(viewHeight()))
        return;

    const double room = rowsWithin(Stage::current().stageHeight());
    double shownRows = numRows <= room ? numRows : enoughRows;
    if (shownRows > room)
        shownRows = std::max(std::round(room), 1.0) - 0.5;
    setSize(viewWidth(), frameHeight + shownRows * rowHeight);
}

void OptionsDialog::updateLayout() {
    HeadedDialog::updateLayout();
    const double top = topDivider().y();
    optionsMenu_->setGeometry(1, top, viewWidth() - 2, viewHeight() - top - buttonHeight());
}

}
