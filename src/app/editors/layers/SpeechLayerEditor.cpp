#include "app/editors/layers/SpeechLayerEditor.h"

#include "app/components/layers/TransformSpeechBox.h"

namespace brimlux::app {
namespace {

// Shares of the edit screen's sides, taken as lengths in the picture's pixels.
constexpr double BOX_LEFT = 0.2;
constexpr double BOX_TOP = 0.1;

}

SpeechLayerEditor::SpeechLayerEditor(EditView& editView, Ref<Node> image)
    : LayerEditor(editView), layer_(make<TransformSpeechBox>(std::move(image))) {}

LayerEditor::Placement SpeechLayerEditor::startingPlace(QSizeF /*picture*/) const {
    return {{std::trunc(viewWidth() * BOX_LEFT), std::trunc(viewHeight() * BOX_TOP)}};
}

}
