#pragma once

#include "lib/drawing/brushes/AbstractBrush.h"
#include "platform/core/Timer.h"

#include <QSize>

namespace brimlux::inline lib {

/// A pen that hangs from the finger on a damped spring. Its steps are whole, so it comes to rest near the
/// finger rather than on it.
struct RibbonPainter {
    BrushPoint position;
    /// What `move` subtracts from the position.
    QPoint step;
    /// The stiffness of the spring.
    double div;
    /// The share of the step that survives a tick.
    double ease;

    void pullTowards(BrushPoint finger);
    void move() { position -= step; }
};

/// A brush whose fifty painters chase the finger, and draw sixty times a second for as long as it is down.
class PainterBrush : public AbstractBrush, private Object {
public:
    /// The painters rest at the middle of `area` until the first stroke moves them to the finger.
    PainterBrush(Graphics& target, Random random, QSize area);

    void init() final;
    /// The painters keep their steps, so a stroke swings out the way that the last one ended.
    void strokeStart(BrushPoint point) final;
    void stroke(BrushPoint point) final { finger_ = point; }
    void strokeEnd() final { timer_.stop(); }

private:
    /// Advances the painter by one tick and returns the line that it draws.
    [[nodiscard]] virtual QLine advance(RibbonPainter& painter, BrushPoint finger) const = 0;
    void onTick();

    BrushPoint restingPoint_;
    BrushPoint finger_;
    std::vector<RibbonPainter> painters_;
    Timer timer_{FRAME_INTERVAL};
};

/// Draws from every painter to the finger.
class FanBrush final : public PainterBrush {
public:
    using PainterBrush::PainterBrush;

private:
    [[nodiscard]] QLine advance(RibbonPainter& painter, BrushPoint finger) const override;
};

/// Draws the trail of every painter.
class RibbonBrush final : public PainterBrush {
public:
    using PainterBrush::PainterBrush;

private:
    [[nodiscard]] QLine advance(RibbonPainter& painter, BrushPoint finger) const override;
};

}
