#include "app/editors/layers/SpeechLayerEditor.h"

#include "app/components/layers/TransformSpeechBox.h"

namespace brimlux::app {
namespace {

// Shares of the picture's sides.
constexpr double BOX_LEFT = 0.2;
constexpr double BOX_TOP = 0.1;

}

SpeechLayerEditor::SpeechLayerEditor(EditView& editView, Ref<Node> image)
    : LayerEditor(editView), layer_(make<TransformSpeechBox>(std::move(image))) {}

LayerEditor::Placement SpeechLayerEditor::startingPlace(QSizeF picture) const {
    return {{picture.width() * BOX_LEFT, picture.height() * BOX_TOP}};
}

}
