/*
 * Draws from a timer rather than from the finger's moves: `stroke` only records where the finger
 * is, and each tick advances every painter and draws one line for it. The painters differ in their
 * ease alone, which spreads them out as they chase the same finger.
 */
#include "lib/drawing/brushes/PainterBrushes.h"

namespace brimlux::inline lib {
namespace {

constexpr int PAINTER_COUNT = 50;
constexpr double STIFFNESS = 0.1;
constexpr double MIN_EASE = 0.6;
constexpr double MAX_EASE = 0.8;
constexpr double OPACITY = 0.05;

}

void RibbonPainter::pullTowards(BrushPoint finger) {
    // From rest, a painter 100 units away with an ease of 0.7 gets a step of 7. The cast drops
    // fractions, so at 14 units the 0.98 becomes 0 and it stays put.
    const QPointF pulled = (QPointF(step) + QPointF(position - finger) * div) * ease;
    step = {static_cast<int>(pulled.x()), static_cast<int>(pulled.y())};
}

PainterBrush::PainterBrush(Graphics& target, Random random, QSize area)
    : AbstractBrush(target, random), restingPoint_(area.width() / 2, area.height() / 2) {
    timer_.ticked.connect(static_cast<Object&>(*this), [this] { onTick(); });
    PainterBrush::init();
}

void PainterBrush::init() {
    timer_.stop();
    finger_ = restingPoint_;
    painters_.resize(PAINTER_COUNT);
    for (RibbonPainter& painter : painters_) {
        // Each `init` takes fifty new random numbers, so a pair of brushes must be initialised
        // equally often to stay alike.
        painter = {.position = restingPoint_,
                   .step{},
                   .div = STIFFNESS,
                   .ease = random().between(MIN_EASE, MAX_EASE)};
    }
}

void PainterBrush::strokeStart(BrushPoint point) {
    finger_ = point;
    for (RibbonPainter& painter : painters_)
        painter.position = point;
    timer_.start();
}

void PainterBrush::onTick() {
    applyStyle(OPACITY);
    for (RibbonPainter& painter : painters_)
        drawLine(advance(painter, finger_));
}

QLine FanBrush::advance(RibbonPainter& painter, BrushPoint finger) const {
    const BrushPoint start = painter.position;
    painter.pullTowards(finger);
    painter.move();
    return {start, finger};
}

// Moves by the step of the tick before, so the first tick after `init` draws a line of no length.
QLine RibbonBrush::advance(RibbonPainter& painter, BrushPoint finger) const {
    const BrushPoint start = painter.position;
    painter.move();
    painter.pullTowards(finger);
    return {start, painter.position};
}

}
