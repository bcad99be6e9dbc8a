#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

/// Adjusts the saturation, and then the hue, of the whole picture.
class ColorEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

private:
    void createChildren() override;
    void updateControlsLayout() override;
    void render(Bitmap& target, const Bitmap& source) override;

    double saturation_ = 1;
    /// In degrees.
    double hue_ = 0;
};

}
