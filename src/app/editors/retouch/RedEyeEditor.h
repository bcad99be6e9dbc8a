#pragma once

#include "app/editors/retouch/MarkerEditor.h"

namespace brimlux::app {

/// Takes the excess red out of whatever lies under the marker.
class RedEyeEditor final : public MarkerEditor {
public:
    explicit RedEyeEditor(EditView& editView);

private:
    void createChildren() override;
    [[nodiscard]] double markerSide() const override;
    bool fixAt(QPointF centre) override;

    Ref<Slider> sizeSlider_;
    Ref<Slider> sensitivitySlider_;
};

}
