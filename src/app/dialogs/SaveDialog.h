#pragma once

#include "lib/dialogs/OptionsDialog.h"

namespace brimlux::app {

/// Asks for the size at which to save. It reports one of the labels of `SaveQuality`, or "Cancel".
class SaveDialog final : public OptionsDialog {
public:
    /// `availableHeight` is that of the screen which it is to fit.
    explicit SaveDialog(double availableHeight);

private:
    void build() override;
};

}
