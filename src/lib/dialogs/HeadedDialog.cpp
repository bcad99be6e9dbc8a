/*
 * Lays out what headed dialogs have in common, a title across the top and a thin line below it. A
 * subclass runs these two overrides before its own work and then places its content from the
 * line's y.
 */
#include "lib/dialogs/HeadedDialog.h"

#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/TextFields.h"

#include <cmath>

namespace brimlux::inline lib {

HeadedDialog::HeadedDialog(double width, double height, const QString& title, double titleScale,
                           std::optional<double> fontSize)
    : BaseDialog(width, height, fontSize),
      titleText_(TextFields::getRegular(BaseDialog::fontSize() * titleScale, AccentColors::currentColor())) {
    setTitle(title);
}

void HeadedDialog::createChildren() {
    addChild(titleText_);
    topDivider_ = add<BitmapNode>(SharedBitmaps::accentColor());
}

void HeadedDialog::updateLayout() {
    BaseDialog::updateLayout();
    titleText_->setPosition(PADDING_TOP, PADDING_TOP);
    titleText_->setWidth(viewWidth() - 2 * PADDING_TOP);
    // A title too long for its line at the smallest size wraps, and hangs below it.
    const double titleBottom = std::max(titleText_->height(), titleText_->shownTextRect().bottom());
    // If the larger measure is 48.6, the line lies at 48 + 40 = 88, one unit in from either side.
    topDivider_->setGeometry(1, std::floor(titleBottom) + 2 * PADDING_TOP, viewWidth() - 2, 1);
}

}
