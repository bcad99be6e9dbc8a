#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::inline lib {
class HBox;
class LabelButton;
}

namespace brimlux::app {

/// Turns the picture by quarter turns and mirrors it. Both are exact and quick, so each tap acts on the
/// full-size picture as it is shown, and that is the result.
class RotateEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

    [[nodiscard]] Ref<Bitmap> applyToSource() override { return currentBitmapData(); }

private:
    void createChildren() override;
    void updateControlsLayout() override;
    void init() override;

    void turn(int quarterTurns);
    void flip(Qt::Orientation direction);

    Ref<HBox> hBox_;
    std::vector<Ref<LabelButton>> buttons_;
};

}
