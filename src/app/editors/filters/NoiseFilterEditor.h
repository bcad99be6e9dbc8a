/*
 * Declares an editor whose only state is a slider, made in createChildren and read by render for
 * its position.
 */
#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

/// Lays film grain over the picture.
class NoiseFilterEditor final : public AbstractEditor {
public:
    using AbstractEditor::AbstractEditor;

private:
    void createChildren() override;
    void updateControlsLayout() override;
    void render(Bitmap& target, const Bitmap& source) override;

    Ref<Slider> strength_;
};

}
