/*
 * Draws a `CropFrame` and turns pointer drags into changes of it. The frame holds the geometry;
 * the tint bands, outline, markers and clear handles here are placed from it and keep no geometry
 * that is read back. A press on a handle grabs the frame and starts two listeners, one that
 * follows the pointer at every frame and one that waits for the release. After any change to the
 * frame the borders have to be positioned again, and the hit areas once it has settled.
 */
#include "app/components/crop/CropView.h"

#include "app/components/DiamondMarker.h"
#include "app/components/crop/GuideGrid.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/utils/TextFields.h"
#include "platform/core/Timer.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Compositing.h"

namespace brimlux::app {
namespace {

constexpr double TINT_ALPHA = 0.35;
constexpr double HANDLE_SIDE = 32;
constexpr double READ_OUT_FONT_SIZE = 24;
constexpr double READ_OUT_TOP = 20;
constexpr double READ_OUT_LEAST_WIDTH = 200;

constexpr std::array SIDES{Qt::LeftEdge, Qt::RightEdge, Qt::TopEdge, Qt::BottomEdge};

struct NamedGrip {
    const char* name;
    CropFrame::Grip grip;
};

/// Back to front.
constexpr std::array GRIPS{
    NamedGrip{"centerSprite", CropFrame::BODY},
    NamedGrip{"leftHit", Qt::LeftEdge},
    NamedGrip{"rightHit", Qt::RightEdge},
    NamedGrip{"topHit", Qt::TopEdge},
    NamedGrip{"bottomHit", Qt::BottomEdge},
    NamedGrip{"cropTL", Qt::TopEdge | Qt::LeftEdge},
    NamedGrip{"cropTR", Qt::TopEdge | Qt::RightEdge},
    NamedGrip{"cropBL", Qt::BottomEdge | Qt::LeftEdge},
    NamedGrip{"cropBR", Qt::BottomEdge | Qt::RightEdge},
};

double plainHandleSize() {
    return std::trunc(HANDLE_SIDE * DeviceUtils::screenScale());
}

/// The corner, or the middle of the side, that the edges name.
QPointF pointOn(const QRectF& rect, Qt::Edges edges) {
    // Gives 0 for the first edge, 1 for the last and 0.5 for neither, so the top edge alone of a
    // 200 x 100 rectangle yields the point (100, 0) from its corner.
    const auto along = [edges](Qt::Edge first, Qt::Edge last) {
        return edges.testFlag(first) ? 0 : edges.testFlag(last) ? 1 : 0.5;
    };
    return rect.topLeft() + QPointF(rect.width() * along(Qt::LeftEdge, Qt::RightEdge),
                                    rect.height() * along(Qt::TopEdge, Qt::BottomEdge));
}

void stretchOver(Node& swatch, const QRectF& area) {
    // An area with a zero or negative side counts as empty, so the swatch is hidden and keeps its
    // old geometry.
    swatch.setVisible(!area.isEmpty());
    if (swatch.isVisible())
        swatch.setGeometry(area.x(), area.y(), area.width(), area.height());
}

}

CropView::CropView(const Node& target)
    : frame_(QSizeF(target.width(), target.height())), handleSize_(plainHandleSize()) {
    setPosition(target.position());
}

void CropView::build() {
    SizableView::build();
    for (Ref<Node>& band : bands_) {
        band = add<BitmapNode>(SharedBitmaps::accentColor());
        band->setAlpha(TINT_ALPHA);
    }
    outline_ = add<GuideGrid>(SharedBitmaps::accentColor());
    for (Ref<Node>& marker : markers_)
        marker = add<DiamondMarker>();
    // Nodes added later lie on top, so the corners win over the edges, and the edges over the
    // body, where they overlap.
    for (const NamedGrip& each : GRIPS) {
        const auto node = add<BitmapNode>(SharedBitmaps::clear());
        node->setName(each.name);
        node->on(PointerEvent::PRESS, *this,
                 [this, grip = each.grip](PointerEvent& press) { onDragStarted(grip, press); });
        handles_.push_back({each.grip, node});
    }

    const double pictureWidth = frame_.pictureSize().width();
    sizeText_ = TextFields::getBold(READ_OUT_FONT_SIZE, WHITE, TextAlign::Center);
    // The text may be wider than the picture and is then centred over it: a picture 120 wide gets
    // a text 200 wide that starts at -40.
    sizeText_->setWidth(std::max(pictureWidth, READ_OUT_LEAST_WIDTH));
    sizeText_->setPosition((pictureWidth - sizeText_->width()) / 2, READ_OUT_TOP);
    sizeText_->setVisible(false);
    addChild(sizeText_);

    positionBorders();
    positionHitAreas();
}

void CropView::updateLayout() {
    // Starts from the plain size each time, so repeated layouts do not add up. At a screen scale
    // of 2 the plain size is 64 and this gives 128.
    handleSize_ = plainHandleSize() * DeviceUtils::screenScale();
    positionHitAreas();
}

Ref<Bitmap> CropView::cutOut(const Bitmap& picture) const {
    const QRect cut = frame_.rectIn(picture.size());
    Ref<Bitmap> result = Bitmap::allocate(cut.size(), Alpha::Transparent);
    // Shifts the picture so that the cut's corner lands on the result's origin: a cut at (30, 20)
    // moves it by (-30, -20).
    copyPixels(*result, picture, -cut.topLeft());
    return result;
}

void CropView::setCropMode(const QString& mode) {
    frame_.setCropMode(mode);
    positionBorders();
    positionHitAreas();
    changed.emit();
}

void CropView::positionBorders() {
    // As a `QRectF`, its right and bottom are start plus length. Those of the `QRect` would be one
    // unit less and let the bands overlap the frame.
    const QRectF rect = frame_.rect();
    const QSizeF picture = frame_.pictureSize();
    stretchOver(*bands_[0], {0, 0, picture.width(), rect.top()});
    stretchOver(*bands_[1], {0, rect.bottom(), picture.width(), picture.height() - rect.bottom()});
    // The side bands span the frame's height alone, because the two above run the full width and
    // an overlap would be tinted twice.
    stretchOver(*bands_[2], {0, rect.top(), rect.left(), rect.height()});
    stretchOver(*bands_[3], {rect.right(), rect.top(), picture.width() - rect.right(), rect.height()});
    // Inside the frame, so that an edge at the rim of the screen still shows.
    outline_->draw(rect, std::array{0.0, rect.width() - 1}, std::array{0.0, rect.height() - 1});
    for (std::size_t side = 0; side < SIDES.size(); ++side)
        markers_[side]->setPosition(pointOn(rect, SIDES[side]));
}

void CropView::positionHitAreas() {
    for (const auto& [grip, node] : handles_)
        stretchOver(*node, hitArea(grip));
}

// A square about a corner, or a strip along a side from one corner's square to the next.
QRectF CropView::hitArea(CropFrame::Grip grip) const {
    const QRectF rect = frame_.rect();
    if (grip == CropFrame::BODY)
        return rect;
    // With handles of 32, the left strip of a 200 x 100 frame is 32 wide and 68 high, running from
    // 16 to 84, where the corner squares begin. On a side shorter than a handle the strip turns
    // negative and `stretchOver` hides it.
    const auto extent = [&](Qt::Edges edges, double side) {
        return grip.testAnyFlags(edges) ? handleSize_ : side - handleSize_;
    };
    QRectF area(0, 0, extent(Qt::LeftEdge | Qt::RightEdge, rect.width()),
                extent(Qt::TopEdge | Qt::BottomEdge, rect.height()));
    area.moveCenter(pointOn(rect, grip));
    return area;
}

// A side that is held alone shows only its own marker.
void CropView::showMarkers(CropFrame::Grip grip) {
    const bool isOneSide = std::ranges::any_of(SIDES, [grip](Qt::Edge side) { return grip == side; });
    for (std::size_t side = 0; side < SIDES.size(); ++side)
        markers_[side]->setVisible(!isOneSide || grip == SIDES[side]);
}

void CropView::onDragStarted(CropFrame::Grip grip, PointerEvent& press) {
    press.stop();
    // The grab stores the frame as it is now, and the press position belongs to that same moment;
    // `updateCrop()` measures from both.
    frame_.grab(grip, qRound(handleSize_));
    pressPosition_ = pointerPosition();

    const QSize size = frame_.rect().size();
    sizeText_->setText(QString("%1w by %2h").arg(size.width()).arg(size.height()));
    sizeText_->setVisible(grip != CropFrame::BODY);
    showMarkers(grip);

    frameListener_ = everyFrame(*this, &CropView::updateCrop);
    // Listens on the stage, not the handle, so that the drag also ends when the pointer is let go
    // elsewhere.
    releaseListener_ = Stage::current().on(PointerEvent::RELEASE, *this, &CropView::onCornerUp);
}

void CropView::updateCrop() {
    const QRect before = frame_.rect();
    // The offset runs from the press, not from the last frame, so rounding does not build up, and
    // a frame stopped at the rim moves again once the pointer is back within reach.
    frame_.dragBy(pointerPosition() - pressPosition_);
    const QRect rect = frame_.rect();
    sizeText_->setText(QString("%1px by %2px").arg(rect.width()).arg(rect.height()));
    // A pointer at rest, or one pulling against the rim, redraws nothing and sends nothing.
    if (rect != before) {
        positionBorders();
        changed.emit();
    }
}

void CropView::onCornerUp() {
    frameListener_.disconnect();
    releaseListener_.disconnect();
    // The last move may have come after the last frame.
    updateCrop();
    // The handles stay where they were during the drag and catch up with the frame here.
    positionHitAreas();
    showMarkers(CropFrame::BODY);
    sizeText_->setVisible(false);
}

}
