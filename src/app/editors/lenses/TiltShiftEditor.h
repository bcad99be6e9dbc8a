#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

class TiltLinesView;

/// Keeps the band between two movable lines sharp and blurs the picture on both sides of it.
class TiltShiftEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

private:
    void createChildren() override;
    void updateControlsLayout() override;
    void init() override;
    void render(Bitmap& target, const Bitmap& source) override;

    Ref<Slider> blurStrength_;
    Ref<Slider> colorShift_;
    Ref<CheckBoxButton> vertical_;
    Ref<TiltLinesView> linesView_;
    /// The preview out of focus. Null when it is out of date.
    Ref<Bitmap> blurData_;
};

}
