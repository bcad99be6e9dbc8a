/*
 * Plays a user's gestures by sending touches and keys to the input router, with frames passing in
 * between through the wait callback, so the app keeps running while a finger is down. The gestures
 * on controls build on the plain ones: a label is looked up on the screen, its control is scrolled
 * into view by ordinary drags, and the touch point found there is tapped or dragged from.
 */
#include "driver/Hand.h"

#include "driver/Screen.h"
#include "platform/display/Stage.h"

#include <QLineF>

#include <cmath>

namespace brimlux::tools {
namespace {

constexpr int FINGER = 0;
constexpr int THUMB = 1;
constexpr double PIXELS_PER_MOVE = 16;
// Long legs get longer strides, not more moves: 320 pixels take 20 moves of 16, while 800 would
// need 50 and get 40 of 20.
constexpr int MAX_MOVES_PER_LEG = 40;
constexpr int PINCH_MOVES = 20;
constexpr Duration TAP_TIME = 2 * FRAME_INTERVAL;
// Long enough for a drag not to count as a flick.
constexpr Duration REST_TIME = 100ms;
constexpr Duration SETTLE_TIME = 400ms;
constexpr int MAX_SCROLL_DRAGS = 100;

// Zero inside the range, otherwise the distance from its middle, so that a correcting drag aims
// for the centre and not just past the edge: 900 in 0 to 800 gives 500.
double overshoot(double value, double low, double high) {
    return value < low || value > high ? value - (low + high) / 2 : 0;
}

}

void Hand::tap(QPointF point) {
    input_.touchBegan({FINGER, point});
    wait_(TAP_TIME);
    input_.touchEnded(FINGER);
}

// Needs at least one point. A single point makes a press that is held for the rest time.
void Hand::drag(const std::vector<QPointF>& points) {
    input_.touchBegan({FINGER, points.front()});
    for (std::size_t leg = 1; leg < points.size(); ++leg) {
        const QLineF line(points[leg - 1], points[leg]);
        const int moves = std::clamp(qRound(line.length() / PIXELS_PER_MOVE), 1, MAX_MOVES_PER_LEG);
        for (int move = 1; move <= moves; ++move) {
            wait_(FRAME_INTERVAL);
            input_.touchesMoved(std::array{Touch{FINGER, line.pointAt(1.0 * move / moves)}});
        }
    }
    wait_(REST_TIME);
    input_.touchEnded(FINGER);
}

void Hand::pinch(QPointF centre, double factor) {
    const QSize stage = Stage::current().size();
    // Keeps the fingers within a fifth of the shorter side: at 720 pixels, factor 4 takes them
    // from 36 to 144 pixels off the centre, and factor 0.5 from 144 to 72.
    const QPointF reach(std::min(stage.width(), stage.height()) / 5.0 / std::max(factor, 1.0), 0);
    input_.touchBegan({FINGER, centre - reach});
    input_.touchBegan({THUMB, centre + reach});
    for (int move = 1; move <= PINCH_MOVES; ++move) {
        wait_(FRAME_INTERVAL);
        // The moves grow by equal ratios, not distances: factor 4 widens the gap by about 7
        // percent each time.
        const QPointF apart = reach * std::pow(factor, 1.0 * move / PINCH_MOVES);
        input_.touchesMoved(std::array{Touch{FINGER, centre - apart}, Touch{THUMB, centre + apart}});
    }
    input_.touchEnded(THUMB);
    input_.touchEnded(FINGER);
}

Result<> Hand::type(const QString& text) {
    if (!Stage::current().focus())
        return Error{"no field has the focus"};
    // Going by code points keeps a surrogate pair together in one key event.
    for (const char32_t character : text.toUcs4()) {
        input_.keyPressed({Qt::Key_unknown, {}, QString::fromUcs4(&character, 1)});
        wait_(FRAME_INTERVAL);
    }
    return {};
}

void Hand::pressBack() {
    input_.keyPressed({Qt::Key_Back});
}

Result<Ref<Node>> Hand::reach(const QString& text) {
    const std::vector<Ref<Node>> controls = screen::controlsCalled(text);
    if (controls.empty())
        return Error{"no such control; the screen says: " + screen::texts().join(" | ")};
    const Ref<Node>& best = controls.front();
    dragIntoView(*best);
    // Several nodes may share a name, as a picture and its touch area do.
    for (const Ref<Node>& control : text.startsWith('@') ? controls : std::vector{best}) {
        if (screen::touchPointOf(*control))
            return control;
    }
    return Error{"the control is covered, disabled or out of reach"};
}

Result<> Hand::tapControl(const QString& text) {
    const Result<Ref<Node>> control = reach(text);
    if (!control)
        return control.error();
    tap(screen::touchPointOf(**control).value_or(QPointF()));
    return {};
}

Result<> Hand::slide(const QString& label, double value) {
    const Result<Ref<Node>> reached = reach(label);
    if (!reached)
        return reached.error();
    const Node& slider = **reached;
    const QPointF from = screen::touchPointOf(slider).value_or(QPointF());
    // Dividing by the scale gives the width in the slider's own units, which `toStage` takes: 300
    // at scale 1.5 is 200, so value 0.25 lands at 50. Keeping y makes the drag level.
    drag({from, {slider.toStage({value * slider.width() / slider.scaleX(), 0}).x(), from.y()}});
    return {};
}

void Hand::dragIntoView(const Node& control) {
    const Ref<Node> scroller = screen::scrolledAround(control);
    if (!scroller)
        return;

    for (int attempt = 0; attempt < MAX_SCROLL_DRAGS; ++attempt) {
        const QRectF view = screen::viewportOf(control);
        const QPointF centre = screen::areaOf(control).center();
        const QPointF excess(overshoot(centre.x(), view.left(), view.right()),
                             overshoot(centre.y(), view.top(), view.bottom()));
        const std::optional<QPointF> grip = screen::touchPointOf(*scroller);
        if (excess.isNull() || !grip)
            return;
        // The content follows the finger, so a control 860 pixels too low needs a drag 860 up.
        drag({*grip, *grip - excess});
        wait_(SETTLE_TIME);
        // A centre that stayed put means that the scroller can go no further, so the loop gives up
        // early.
        if (screen::areaOf(control).center() == centre)
            return;
    }
}

}
