#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

/// Blurs the picture left of the middle of its slider, and sharpens it to the right.
class SharpnessEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

private:
    void createChildren() override;
    void render(Bitmap& target, const Bitmap& source) override;

    Ref<Slider> slider_;
};

}
