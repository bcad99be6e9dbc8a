#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

/// Bulges the picture under a lens that the user drags over it.
class FishEyeEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

private:
    void createChildren() override;
    void init() override;
    void render(Bitmap& target, const Bitmap& source) override;

    void onMove(const PointerEvent& move);

    Ref<Slider> size_;
    /// In pixels of the preview.
    QPointF centre_;
    bool isPointerDown_ = false;
};

}
