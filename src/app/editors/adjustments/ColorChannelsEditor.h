#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

/// Turns the colours about the red, the green and the blue axis, in that order.
class ColorChannelsEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

private:
    void createChildren() override;
    void updateControlsLayout() override;
    void render(Bitmap& target, const Bitmap& source) override;

    Ref<Slider> red_;
    Ref<Slider> green_;
    Ref<Slider> blue_;
};

}
