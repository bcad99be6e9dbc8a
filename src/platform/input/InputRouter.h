#pragma once

#include "platform/display/text/TextField.h"
#include "platform/input/InputEvents.h"

#include <span>

namespace brimlux::inline platform {

class Stage;

struct Touch {
    int id;
    QPointF position;
};

/// Turns raw touches and keys into events on the display tree. The window and the driver feed it; a mouse
/// with its left button down is one more finger.
class InputRouter {
public:
    /// `slop` is how many pixels a finger may wander and still be tapping.
    InputRouter(Stage& stage, double slop) : stage_(stage), slop_(slop) {}

    void touchBegan(Touch touch);
    /// Fingers that moved together come in one call. Those that are not down are ignored.
    void touchesMoved(std::span<const Touch> touches);
    void touchEnded(int id);
    /// Lifts every finger without a click or a tap.
    void cancelTouches();

    /// The mouse's stand-ins for gestures of several fingers.
    void zoomAt(QPointF location, double scale);
    void panFrom(QPointF origin, QPointF offset);
    /// Scrolls what lies under the pointer (see `WheelEvent`); where nothing scrolls, a turn of the wheel
    /// toward or away from the user zooms instead.
    void wheelAt(QPointF location, QPointF notches, QPointF pixels = {});

    /// False when nothing took the key.
    bool keyPressed(const KeyStroke& stroke);

private:
    /// The fingers as a whole.
    struct Pose {
        QPointF centre;
        double spread = 0;
    };

    [[nodiscard]] Ref<Node> nodeAt(QPointF position) const;
    [[nodiscard]] Pose pose() const;
    void sendPointer(PointerEvent::Type type, const Ref<Node>& target);
    void movePointer(QPointF position);
    void releasePointer();
    void recognise();
    void sendGesture(GestureEvent event);

    Stage& stage_;
    double slop_;
    std::map<int, QPointF> touches_;
    std::optional<int> pointerId_;
    WeakRef<Node> pressed_;
    Pose reported_;
    bool isPanning_ = false;
    bool isZooming_ = false;
    bool mayBeTap_ = false;
    bool mayBeClick_ = false;
    int sequence_ = 0;
};

}
