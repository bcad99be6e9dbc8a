#pragma once

#include "app/editors/retouch/MarkerEditor.h"

namespace brimlux::app {

class Loupe;

/// Covers the spot under the marker with a soft patch of the colour around it. One finger aims, with the help
/// of a loupe, so it takes three to pan.
class BlemishEditor final : public MarkerEditor {
public:
    explicit BlemishEditor(EditView& editView);

private:
    void createChildren() override;
    void init() override;
    void RestoreState(const SettingsData& settings) override;
    void SaveState(SettingsData& settings) override;

    [[nodiscard]] double markerSide() const override;
    void onAimed(QPointF point) override;
    bool fixAt(QPointF centre) override;
    /// In pixels of the working copy.
    [[nodiscard]] double patchRadius() const;

    Ref<Slider> sizeSlider_;
    Ref<Slider> strengthSlider_;
    Ref<Loupe> loupe_;
};

}
