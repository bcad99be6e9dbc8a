#include "app/editors/filters/NoiseFilterEditor.h"

#include "lib/image/TextureFilters.h"

namespace brimlux::app {

void NoiseFilterEditor::createChildren() {
    setProcessInterval(100ms);
    strength_ = controlsLayer().addSlider("Strength", 0.75);
    markDirty();
}

void NoiseFilterEditor::render(Bitmap& target, const Bitmap& /*source*/) {
    TextureFilters::apply(TextureFilters::NOISE, target, strength_->position(), BlendMode::Overlay);
}

}
