/*
 * Sends VIGNETTE and SPY_CAM to TextureFilters, each with its own fixed blend mode, and every
 * other type to ImageFilters along with the source. The slider feeds amount_, which stays at 0.5
 * for EMBOSS and INVERT because they get no slider.
 */
#include "app/editors/filters/BasicFilterEditor.h"

#include "lib/image/ImageFilters.h"
#include "lib/image/TextureFilters.h"

namespace brimlux::app {

void BasicFilterEditor::createChildren() {
    if (filterType_ == ImageFilters::EMBOSS || filterType_ == ImageFilters::INVERT)
        setControlsVisible(false);
    else
        controlsLayer().addSlider("Amount", amount_, [this](double position) { amount_ = position; });
    markDirty();
}

void BasicFilterEditor::render(Bitmap& target, const Bitmap& source) {
    if (filterType_ == TextureFilters::VIGNETTE)
        TextureFilters::apply(filterType_, target, amount_, BlendMode::Multiply);
    else if (filterType_ == TextureFilters::SPY_CAM)
        TextureFilters::apply(filterType_, target, amount_, BlendMode::Overlay);
    else
        ImageFilters::apply(filterType_, target, source, amount_);
}

}
