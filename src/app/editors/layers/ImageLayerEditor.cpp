/*
 * Puts an image on the picture as a layer in a TransformBox, with controls for either its colours
 * or its blending. Opacity and blend mode act on the live nodes directly. Saturation and hue are
 * only recorded by their sliders, and applyChanges turns them into pixels, starting from original_
 * each time so that repeated changes do not pile up.
 */
#include "app/editors/layers/ImageLayerEditor.h"

#include "app/components/layers/TransformBox.h"
#include "geom/ColorMatrix.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/Rendering.h"

namespace brimlux::app {
namespace {

// Beside the sliders of the two kinds of controls: a share of the width, and pixels.
constexpr double HUE_MARGIN_SHARE = 0.05;
constexpr double BLEND_MARGIN = 20;

struct NamedBlendMode {
    const char* name;
    BlendMode mode;
};

constexpr std::array BLEND_MODES{
    NamedBlendMode{"normal", BlendMode::Normal},     NamedBlendMode{"multiply", BlendMode::Multiply},
    NamedBlendMode{"overlay", BlendMode::Overlay},   NamedBlendMode{"add", BlendMode::Add},
    NamedBlendMode{"subtract", BlendMode::Subtract}, NamedBlendMode{"screen", BlendMode::Screen}};

// A BitmapNode gives its own bitmap, at that bitmap's resolution. Other nodes are drawn into a new
// one of artSize.
Ref<Bitmap> pixelsOf(const Node& image) {
    if (const auto* picture = dynamic_cast<const BitmapNode*>(&image))
        return picture->bitmapData();
    return rasterize(image, ImageLayerEditor::artSize(image.bounds().size()));
}

}

QSize ImageLayerEditor::artSize(QSizeF bounds) {
    const double longSide = std::max(bounds.width(), bounds.height());
    // Keeps the division below away from zero. The negated test also catches a long side that is
    // not a number.
    if (!(longSide > 0))
        return {1, 1};
    const double factor = ART_SIDE / longSide;
    // Both sides share one factor, which keeps the proportions. The lower limit matters for very
    // thin images: bounds of 300 by 0 still get a height of 1.
    const auto cut = [factor](double side) { return std::max(1, static_cast<int>(side * factor)); };
    return {cut(bounds.width()), cut(bounds.height())};
}

// original_, image_ and layer_ are each built from the one before. Members are initialised in the
// order of their declaration, so the class has to declare them in this order.
ImageLayerEditor::ImageLayerEditor(EditView& editView, const Ref<Node>& image, Controls controlsType)
    : LayerEditor(editView), controlsType_(controlsType), original_(pixelsOf(*image)),
      image_(make<BitmapNode>(original_)), layer_(make<TransformBox>(image_)) {}

void ImageLayerEditor::setLockRatio(bool isLocked) {
    layer_->setLockRatio(isLocked);
}

void ImageLayerEditor::createChildren() {
    EditorControls& controls = controlsLayer();
    if (controlsType_ == Controls::Hue) {
        // The middle positions are neutral: 0.5 gives a saturation of 1 and, below, a hue of 360 *
        // 0.5 - 180 = 0. Position 0 gives 0 and -180.
        controls.addSlider("Saturation", 0.5, [this](double position) { saturation_ = 2 * position; });
        controls.addSlider("Hue", 0.5, [this](double position) { hue_ = 360 * position - 180; });
    }
    controls.addSlider("Opacity", 1, [this](double position) { layer_->setImageAlpha(position); });
    if (controlsType_ == Controls::Blend)
        addBlendChooser();
}

void ImageLayerEditor::addBlendChooser() {
    QStringList names;
    for (const NamedBlendMode& each : BLEND_MODES)
        names.append(each.name);
    // The names were added in table order, so the chosen index also finds the mode.
    controlsLayer().addChooser({.title = "Blend Modes", .prefix = "Blending: ", .options = names},
                               [this](int index) { image_->setBlendMode(BLEND_MODES[index].mode); });
}

void ImageLayerEditor::updateControlsLayout() {
    LayerEditor::updateControlsLayout();
    if (controlsType_ == Controls::Hue) {
        const double margin = viewWidth() * HUE_MARGIN_SHARE;
        // Three sliders share what four margins leave. At a width of 400 the margins are 20, each
        // slider is about 106.7 wide, and the last one ends at 380.
        const double width = (viewWidth() - 4 * margin) / 3;
        controlsLayer().setSpans(
            {{margin, width}, {2 * margin + width, width}, {3 * margin + 2 * width, width}});
    } else {
        const double half = viewWidth() / 2;
        // At a width of 400 the opacity slider runs from 20 to 180 and the chooser from 200 to
        // 400.
        controlsLayer().setSpans({{BLEND_MARGIN, half - 2 * BLEND_MARGIN}, {half, half}});
    }
}

void ImageLayerEditor::applyChanges() {
    Ref<Bitmap> shown = original_;
    // With both values neutral, original_ itself is shown and no bitmap is allocated. The exact
    // comparison works because the sliders' middle positions give exactly 1 and 0.
    if (saturation_ != 1 || hue_ != 0) {
        shown = Bitmap::allocate(original_->size(), original_->alpha());
        applyColorMatrix(*shown, *original_,
                         geom::ColorMatrix().adjustSaturation(saturation_).adjustHue(hue_).filter());
    }
    image_->setBitmapData(shown);
}

// The same point for a picture of any size, one hitSize along both axes.
LayerEditor::Placement ImageLayerEditor::startingPlace(QSizeF /*picture*/) const {
    return {QPointF(DeviceUtils::hitSize(), DeviceUtils::hitSize())};
}

}
