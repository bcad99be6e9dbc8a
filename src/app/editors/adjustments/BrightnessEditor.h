#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

/// Adjusts the brightness, and then the contrast, of the whole picture.
class BrightnessEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

private:
    void createChildren() override;
    void updateControlsLayout() override;
    void render(Bitmap& target, const Bitmap& source) override;

    /// In levels. The middle of its slider brightens a little, but only once the slider has been moved.
    double brightness_ = 0;
    double contrast_ = 0;
};

}
