/*
 * Blends the noise texture over the target in overlay mode, at the strength the slider has when
 * render runs, with the process interval set to 100 milliseconds.
 */
#include "app/editors/filters/NoiseFilterEditor.h"

#include "lib/image/TextureFilters.h"

namespace brimlux::app {
namespace {

/// In pixels, on either side.
constexpr double SLIDER_MARGIN = 10;

}

void NoiseFilterEditor::createChildren() {
    setProcessInterval(100ms);
    strength_ = controlsLayer().addSlider("Strength", 0.75);
    markDirty();
}

void NoiseFilterEditor::updateControlsLayout() {
    AbstractEditor::updateControlsLayout();
    // A view 320 wide gives one span, from 10 to 310.
    controlsLayer().setSpans({{SLIDER_MARGIN, viewWidth() - 2 * SLIDER_MARGIN}});
}

void NoiseFilterEditor::render(Bitmap& target, const Bitmap& /*source*/) {
    TextureFilters::apply(TextureFilters::NOISE, target, strength_->position(), BlendMode::Overlay);
}

}
