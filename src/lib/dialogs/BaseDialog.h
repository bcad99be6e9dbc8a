#pragma once

#include "lib/components/ButtonBar.h"
#include "lib/dialogs/Dialog.h"
#include "lib/dialogs/DialogBackground.h"

namespace brimlux::inline lib {

/// A framed panel with a row of buttons along its bottom. It only reports them: its owner closes it.
class BaseDialog : public Dialog {
public:
    /// Without a font size the dialog has the device's.
    explicit BaseDialog(double width = 400, double height = 250, std::optional<double> fontSize = {});

    [[nodiscard]] int fontSize() const { return fontSize_; }
    [[nodiscard]] DialogBackground& bg() const { return *bg_; }

    /// The finger unit, unless it is changed before `setButtons`.
    [[nodiscard]] int buttonHeight() const { return buttonHeight_; }
    void setButtonHeight(double height) { buttonHeight_ = static_cast<int>(height); }
    /// Replaces the buttons and lays the dialog out.
    void setButtons(const QStringList& labels);
    /// Hidden until `setButtons`.
    [[nodiscard]] ButtonBar& buttonContainer() const { return *buttonContainer_; }

    /// Overrides call their base's first.
    void updateLayout() override;

    Signal<const ButtonEvent&> buttonClicked;

protected:
    /// The margin around a dialog's content.
    static constexpr int PADDING = 10;

    /// Makes the panel and the button row, calls `createChildren`, then lays the dialog out.
    void build() override;
    /// Adds the dialog's own parts, and may `storeSize` another size. Overrides call their base's first.
    virtual void createChildren() {}
    virtual void onButtonClicked(const ButtonEvent& event) { buttonClicked.emit(event); }

private:
    int fontSize_;
    int buttonHeight_;
    Ref<DialogBackground> bg_;
    Ref<ButtonBar> buttonContainer_;
};

}
