#pragma once

#include "app/editors/AbstractEditor.h"
#include "lib/drawing/SketchPad.h"

namespace brimlux::app {

/// Free drawing over the picture, with a choice of brush, colour and width, and undo stroke by stroke. The
/// lines stay vectors until the edit is applied, so they are sharp at full size.
class DrawingEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

private:
    void createChildren() override;
    void updateControlsLayout() override;
    void init() override;
    void onUndoClicked() override;
    [[nodiscard]] Ref<Bitmap> applyToSource() override;

    void setBrushSize(double position);
    void onStrokeStarted();
    void onStrokeComplete();

    Ref<OptionChooser> brushButton_;
    Ref<SketchPad> sketchPad_;
    /// The drawing as it was before each stroke.
    std::vector<Graphics> snapshots_;
};

}
