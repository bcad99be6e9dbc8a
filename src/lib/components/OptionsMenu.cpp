#include "lib/components/OptionsMenu.h"

#include "lib/utils/DeviceUtils.h"

namespace brimlux::inline lib {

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
    // Clear of the lines that its owner draws along the top and the bottom.
    scroller_->setGeometry(0, 1, viewWidth(), viewHeight() - 2);
    scrollToSelection();
}

void OptionsMenu::scrollToSelection() {
    const double top = selectedIndex_ > 0 ? rows_[selectedIndex_ - 1]->y() : 0;
    container_->setY(std::max(scroller_->maxScrollY(), -top));
}

}
