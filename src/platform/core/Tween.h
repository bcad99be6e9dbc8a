#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Duration.h"
#include "platform/core/Easing.h"

#include <string_view>
#include <vector>

namespace brimlux::inline platform {

struct TweenTiming {
    Duration duration{};
    Easing ease = easing::quadOut;
    Duration delay{};
};

/// One number that a tween moves, from wherever it stands when the delay ends.
struct TweenTrack {
    std::string_view property;
    std::function<double()> get;
    std::function<void(double)> set;
    double end;
};

/// A handle on a running animation, which goes on without the handle and ends with its target.
///
/// When a tween starts to move it takes its properties over from earlier tweens of the same target. Those
/// still complete; to be rid of an earlier completion too, keep the tween in a `ScopedTween`.
class Tween {
public:
    Tween() = default;

    /// For nodes there is the shorter `tween` of "platform/display/NodeTween.h".
    static Tween start(const Object& target, std::vector<TweenTrack> tracks, TweenTiming timing);

    /// Runs the handler after every change of the values, the last one included.
    template <std::derived_from<Object> Owner, class Handler>
    Tween& onStep(Owner& owner, Handler handler) {
        return onStep({owner, std::move(handler)});
    }

    template <std::derived_from<Object> Owner, class Handler>
    Tween& onComplete(Owner& owner, Handler handler) {
        return onComplete({owner, std::move(handler)});
    }

    [[nodiscard]] bool isRunning() const;

    /// Leaves the values where they are; the tween never completes.
    void pause();

    /// Jumps to the end values and completes.
    void end();

    /// Ends every tween of the target, as a layout does before it places a node that may be sliding.
    static void endAll(const Object& target);

private:
    struct Animation;
    class Animator;

    Tween& onStep(Callback<> callback);
    Tween& onComplete(Callback<> callback);

    WeakRef<Animation> animation_;
};

/// A member that holds at most one tween. Assigning another retargets: the old one is dropped with its
/// callbacks, and the new one sets out from the present values.
class ScopedTween : public Tween {
public:
    ScopedTween& operator=(const Tween& next) {
        pause();
        Tween::operator=(next);
        return *this;
    }
};

}
