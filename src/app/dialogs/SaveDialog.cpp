/*
 * Offers the save presets and the custom choice as a list with a Cancel button, in a dialog that
 * shrinks to fit a low screen.
 */
#include "app/dialogs/SaveDialog.h"

#include "app/data/SaveSizes.h"
#include "lib/data/Strings.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::app {
namespace {

// The title, five choices and the button.
constexpr double ROWS = 7;
constexpr double MAX_SHARE_OF_SCREEN = 0.98;

}

// With a hit size of 50, seven rows want 350; where 300 is available, the dialog gets 294.
SaveDialog::SaveDialog(double availableHeight)
    : OptionsDialog(DeviceUtils::dialogWidth(),
                    std::min(ROWS * DeviceUtils::hitSize(), MAX_SHARE_OF_SCREEN * availableHeight),
                    "Image Size", SaveQuality::labels()) {}

void SaveDialog::build() {
    OptionsDialog::build();
    setButtons({Strings::CANCEL});
    revealOptions();
}

}
