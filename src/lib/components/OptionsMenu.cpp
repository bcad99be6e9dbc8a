#include "lib/components/OptionsMenu.h"

#include "lib/components/scrolling/ScrollEnds.h"
#include "lib/utils/DeviceUtils.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

// The rows stay clear of the lines that the owner draws along the top and the bottom.
constexpr double LINE = 1;
// Where a list that scrolls may end, as shares of a label's height from its top: enough of it shows to be
// read, and too little to look whole.
constexpr EndingShare LABEL_END{0.5, 0.7};

}

void OptionsMenu::build() {
    container_ = make<Container>();
    scroller_ = add<MaskedTouchScroller>(container_, true, false);
    pendingTap_.cancelOnScroll(*scroller_);
    pendingTap_.tapped.connect(*this, [this](const BaseButton& row) { changed.emit({row.caption()}); });
    setDataProvider(labels_);
}

void OptionsMenu::setDataProvider(const QStringList& labels) {
    labels_ = labels;
    selectedIndex_ = -1;
    rows_.clear();
    container_->removeChildren();
    for (const QString& label : labels_) {
        const auto row = rows_.emplace_back(container_->add<RadioButton>(label));
        row->setShowDivider(true);
        pendingTap_.watch(*row);
    }
    if (isSizeSet())
        updateLayout();
}

void OptionsMenu::setSelectedIndex(int index) {
    selectedIndex_ = index < std::ssize(rows_) ? index : -1;
    for (int each = 0; const Ref<RadioButton>& row : rows_)
        row->setSelected(each++ == index);
    scrollToSelection();
}

void OptionsMenu::updateLayout() {
    for (double y = 0; const Ref<RadioButton>& row : rows_) {
        row->setGeometry(0, y, viewWidth(), DeviceUtils::hitSize());
        y += row->height();
    }
    scroller_->setGeometry(0, LINE, viewWidth(), viewHeight() - 2 * LINE);
    scrollToSelection();
}

// The label and the mark share one band across the row, so ending through the label ends through both.
double OptionsMenu::revealingHeight(double room, double tallest) const {
    if (rows_.empty() || !rows_.front()->isSizeSet())
        return room;
    const TextField& label = rows_.front()->labelText();
    const ItemRun run{static_cast<int>(rows_.size()), rows_.front()->viewHeight(), label.y(),
                      label.textHeight()};
    return revealingLength(run, room - 2 * LINE, tallest - 2 * LINE, LABEL_END) + 2 * LINE;
}

void OptionsMenu::scrollToSelection() {
    const double top = selectedIndex_ > 0 ? rows_[selectedIndex_ - 1]->y() : 0;
    container_->setY(std::max(scroller_->maxScrollY(), -top));
}

}
