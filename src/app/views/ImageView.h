#pragma once

#include "lib/view/SizableView.h"
#include "platform/core/Tween.h"
#include "platform/display/BitmapNode.h"
#include "platform/input/Gestures.h"

namespace brimlux::app {

class LayerView;

/// Shows the picture of the edit screen, fitted into a given space. Two fingers zoom it, one pans it, and a
/// tap bubbles an `ImageViewEvent`.
class ImageView final : public SizableView {
public:
    /// Holds the picture and whatever lies on it, and is zoomed and panned as a whole.
    [[nodiscard]] Container& container() const { return *container_; }
    /// The node that shows the picture. Its own units are the picture's pixels.
    [[nodiscard]] BitmapNode& bitmap() const { return *bitmap_; }
    [[nodiscard]] LayerView& layerView() const { return *layerView_; }

    /// Null while nothing is shown.
    [[nodiscard]] const Ref<Bitmap>& currentBitmap() const { return bitmap_->bitmapData(); }
    /// Fits and centres the picture, unless `size` is false: then it takes the scale and place of the last.
    void setCurrentBitmap(Ref<Bitmap> picture, bool size = true);

    /// Gives the view a new size and zooms the container to it, so that layers keep their place on the
    /// picture. A side of 0 or less changes nothing.
    void scaleView(int width, int height, bool skipTween = false);
    /// Puts the container back at scale 1, centred.
    void resetZoom();

    [[nodiscard]] ZoomGesture& zoomGesture() const { return *zoomGesture_; }
    [[nodiscard]] PanGesture& panGesture() const { return *panGesture_; }
    [[nodiscard]] TapGesture& tapGesture() const { return *tapGesture_; }

    /// While false the gesture is still recognised, but moves nothing.
    [[nodiscard]] bool isZoomEnabled() const { return isZoomEnabled_; }
    void setZoomEnabled(bool isEnabled) { isZoomEnabled_ = isEnabled; }
    [[nodiscard]] bool isPanEnabled() const { return isPanEnabled_; }
    void setPanEnabled(bool isEnabled) { isPanEnabled_ = isEnabled; }

    /// Switches the tap on or off a second from now, so that the tap that closes a tip opens no preview.
    void setFullScreenEnabled(bool isEnabled);

    /// Sent after every step that moved the picture.
    Signal<> imageZoomed;
    Signal<> imagePanned;

    void updateLayout() override;

private:
    void build() override;
    void sizeBitmap();
    [[nodiscard]] QPointF centredAt(double scale) const;
    void onZoom(const GestureEvent& step);
    void onPan(const GestureEvent& step);

    Ref<Container> container_;
    Ref<BitmapNode> bitmap_;
    Ref<LayerView> layerView_;
    Ref<ZoomGesture> zoomGesture_;
    Ref<PanGesture> panGesture_;
    Ref<TapGesture> tapGesture_;
    ScopedTween fit_;
    bool isZoomEnabled_ = true;
    bool isPanEnabled_ = true;
};

}
