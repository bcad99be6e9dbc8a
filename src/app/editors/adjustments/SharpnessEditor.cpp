/*
 * Renders by passing the slider's position times 100, the size of sourceDataSmall() and a preview
 * or result flag to adjustSharpness.
 */
#include "app/editors/adjustments/SharpnessEditor.h"

#include "lib/image/Sharpness.h"

namespace brimlux::app {

void SharpnessEditor::createChildren() {
    slider_ = controlsLayer().addSlider("Sharpness", 0.5);
}

void SharpnessEditor::render(Bitmap& target, const Bitmap& source) {
    adjustSharpness(target, 100 * slider_->position(), sourceDataSmall()->size(),
                    isPreview(source) ? Rendition::Preview : Rendition::Result);
}

}
