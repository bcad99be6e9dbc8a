/*
 * Fills a frame around the picture with a tile from a FrameBgEditor, which also supplies fade,
 * padding and corner radius. A new background replaces borderBitmapData_ and is applied at once,
 * whereas the other three signals mark the edit dirty, and render reads their current values.
 */
#include "app/editors/borders/AdvancedBorderEditor.h"

#include "app/components/frames/FrameBgEditor.h"
#include "lib/image/ImageBorders.h"
#include "lib/image/ImageProcessing.h"

namespace brimlux::app {

void AdvancedBorderEditor::createChildren() {
    bgEditor_ = controlsLayer().add<FrameBgEditor>();
    bgEditor_->bgChanged.connect(*this, [this](const Ref<Bitmap>& tile) {
        borderBitmapData_ = tile;
        applyChanges();
    });
    bgEditor_->fadeLevelChanged.connect(*this, &AdvancedBorderEditor::markDirty);
    bgEditor_->paddingChanged.connect(*this, &AdvancedBorderEditor::markDirty);
    bgEditor_->cornerRadiusChanged.connect(*this, &AdvancedBorderEditor::markDirty);
    markDirty();
}

void AdvancedBorderEditor::updateControlsLayout() {
    bgEditor_->setSize(viewWidth(), viewHeight() / 2);
}

void AdvancedBorderEditor::init() {
    AbstractEditor::init();
    bgEditor_->init();
}

void AdvancedBorderEditor::render(Bitmap& target, const Bitmap& source) {
    // Washed on a copy, since borderBitmapData_ serves every render and repeated fading would add
    // up.
    const auto tile = borderBitmapData_->clone();
    const double fade = bgEditor_->fadeLevel();
    // The sign picks the colour and the size the strength: -0.3 washes with black at 0.3.
    ImageProcessing::wash(*tile, fade > 0 ? WHITE : BLACK, std::abs(fade));

    // The preview shows tiles at their own size, and the result enlarges them along with the picture.
    const double previewScale = 1.0 * sourceDataSmall()->width() / source.width();
    ImageBorders::borderUnderlay(target, *tile, bgEditor_->padding(), previewScale,
                                 bgEditor_->cornerRadius());
}

}
