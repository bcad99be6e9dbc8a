/*
 * Paints each fix on the working copy at once and records it, so that undo and the final result
 * both come from replaying the recorded fixes on an unretouched source.
 */
#include "app/editors/retouch/RetouchEditor.h"

#include "app/components/buttons/UndoButton.h"
#include "platform/display/Stage.h"

namespace brimlux::app {

RetouchEditor::RetouchEditor(EditView& editView, RetouchHistory::Limit undoLimit)
    : AbstractEditor(editView), history_(undoLimit) {
    setEditingDownscale(1);
}

void RetouchEditor::init() {
    AbstractEditor::init();
    whileEditing(currentBitmap().on(PointerEvent::PRESS, *this, [this] {
        isMouseDown_ = true;
        onPress();
    }));
    whileEditing(Stage::current().on(PointerEvent::RELEASE, *this, [this] {
        // Reading the flag also clears it, so a release on the stage counts once, and only after a
        // press that began on the picture.
        if (std::exchange(isMouseDown_, false))
            onRelease();
    }));
}

void RetouchEditor::addFix(RetouchHistory::Fix fix) {
    // Fixes are recorded in pixels of the working copy, hence a scale of one here.
    fix(*currentBitmapData(), {1, 1});
    history_.add(std::move(fix));
    showUndo();
}

double RetouchEditor::shownScale() const {
    return currentBitmap().stageTransform().m11();
}

void RetouchEditor::onUndoClicked() {
    history_.undo();
    setCurrentBitmapData(history_.replayedOn(*sourceDataSmall(), sourceDataSmall()->size()), false);
    if (!history_.canUndo())
        undoButton().hide();
}

Ref<Bitmap> RetouchEditor::applyToSource() {
    return history_.replayedOn(*sourceData(), sourceDataSmall()->size());
}

}
