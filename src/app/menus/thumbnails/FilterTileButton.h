#pragma once

#include "lib/components/buttons/LabelButton.h"

namespace brimlux::inline lib {
class Image;
}

namespace brimlux::app {

class TileFace;

/// The tile of a look or a frame: its name in capitals over a thumbnail, on an outlined face. The press
/// highlight shows in the margin around the face.
class FilterTileButton final : public LabelButton {
public:
    FilterTileButton(const QString& label, Ref<Bitmap> thumbData)
        : LabelButton(label.toUpper()), thumbData_(std::move(thumbData)) {}

    /// The size at which a square tile shows its thumbnail.
    [[nodiscard]] static QSize thumbSizeFor(double side);

    /// A tile of a grid's last row takes no touch in the margin below its face, as a touch below the last
    /// row only scrolls. Elsewhere the margins around the face are half the gap to the next tile.
    void setEndsAtFace(bool ends) { endsAtFace_ = ends; }

protected:
    [[nodiscard]] Node* hitContent(QPointF point) override;

private:
    void createChildren() override;
    [[nodiscard]] Ref<TextField> createLabelText() const override;
    void layOutContent() override;

    Ref<Bitmap> thumbData_;
    Ref<TileFace> face_;
    Ref<Node> accentDot_;
    Ref<Image> image_;
    bool endsAtFace_ = false;
};

}
