#pragma once

#include "app/editors/AbstractEditor.h"
#include "platform/input/DragScrollListener.h"

namespace brimlux::app {

/// Turns the picture a little under a fixed grid as it is dragged sideways, enlarging it to fill its frame.
class StraightenEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

    [[nodiscard]] Ref<Bitmap> applyToSource() override;

private:
    void init() override;
    void onDrag(const DragStep& step);

    /// Has its origin at the picture's centre. Its rotation is the angle.
    Ref<Container> imageContainer_;
    Ref<DragScrollListener> rotateListener_;
};

}
