#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

/// Lays a texture of paper, stains or paint over the picture, in a chosen blend mode.
class TextureFilterEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

private:
    void createChildren() override;
    void updateControlsLayout() override;
    void render(Bitmap& target, const Bitmap& source) override;

    Ref<OptionChooser> textureButton_;
    Ref<OptionChooser> blendModeButton_;
    Ref<Slider> strength_;
};

}
