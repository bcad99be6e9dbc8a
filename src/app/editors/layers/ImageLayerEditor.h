#pragma once

#include "app/editors/layers/LayerEditor.h"

namespace brimlux::app {

/// Lays a sticker or a second picture over the picture. The layer is shown and flattened from its own pixels,
/// never from a copy of the size that it has on screen.
class ImageLayerEditor final : public LayerEditor {
public:
    enum class Controls {
        /// Saturation, hue and opacity.
        Hue,
        /// Opacity and blend mode.
        Blend
    };

    /// The long side, in pixels, at which vector art becomes a layer.
    static constexpr int ART_SIDE = 2024;
    /// The size of the picture that art of these bounds becomes: its long side `ART_SIDE`, each side cut to
    /// whole pixels, so that the long side may come out a pixel short.
    [[nodiscard]] static QSize artSize(QSizeF bounds);

    ImageLayerEditor(EditView& editView, const Ref<Node>& image, Controls controlsType = Controls::Hue);

    /// Makes resizing keep the picture's proportions.
    void setLockRatio(bool isLocked);

private:
    void createChildren() override;
    void addBlendChooser();
    void updateControlsLayout() override;
    void applyChanges() override;
    [[nodiscard]] TransformBox& layer() const override { return *layer_; }
    [[nodiscard]] Placement startingPlace(QSizeF picture) const override;

    Controls controlsType_;
    Ref<Bitmap> original_;
    Ref<BitmapNode> image_;
    Ref<TransformBox> layer_;
    double saturation_ = 1;
    /// In degrees.
    double hue_ = 0;
};

}
