#include "platform/display/BitmapNode.h"

#include "platform/graphics/Resample.h"

#include <QPainter>

#include <cmath>

namespace brimlux::inline platform {
namespace {

// Up to this side a picture is reduced to just the size shown, which keeps icons crisp.
constexpr double ICON_SIDE = 256;

// Bilinear sampling skips pixels below half size. Halving in steps lets one copy serve a whole zoom range.
int reducedSide(int side, double shown) {
    if (shown <= ICON_SIDE && shown * 1.25 < side)
        return std::max(1, qRound(shown));
    while (side > 2 * shown && side > 1)
        side = (side + 1) / 2;
    return side;
}

bool isUpright(const QTransform& transform) {
    return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

// Edges on whole pixels keep hairlines sharp and neighbours without a seam.
QRectF snapped(QRectF area) {
    const double left = std::round(area.left());
    const double top = std::round(area.top());
    return {left, top, std::max(1.0, std::round(area.right()) - left),
            std::max(1.0, std::round(area.bottom()) - top)};
}

}

BitmapNode::BitmapNode(Ref<Bitmap> bitmap) {
    setBitmapData(std::move(bitmap));
}

void BitmapNode::setBitmapData(Ref<Bitmap> bitmap) {
    if (bitmap == bitmap_)
        return;
    invalidate();
    bitmap_ = std::move(bitmap);
    reduced_.reset();
    watch_ = bitmap_ ? bitmap_->changed.connect(*this, &BitmapNode::onPixelsChanged) : Connection();
}

Node::Extents BitmapNode::measure() const {
    const QRectF area = bitmap_ ? QRectF(bitmap_->rect()) : QRectF();
    return {area, area};
}

void BitmapNode::paint(QPainter& painter) const {
    const QTransform transform = painter.transform();
    QRectF area = bitmap_->rect();
    QSizeF shownSize(area.width() * std::hypot(transform.m11(), transform.m12()),
                     area.height() * std::hypot(transform.m21(), transform.m22()));
    if (isUpright(transform)) {
        area = snapped(transform.mapRect(area));
        shownSize = area.size();
        painter.resetTransform();
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    if (bitmap_->size() != QSize(1, 1))
        painter.drawImage(area, pixelsFor(shownSize).image());
    else if (const Argb color = bitmap_->pixel(0, 0); alphaOf(color) > 0)
        painter.fillRect(area, QColor::fromRgba(color));
}

QRect BitmapNode::solidPixels(const QTransform& transform) const {
    // Keeps the edges of a picture that is zoomed very far within the range of an integer.
    constexpr QRectF ANY_TARGET(0, 0, 1e6, 1e6);
    if (!bitmap_ || !bitmap_->isOpaque() || !isUpright(transform))
        return {};
    return (snapped(transform.mapRect(QRectF(bitmap_->rect()))) & ANY_TARGET).toRect();
}

void BitmapNode::onPixelsChanged(QRect area) {
    // A change of everything may be a change of size, and one to a reduced copy spreads.
    if (std::exchange(reduced_, nullptr) || area.contains(bitmap_->rect()))
        invalidate();
    else
        invalidate(QRectF(area).adjusted(-1, -1, 1, 1));
}

const Bitmap& BitmapNode::pixelsFor(QSizeF shownSize) const {
    const QSize size(reducedSide(bitmap_->width(), shownSize.width()),
                     reducedSide(bitmap_->height(), shownSize.height()));
    if (size == bitmap_->size())
        return *bitmap_;
    if (!reduced_ || reduced_->size() != size)
        reduced_ = resized(*bitmap_, size);
    return *reduced_;
}

}
