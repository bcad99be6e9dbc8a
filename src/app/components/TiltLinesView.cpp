/*
 * Holds the place of each line as the start of its grip strip, measured across the lines. Layout
 * and dragging change those two starts, and placeParts() then derives the geometry of every node
 * from them. Both the drag and the mode change place the parts before they send the signal, so a
 * listener reads the new ratios.
 */
#include "app/components/TiltLinesView.h"

#include "app/components/DiamondMarker.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::app {
namespace {

/// How far in from each edge the strips start, as a share of the view.
constexpr double DEFAULT_POSITION = 0.2;
/// Keeps the strips from starting on top of each other on a picture that is only a few fingers across.
constexpr double MAX_STRIP_SHARE = 0.5 - DEFAULT_POSITION;

}

void TiltLinesView::build() {
    // Lies beneath the guides, and each strip is added above its own line and diamond, so that a
    // press near a line reaches the grip.
    middleHit_ = add<BitmapNode>(SharedBitmaps::clear());
    for (Guide& guide : guides_) {
        guide.diamond = add<DiamondMarker>();
        guide.line = add<BitmapNode>(SharedBitmaps::accentColor());
        guide.strip = add<BitmapNode>(SharedBitmaps::clear());
    }
    dragListener_ = make<DragScrollListener>(*this);
    dragListener_->scrollMove.connect(*this, &TiltLinesView::onDrag);
}

void TiltLinesView::setVerticalMode(bool isVertical) {
    isVertical_ = isVertical;
    updateLayout();
    changed.emit();
}

// With a span of 1000 and strips of 44, the starts are 200 and 756. The lines then run at 222 and
// 778, equally far from their edges.
void TiltLinesView::updateLayout() {
    auto& [first, second] = guides_;
    first.stripStart = span() * DEFAULT_POSITION;
    second.stripStart = span() - first.stripStart - stripThickness();
    placeParts();
}

void TiltLinesView::onDrag(const DragStep& step) {
    const Ref<Node> pressed = dragListener_->pressTarget();
    // The difference of two converted points drops the view's offset and keeps its scale. The
    // order turns the sign: in an unscaled view a delta of 5 moves a line by -5.
    const QPointF move = fromStage({}) - fromStage({step.deltaX, step.deltaY});
    for (Guide& guide : guides_) {
        if (pressed == guide.strip || pressed == middleHit_)
            guide.stripStart += isVertical_ ? move.x() : move.y();
    }

    // A dragged line stops at the other one, and a band dragged against an edge narrows.
    auto& [first, second] = guides_;
    // The order of the limits matters. The second line is held at the far edge, then the first
    // between 0 and the second, unless the second is the one dragged; last, the second is kept
    // clear of the first. With a span of 1000, strips of 44 and starts of 200 and 756, a band
    // dragged by 300 ends at 500 and 956, so it narrows from 512 to 412.
    const double thickness = stripThickness();
    second.stripStart = std::min(second.stripStart, span() - thickness);
    if (pressed != second.strip)
        first.stripStart = std::max(std::min(first.stripStart, second.stripStart - thickness), 0.0);
    second.stripStart = std::max(second.stripStart, first.stripStart + thickness);

    placeParts();
    changed.emit();
}

void TiltLinesView::placeParts() {
    const double thickness = stripThickness();
    for (const Guide& guide : guides_) {
        const double middle = guide.stripStart + thickness / 2;
        placeAcross(*guide.strip, guide.stripStart, thickness);
        placeAcross(*guide.line, middle, 1);
        guide.diamond->setPosition(isVertical_ ? QPointF(middle, viewHeight() / 2)
                                               : QPointF(viewWidth() / 2, middle));
    }
    // The band's grip fills the gap between the strips and has no thickness when they touch.
    const double bandStart = guides_.front().stripStart + thickness;
    placeAcross(*middleHit_, bandStart, std::max(guides_.back().stripStart - bandStart, 0.0));
}

void TiltLinesView::placeAcross(Node& node, double start, double thickness) const {
    if (isVertical_)
        node.setGeometry(start, 0, thickness, viewHeight());
    else
        node.setGeometry(0, start, viewWidth(), thickness);
}

double TiltLinesView::stripThickness() const {
    // On a span of 100 a finger of 44 is cut to 30: the strips cover 20 to 50 and 50 to 80, and
    // just meet.
    return std::min<double>(DeviceUtils::hitSize(), span() * MAX_STRIP_SHARE);
}

double TiltLinesView::ratioOf(const Guide& guide) const {
    // Measured at the line, not at the strip's start: (200 + 22) / 1000 = 0.222. A view without
    // size gives the middle instead of dividing by zero.
    return span() > 0 ? (guide.stripStart + stripThickness() / 2) / span() : 0.5;
}

}
