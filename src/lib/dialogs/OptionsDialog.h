#pragma once

#include "lib/components/OptionsMenu.h"
#include "lib/dialogs/HeadedDialog.h"

namespace brimlux::inline lib {

/// A title over a scrolling list of choices. A tapped choice is reported like a button, by its label.
class OptionsDialog : public HeadedDialog {
public:
    /// `selectedIndex` is the choice to mark as the current one, or -1.
    explicit OptionsDialog(double width = 400, double height = 250, const QString& title = {},
                           const QStringList& dataProvider = {}, int selectedIndex = -1);

    [[nodiscard]] OptionsMenu& optionsMenu() const { return *optionsMenu_; }

    /// Where the height hides choices, shortens or lengthens the dialog by a row at most, within the area
    /// that dialogs are shown in, so that the list shows them all or ends part way through a row's label,
    /// which tells that it scrolls. Needs the buttons to be set.
    void revealOptions();

    void updateLayout() override;

protected:
    void createChildren() override;

private:
    Ref<OptionsMenu> optionsMenu_;
};

}
