#pragma once

#include "app/components/crop/CropFrame.h"
#include "lib/view/SizableView.h"

#include <array>

namespace brimlux::inline platform {
class Bitmap;
class TextField;
}

namespace brimlux::app {

class GuideGrid;

/// A crop frame over a shown picture, with the rest of the picture tinted. It is moved by its body and
/// resized by its corners and edges. It serves one placement of the picture: make a new one when that
/// changes.
class CropView final : public SizableView {
public:
    /// Takes the place and the size that `target` has in its parent.
    explicit CropView(const Node& target);

    [[nodiscard]] const CropFrame& frame() const { return frame_; }
    /// The framed part of `picture`, which is what the target shows, at any resolution.
    [[nodiscard]] Ref<Bitmap> cutOut(const Bitmap& picture) const;
    /// Takes one of the `CropModes`.
    void setCropMode(const QString& mode);

    /// Sent when the frame has moved or changed its size.
    Signal<> changed;

protected:
    void build() override;
    /// A view that is given a size scales its handles by the screen's scale once more.
    void updateLayout() override;

private:
    /// An invisible piece that takes presses.
    struct Handle {
        CropFrame::Grip grip;
        Ref<Node> node;
    };

    void positionBorders();
    void positionHitAreas();
    [[nodiscard]] QRectF hitArea(CropFrame::Grip grip) const;
    void showMarkers(CropFrame::Grip grip);

    void onDragStarted(CropFrame::Grip grip, PointerEvent& press);
    void updateCrop();
    void onCornerUp();

    CropFrame frame_;
    double handleSize_;
    QPointF pressPosition_;

    std::array<Ref<Node>, 4> bands_;
    Ref<GuideGrid> outline_;
    /// Left, right, top and bottom.
    std::array<Ref<Node>, 4> markers_;
    std::vector<Handle> handles_;
    Ref<TextField> sizeText_;
    ScopedConnection frameListener_;
    ScopedConnection releaseListener_;
};

}
