#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

/// Corrects the brightness, and then the contrast, automatically, each if its box is ticked.
class AutoCorrectEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

private:
    void createChildren() override;
    void render(Bitmap& target, const Bitmap& source) override;

    bool correctsBrightness_ = false;
    bool correctsContrast_ = false;
};

}
