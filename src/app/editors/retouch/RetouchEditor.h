#pragma once

#include "app/editors/AbstractEditor.h"
#include "lib/image/RetouchHistory.h"

namespace brimlux::app {

/// The base of the tools that fix a picture touch by touch. Each fix shows at once on a working copy and can
/// be undone; the result is the full-size picture with the same fixes, and nothing else changed.
class RetouchEditor : public AbstractEditor {
public:
    RetouchEditor(EditView& editView, RetouchHistory::Limit undoLimit);

    [[nodiscard]] Ref<Bitmap> applyToSource() final;

protected:
    void init() override;

    /// A finger has landed on the picture.
    virtual void onPress() = 0;
    /// That finger has lifted, wherever it was by then.
    virtual void onRelease() = 0;

    /// Makes the fix, and offers to undo it.
    void addFix(RetouchHistory::Fix fix);
    /// Stage pixels to a pixel of the working copy, zoom included.
    [[nodiscard]] double shownScale() const;

private:
    void onUndoClicked() final;

    RetouchHistory history_;
    bool isMouseDown_ = false;
};

}
