#pragma once

#include "lib/components/buttons/RadioButton.h"
#include "lib/components/scrolling/PendingTap.h"
#include "lib/events/ChangeEvent.h"

#include <QStringList>

namespace brimlux::inline lib {

/// A scrolling list of choices, one row for each label.
class OptionsMenu : public SizableView {
public:
    explicit OptionsMenu(QStringList dataProvider) : labels_(std::move(dataProvider)) {}

    [[nodiscard]] const QStringList& dataProvider() const { return labels_; }
    void setDataProvider(const QStringList& labels);
    [[nodiscard]] const std::vector<Ref<RadioButton>>& buttonList() const { return rows_; }
    /// Holds the rows; its y is the scroll position.
    [[nodiscard]] Container& container() const { return *container_; }

    /// Marks a row as the current choice and scrolls it to second place. An index without a row marks none.
    void setSelectedIndex(int index);

    /// The height nearest to `room`, within a row of it and no taller than `tallest`, at which the list shows
    /// every row's label and mark whole, or else ends part way through a label, so that the next choice can
    /// be seen to be there. Where a row more shows them all, it does. Needs a layout.
    [[nodiscard]] double revealingHeight(double room, double tallest) const;

    void updateLayout() override;

    /// Carries the label of the tapped row, which the menu does not mark by itself.
    ChangeSignal<QString> changed;

protected:
    void build() override;

private:
    void scrollToSelection();

    QStringList labels_;
    int selectedIndex_ = -1;
    std::vector<Ref<RadioButton>> rows_;
    Ref<Container> container_;
    Ref<MaskedTouchScroller> scroller_;
    PendingTap pendingTap_;
};

}
