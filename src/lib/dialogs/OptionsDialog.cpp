#include "lib/dialogs/OptionsDialog.h"

#include "lib/utils/DeviceUtils.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

// The share of a row's height that lies below its label and its mark.
constexpr double BLANK_FOOT_OF_ROW = 0.25;
// Where a list may end within a row, as shares of its height: through its mark and label, which show in
// part.
constexpr double MIN_CUT_OF_ROW = 0.3;
constexpr double MAX_CUT_OF_ROW = 0.65;
constexpr double HALF_ROW = 0.5;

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
    const double shownRows = (viewHeight() - frameHeight) / rowHeight;
    const auto numRows = static_cast<double>(optionsMenu_->dataProvider().size());
    if (numRows - BLANK_FOOT_OF_ROW <= shownRows)
        return;

    // A list that scrolls ends through a row's mark and label, so that it does not look complete. It never
    // grows: the size that the owner gives is the room there is.
    const double cut = shownRows - std::floor(shownRows);
    if (cut >= MIN_CUT_OF_ROW && cut <= MAX_CUT_OF_ROW)
        return;
    const double endingInARow = std::floor(shownRows - MIN_CUT_OF_ROW) + HALF_ROW;
    if (endingInARow > 0)
        setSize(viewWidth(), std::floor(frameHeight + endingInARow * rowHeight));
}

void OptionsDialog::updateLayout() {
    HeadedDialog::updateLayout();
    const double top = topDivider().y();
    optionsMenu_->setGeometry(1, top, viewWidth() - 2, viewHeight() - top - buttonHeight());
}

}
