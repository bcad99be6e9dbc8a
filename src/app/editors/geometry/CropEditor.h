#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

class CropView;
class GuideGrid;
class OptionChooser;

/// Cuts the picture down to a frame, which is free or held to an aspect ratio and shows its thirds.
class CropEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

    [[nodiscard]] Ref<Bitmap> applyToSource() override;

private:
    void createChildren() override;
    void updateControlsLayout() override;
    void init() override;

    void drawLines();

    Ref<OptionChooser> cropModeButton_;
    Ref<CropView> cropView_;
    Ref<GuideGrid> lines_;
};

}
