/*
 * Sizes the spinner that the forms share at half of hitSize(): a hit size of 40 gives 20.
 */
#include "app/dialogs/sharing/AuthForm.h"

#include "lib/display/Spinner.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::app {

double AuthForm::spinnerSide() {
    constexpr double HIT_SIZES = 0.5;
    return HIT_SIZES * DeviceUtils::hitSize();
}

Ref<Node> AuthForm::addSpinner() {
    const auto spinner = add<Spinner>();
    spinner->scaleToHeight(spinnerSide());
    return spinner;
}

}
