#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

class FrameBgEditor;

/// Shows the picture through a rounded window in a frame of any colour or pattern.
class AdvancedBorderEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

private:
    void createChildren() override;
    void updateControlsLayout() override;
    void init() override;
    void render(Bitmap& target, const Bitmap& source) override;

    Ref<FrameBgEditor> bgEditor_;
    /// The tile that fills the frame.
    Ref<const Bitmap> borderBitmapData_ = Bitmap::create({2, 2}, Alpha::Opaque, opaque(BLACK));
};

}
