#include "lib/components/OptionsMenu.h"

#include "lib/utils/DeviceUtils.h"

namespace brimlux::inline lib {
namespace {

// In finger units.
constexpr double MIN_ROW_HEIGHT = 0.75;

// Rows that nearly fit are squeezed, because nothing would hint at a last one that is just out of sight.
double rowHeightFor(double room, std::size_t numRows) {
    const double usual = DeviceUtils::hitSize();
    const double fitting = std::floor(room / static_cast<double>(std::max<std::size_t>(numRows, 1)));
    return fitting < MIN_ROW_HEIGHT * usual ? usual : std::min(fitting, usual);
}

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
    // Clear of the lines that its owner draws along the top and the bottom.
    const double room = viewHeight() - 2;
    const double rowHeight = rowHeightFor(room, rows_.size());
    for (double y = 0; const Ref<RadioButton>& row : rows_) {
        row->setGeometry(0, y, viewWidth(), rowHeight);
        y += row->height();
    }
    scroller_->setGeometry(0, 1, viewWidth(), room);
    scrollToSelection();
}

void OptionsMenu::scrollToSelection() {
    const double top = selectedIndex_ > 0 ? rows_[selectedIndex_ - 1]->y() : 0;
    container_->setY(std::max(scroller_->maxScrollY(), -top));
}

}
