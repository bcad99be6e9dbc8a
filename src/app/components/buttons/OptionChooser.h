#pragma once

#include "lib/components/buttons/ComboBoxButton.h"

#include <QStringList>

namespace brimlux::app {

/// What an `OptionChooser` offers.
struct Choices {
    /// Heads the dialog.
    QString title;
    /// Goes before the current option on the button: "Blending: ".
    QString prefix{};
    QStringList options;
    int selectedIndex = 0;
};

/// A drop-down field that shows the current option, and lets the user pick another from a dialog.
class OptionChooser final : public ComboBoxButton {
public:
    explicit OptionChooser(Choices choices) : choices_(std::move(choices)) {}

    [[nodiscard]] int selectedIndex() const { return choices_.selectedIndex; }
    [[nodiscard]] const QString& selectedOption() const { return choices_.options[selectedIndex()]; }
    /// Does not send `chosen`.
    void setSelectedIndex(int index);

    void setDialogSize(double width, double height) { dialogSize_ = {width, height}; }

    /// Sent with the index of the option picked, even when it was the current one.
    Signal<int> chosen;

private:
    void createChildren() override;
    void onClick() override;
    void onAnswer(const QString& label);

    Choices choices_;
    QSizeF dialogSize_;
};

}
