#pragma once

#include "lib/components/buttons/LabelButton.h"
#include "lib/events/ButtonEvent.h"

#include <QStringList>

namespace brimlux::inline lib {

/// A row of buttons of equal width under a line, which reports the one pressed by its label.
class ButtonBar : public SizableView {
public:
    /// Replaces the buttons.
    void setButtons(const QStringList& labels);
    [[nodiscard]] const std::vector<Ref<LabelButton>>& buttonList() const { return buttons_; }
    /// Of the labels, in place of the size that buttons have by themselves.
    void setFontSize(double size) { fontSize_ = size; }

    [[nodiscard]] double height() const override;
    void updateLayout() override;

    Signal<const ButtonEvent&> buttonClicked;

protected:
    void build() override;

private:
    std::vector<Ref<LabelButton>> buttons_;
    Ref<BitmapNode> topLine_;
    std::optional<double> fontSize_;
};

}
