#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::inline lib {
class ComboBoxButton;
struct ButtonEvent;
}

namespace brimlux::app {

class CropView;
class GuideGrid;

/// Cuts the picture down to a frame, which is free or held to an aspect ratio and shows its thirds.
class CropEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

    /// What was transparent comes out white.
    [[nodiscard]] Ref<Bitmap> applyToSource() override;

private:
    void createChildren() override;
    void updateControlsLayout() override;
    void init() override;

    void showRatios();
    void onRatioChosen(const ButtonEvent& choice);
    void setCurrentRatio(const QString& ratio);
    void drawLines();

    QString currentRatio_;
    Ref<ComboBoxButton> cropModeButton_;
    Ref<CropView> cropView_;
    Ref<GuideGrid> lines_;
};

}
