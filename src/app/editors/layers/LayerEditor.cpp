#include "app/editors/layers/LayerEditor.h"

#include "app/components/layers/TransformBox.h"
#include "app/components/layers/TransformHandles.h"
#include "app/views/ImageView.h"
#include "app/views/LayerView.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/Rendering.h"

namespace brimlux::app {
namespace {

// A new layer covers at most this share of either side of the picture, but may always have a few finger
// units.
constexpr double LARGEST_SHARE = 0.85;
constexpr double ALWAYS_ALLOWED = 3;

/// Shrinks a box that is too large for the picture, and centres one that would overhang it with its handles.
void bringWithinReach(TransformBox& box, QSizeF picture) {
    const double allowed = ALWAYS_ALLOWED * DeviceUtils::hitSize();
    const QSizeF room = (picture * LARGEST_SHARE).expandedTo({allowed, allowed});
    QSizeF size = box.viewRect().size();
    if (size.boundedTo(room) != size)
        size = size.scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1});

    const QSizeF spare = picture - size - QSizeF(0, box.uiContainer().reachBelow());
    const auto within = [](double wanted, double last) {
        return wanted >= 0 && wanted <= last ? wanted : last / 2;
    };
    box.setGeometry(within(box.x(), spare.width()), within(box.y(), spare.height()), size.width(),
                    size.height());
}

}

void LayerEditor::transitionIn() {
    AbstractEditor::transitionIn();
    imageView().setPanEnabled(false);

    LayerView& layers = imageView().layerView();
    const QSizeF picture = currentBitmap().boundsIn(layers).size();
    const Ref<TransformBox> box = refTo(layer());
    const auto [position, size] = startingPlace(picture);
    layers.addBox(box, size, position);
    bringWithinReach(*box, picture);
    addOverlay(box, layers);
}

Ref<Bitmap> LayerEditor::applyToSource() {
    layer().hideControls();
    Ref<Bitmap> result = sourceData()->clone();
    if (layer().parent())
        drawNode(*result, layer(), transformOnto(*result, layer()));
    return result;
}

}
