/*
 * Fills a new bitmap of the source's size with the chosen colour and assigns it to the target, so
 * none of the picture's pixels or transparency remain.
 */
#include "app/editors/borders/BgFillEditor.h"

namespace brimlux::app {

void BgFillEditor::createChildren() {
    controlsLayer().addColorButton([this](Argb color) { currentColor_ = rgbOf(color); });
    markDirty();
}

void BgFillEditor::updateControlsLayout() {
    controlsLayer().layOutRows(isPortrait() ? viewWidth() : viewWidth() / 2);
}

void BgFillEditor::render(Bitmap& target, const Bitmap& source) {
    target.assign(*Bitmap::create(source.size(), Alpha::Opaque, opaque(currentColor_)));
}

}
