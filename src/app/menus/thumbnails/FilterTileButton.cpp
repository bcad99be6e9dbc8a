/*
 * Draws one thumbnail tile and decides where it takes touches. `TileAreas` is the single source of
 * its geometry: the layout, the hit test and the thumbnail size asked for before a tile exists are
 * all computed from it, so a change there reaches them together.
 */
#include "app/menus/thumbnails/FilterTileButton.h"

#include "app/components/TileFace.h"
#include "lib/components/Image.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/utils/TextFields.h"
#include "lib/view/Placement.h"

namespace brimlux::app {
namespace {

/// As a share of the face's height.
constexpr double HEADER_HEIGHT = 0.18;
constexpr double FONT_SCALE = 0.75;
/// As a share of the header's height. At this the longest name still fits, so all are of one size.
constexpr double MAX_FONT_SIZE = 0.58;

/// Where the parts of a tile lie.
struct TileAreas {
    // A tile of 100 with a padding of 5 has a face of 90 by 90 at (5, 5) and a header 16 high. Its
    // thumbnail is 88 by 74 at (6, 21), one pixel in from the face's sides.
    explicit TileAreas(const QRectF& tile) {
        const int inset = DeviceUtils::padding();
        face = tile.adjusted(inset, inset, -inset, -inset);
        header = {face.x(), face.y(), face.width(), std::trunc(HEADER_HEIGHT * face.height())};
        thumbnail = face.adjusted(1, header.height(), -1, 0);
    }

    QRectF face;
    QRectF header;
    QRectF thumbnail;
};

/// Four small squares in the accent colour.
Ref<Node> createAccent() {
    const int side = DeviceUtils::paddingSmall() / 2;
    // Half a side separates the squares: a side of 4 gives a pitch of 6 and a gap of 2.
    const int pitch = side + side / 2;
    const auto accent = make<Container>();
    for (const int x : {0, pitch}) {
        for (const int y : {0, pitch})
            accent->add<BitmapNode>(SharedBitmaps::accentColor())->setGeometry(x, y, side, side);
    }
    return accent;
}

}

QSize FilterTileButton::thumbSizeFor(double side) {
    // The result is at least 1 by 1, so a bitmap can be created even for a tile too small to have
    // a thumbnail area.
    return TileAreas({0, 0, side, side}).thumbnail.size().toSize().expandedTo({1, 1});
}

void FilterTileButton::createChildren() {
    LabelButton::createChildren();
    setCached(true);
    bg().setVisible(false);
    face_ = container().add<TileFace>();
    image_ = add<Image>();
    image_->setBitmapData(thumbData_);
    accentDot_ = createAccent();
    addChild(accentDot_);
}

Ref<TextField> FilterTileButton::createLabelText() const {
    return TextFields::getBold();
}

Node* FilterTileButton::hitContent(QPointF point) {
    // Returning null leaves the strip below the face without a target in this tile.
    if (endsAtFace_ && point.y() >= TileAreas(viewRect()).face.bottom())
        return nullptr;
    return LabelButton::hitContent(point);
}

void FilterTileButton::layOutContent() {
    const auto [face, header, thumbnail] = TileAreas(viewRect());
    face_->setGeometry(face.x(), face.y(), face.width(), face.height());
    image_->setPosition(thumbnail.topLeft());
    image_->setSize(thumbnail.width(), thumbnail.height());

    const int inset = DeviceUtils::paddingSmall();
    QRectF labelArea = header.adjusted(inset, 0, -inset, 0);
    // Moving the left edge until just the accent's width remains makes `alignLeftIn` place it at
    // the right end of the header.
    alignLeftIn(*accentDot_, labelArea.adjusted(labelArea.width() - accentDot_->width(), 0, 0, 0));
    // The label ends half an inset before the accent, so the accent has to be placed first.
    labelArea.setRight(accentDot_->x() - inset / 2.0);
    // The font size is set before the text is measured, as the height below depends on it. A
    // header 16 high gives 9.28, unless the scaled device font is smaller.
    setFontSize(std::clamp(MAX_FONT_SIZE * header.height(), 1.0, FONT_SCALE * DeviceUtils::fontSize()));
    labelText().setWidth(labelArea.width());
    labelText().setHeight(labelText().textHeight());
    alignLeftIn(labelText(), labelArea);
}

}
