/*
 * Builds a row of buttons from labels and lays it out beneath a line that ignores the pointer. New
 * buttons are laid out at once if the bar has a size, and otherwise wait for the next
 * `updateLayout`.
 */
#include "lib/components/ButtonBar.h"

#include "lib/data/colors/SharedBitmaps.h"

#include <cmath>

namespace brimlux::inline lib {

void ButtonBar::build() {
    topLine_ = add<BitmapNode>(SharedBitmaps::backgroundAccent());
    topLine_->setPointerEnabled(false);
}

void ButtonBar::setButtons(const QStringList& labels) {
    for (const Ref<LabelButton>& button : std::exchange(buttons_, {}))
        removeChild(*button);
    for (const QString& label : labels) {
        const auto button = buttons_.emplace_back(make<LabelButton>(label));
        // The new button is already counted, so of three labels the first two get a divider and
        // the last does not.
        button->setShowDivider(std::ssize(buttons_) < labels.size());
        button->clicked.connect(*this,
                                [this, sender = button.get()] { buttonClicked.emit({sender->label()}); });
        // Inserting at the front keeps the line behind every button in child order.
        addChildAt(button, 0);
    }
    if (isSizeSet())
        updateLayout();
}

double ButtonBar::height() const {
    return viewHeight() > 0 ? viewHeight() : SizableView::height();
}

void ButtonBar::updateLayout() {
    topLine_->setWidth(viewWidth());
    if (buttons_.empty())
        return;
    // What is left over, less than a pixel a button, stays empty at the right.
    const double width = std::trunc(viewWidth() / static_cast<double>(buttons_.size()));
    // A bar 100 wide with three buttons places them at 0, 33 and 66, each 33 wide.
    for (double x = 0; const Ref<LabelButton>& button : buttons_) {
        if (fontSize_)
            button->setFontSize(*fontSize_);
        button->setGeometry(x, 0, width, viewHeight());
        x += width;
    }
}

}
