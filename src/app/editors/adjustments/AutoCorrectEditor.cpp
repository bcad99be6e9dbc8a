/*
 * Two check boxes set flags, and `render` applies the ticked corrections in place.
 */
#include "app/editors/adjustments/AutoCorrectEditor.h"

#include "lib/image/ImageProcessing.h"

namespace brimlux::app {

void AutoCorrectEditor::createChildren() {
    controlsLayer().addCheckBox("Brightness", [this](bool isTicked) { correctsBrightness_ = isTicked; });
    controlsLayer().addCheckBox("Contrast", [this](bool isTicked) { correctsContrast_ = isTicked; });
}

// Can ignore the source, as `target` starts out as its copy; with no box ticked it stays that
// copy.
void AutoCorrectEditor::render(Bitmap& target, const Bitmap& /*source*/) {
    if (correctsBrightness_)
        ImageProcessing::autoBrightness(target);
    if (correctsContrast_)
        ImageProcessing::autoContrast(target);
}

}
