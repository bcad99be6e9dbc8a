#pragma once

#include "platform/core/Duration.h"
#include "platform/core/Result.h"
#include "platform/input/InputRouter.h"

namespace brimlux::tools {

/// A user's fingers: real touches and keys, with time passing while they move.
class Hand {
public:
    Hand(InputRouter& input, std::function<void(Duration)> wait) : input_(input), wait_(std::move(wait)) {}

    void tap(QPointF point);
    /// Through the points, a move each frame, coming to rest before the finger lifts.
    void drag(const std::vector<QPointF>& points);
    void pinch(QPointF centre, double factor);
    /// Fails unless a field has the focus.
    Result<> type(const QString& text);
    void pressBack();

    /// Finds the control with that label or `@name` and drags it into view. Fails when it is missing,
    /// covered or disabled.
    Result<Ref<Node>> reach(const QString& text);
    Result<> tapControl(const QString& text);
    /// Drags a slider to a value from 0 to 1.
    Result<> slide(const QString& label, double value);
    /// Scrolls whatever the control lies in until its centre shows.
    void dragIntoView(const Node& control);

private:
    InputRouter& input_;
    std::function<void(Duration)> wait_;
};

}
