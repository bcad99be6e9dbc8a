#include "lib/drawing/brushes/PainterBrushes.h"

namespace brimlux::inline lib {
namespace {

constexpr int PAINTER_COUNT = 50;
constexpr double STIFFNESS = 0.1;
constexpr double MIN_EASE = 0.6;
constexpr double MAX_EASE = 0.8;
constexpr double OPACITY = 0.05;

/// A line of no length shows nothing; one of this length shows its round ends, as a dot.
constexpr QPointF DOT{0.02, 0};

}

void RibbonPainter::pullTowards(BrushPoint finger) {
    const QPointF pulled = (QPointF(step) + QPointF(position - finger) * div) * ease;
    step = {static_cast<int>(pulled.x()), static_cast<int>(pulled.y())};
}

PainterBrush::PainterBrush(Graphics& target, Random random) : AbstractBrush(target, random) {
    timer_.ticked.connect(static_cast<Object&>(*this), [this] { onTick(); });
    PainterBrush::init();
}

void PainterBrush::init() {
    timer_.stop();
    painters_.resize(PAINTER_COUNT);
    for (RibbonPainter& painter : painters_)
        painter = {.position{}, .step{}, .div = STIFFNESS, .ease = random().between(MIN_EASE, MAX_EASE)};
}

void PainterBrush::strokeStart(BrushPoint point) {
    finger_ = point;
    for (RibbonPainter& painter : painters_)
        painter.position = point;
    timer_.start();
}

void PainterBrush::onTick() {
    applyStyle(OPACITY);
    for (RibbonPainter& painter : painters_) {
        const QLine line = advance(painter, finger_);
        drawLine(line.isNull() ? QLineF(line.p1(), line.p1() + DOT) : line);
    }
}

QLine FanBrush::advance(RibbonPainter& painter, BrushPoint finger) const {
    const BrushPoint start = painter.position;
    painter.pullTowards(finger);
    painter.move();
    return {start, finger};
}

QLine RibbonBrush::advance(RibbonPainter& painter, BrushPoint finger) const {
    const BrushPoint start = painter.position;
    painter.move();
    painter.pullTowards(finger);
    return {start, painter.position};
}

}
