#pragma once

#include "app/components/layers/TransformTextBox.h"
#include "app/editors/layers/LayerEditor.h"

namespace brimlux::app {

/// Lets the user type onto the picture, in a face, size, colour and opacity of their choice.
class TextLayerEditor final : public LayerEditor {
public:
    using LayerEditor::LayerEditor;

    void transitionIn() override;

private:
    void createChildren() override;
    void updateControlsLayout() override;
    [[nodiscard]] TransformBox& layer() const override { return *layer_; }
    [[nodiscard]] Placement startingPlace(QSizeF picture) const override;

    Ref<TransformTextBox> layer_;
    Ref<OptionChooser> fontButton_;
};

}
