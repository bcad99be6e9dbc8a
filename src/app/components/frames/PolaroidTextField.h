#pragma once

#include "app/components/layers/MemeTextField.h"

namespace brimlux::app {

/// The handwritten caption under an instant photograph.
class PolaroidTextField final : public MemeTextField {
private:
    [[nodiscard]] Ref<TextField> createTextField() override;
};

}
