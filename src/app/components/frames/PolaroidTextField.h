#pragma once

#include "app/components/layers/MemeTextField.h"

namespace brimlux::app {

/// The handwritten caption under an instant photograph.
class PolaroidTextField final : public MemeTextField {
public:
    /// `room` is the height of the margin to write on. Where that is low, the writing is made smaller.
    explicit PolaroidTextField(double room) : room_(room) {}

private:
    [[nodiscard]] Ref<TextField> createTextField() override;

    double room_;
};

}
