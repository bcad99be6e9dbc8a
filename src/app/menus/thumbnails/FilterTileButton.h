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

private:
    void createChildren() override;
    [[nodiscard]] Ref<TextField> createLabelText() const override;
    void layOutContent() override;

    Ref<Bitmap> thumbData_;
    Ref<TileFace> face_;
    Ref<Node> accentDot_;
    Ref<Image> image_;
};

}
