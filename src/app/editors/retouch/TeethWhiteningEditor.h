#pragma once

#include "app/editors/retouch/RetouchEditor.h"

namespace brimlux::inline platform {
class Shape;
}

namespace brimlux::app {

/// Shows a stroke in red while the finger is down, and then whitens the yellows beneath it.
class TeethWhiteningEditor final : public RetouchEditor {
public:
    explicit TeethWhiteningEditor(EditView& editView);

private:
    void createChildren() override;
    void updateControlsLayout() override;
    void init() override;
    void onPress() override;
    void onEnterFrame();
    void onRelease() override;
    /// In pixels of the working copy.
    [[nodiscard]] double brushRadius() const;

    Ref<Slider> sensitivitySlider_;
    Ref<Slider> strengthSlider_;
    /// The paint, whose units are the pixels of the working copy.
    Ref<Shape> scratchSprite_;
    std::vector<QPointF> dabs_;
    Connection painting_;
};

}
