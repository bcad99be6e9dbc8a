#pragma once

#include "app/editors/layers/LayerEditor.h"

namespace brimlux::app {

/// Puts a speech bubble on the picture, to be placed and typed into. It has no controls of its own.
class SpeechLayerEditor final : public LayerEditor {
public:
    /// `image` is a clip of the speech-bubble sheet.
    SpeechLayerEditor(EditView& editView, Ref<Node> image);

private:
    [[nodiscard]] TransformBox& layer() const override { return *layer_; }
    [[nodiscard]] Placement startingPlace(QSizeF picture) const override;

    Ref<TransformBox> layer_;
};

}
