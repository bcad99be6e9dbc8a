/*
 * Moves numbers over time through getters and setters, frame by frame. Tween::start records an
 * Animation and gives it to the run's one Animator, whose list keeps it while handles refer to it
 * weakly. There begin reads the starting values and show writes the new ones, until isOver is set
 * or the target has gone. Ending a tween runs show at once; pausing just sets the flag, and a
 * later step clears the entry out.
 */
#include "platform/core/Tween.h"

#include "platform/core/Timer.h"

#include <cmath>

namespace brimlux::inline platform {

struct Tween::Animation {
    struct Track : TweenTrack {
        double begin = 0;
    };

    // Compared as an address and never followed; targetLifetime tells whether the object still
    // exists.
    const Object* target;
    WeakRef<const void> targetLifetime;
    std::vector<Track> tracks;
    TweenTiming timing;
    Duration startTime;
    Callback<> stepped{};
    Callback<> completed{};
    bool isMoving = false;
    bool isOver = false;

    [[nodiscard]] bool isLive() const { return !isOver && !targetLifetime.expired(); }
};

/// Steps the run's animations, and asks for frames only while one of them moves.
class Tween::Animator final : public Object {
public:
    void add(const Ref<Animation>& animation) {
        animations_.push_back(animation);
        if (animation->timing.delay > 0ms)
            after(animation->timing.delay, *this, &Animator::wake);
        else
            begin(*animation);
    }

    // A tween still in its delay has to begin first, so that it takes its properties from those
    // already moving.
    void finish(Animation& animation) {
        if (!animation.isMoving)
            begin(animation);
        show(animation, 1);
    }

    void finishAll(const Object& target) {
        for (const auto snapshot = animations_; const auto& animation : snapshot) {
            if (animation->target == &target && animation->isLive())
                finish(*animation);
        }
    }

private:
    void wake() {
        // Tweens go first, so that other frame listeners see this frame's values.
        if (!frames_.isConnected())
            frames_ = Runtime::current().clock().onFrame({*this, &Animator::step}, 1);
    }

    // Other tweens lose only the tracks for the same property and keep their callbacks. Those
    // still waiting keep their tracks too, and take over in turn when they begin.
    void begin(Animation& animation) {
        for (auto& track : animation.tracks) {
            track.begin = track.get();
            for (const auto& other : animations_) {
                if (other->isMoving && other->target == animation.target)
                    std::erase_if(other->tracks, [&](auto& each) { return each.property == track.property; });
            }
        }
        // Set after the loop: an animation already marked as moving would find itself in the list
        // and erase its own tracks.
        animation.isMoving = true;
        wake();
    }

    void step() {
        const Duration time = now();
        // Setters and callbacks may start tweens, which changes the list, so the loop runs over a
        // copy.
        for (const auto snapshot = animations_; const auto& animation : snapshot) {
            // The microsecond lets a frame that comes a hair early count as due. If it were
            // skipped with nothing else moving, the frames would stop and the delayed tween would
            // never begin. With a start at 1200 ms, a frame at 1199 ms is still skipped.
            if (!animation->isLive() || time + 1us < animation->startTime)
                continue;
            if (!animation->isMoving)
                begin(*animation);
            const Duration elapsed = std::max(time - animation->startTime, Duration{});
            const Duration duration = animation->timing.duration;
            // A duration of zero gives 1 here without a division.
            show(*animation, elapsed + 1us < duration ? elapsed / duration : 1);
        }
        std::erase_if(animations_, [](auto& each) { return !each->isLive(); });
        if (std::ranges::none_of(animations_, &Animation::isMoving))
            frames_.disconnect();
    }

    static void show(Animation& animation, double progress) {
        // Keeps a shared target alive through the setters and both callbacks.
        const auto keepAlive = animation.targetLifetime.lock();
        const bool isLast = progress >= 1;
        // Set before the setters run, so that an endAll from within one does not finish this
        // animation again.
        animation.isOver = isLast;
        const double share = isLast ? 1 : animation.timing.ease(progress);
        // A setter may start a tween that takes tracks away from this one.
        for (const auto tracks = animation.tracks; const auto& track : tracks)
            track.set(std::lerp(track.begin, track.end, share));
        animation.stepped();
        if (isLast)
            animation.completed();
    }

    std::vector<Ref<Animation>> animations_;
    ScopedConnection frames_;
};

Tween Tween::start(const Object& target, std::vector<TweenTrack> tracks, TweenTiming timing) {
    const auto animation =
        std::make_shared<Animation>(Animation{&target, target.lifetime(), {}, timing, now() + timing.delay});
    for (auto& track : tracks)
        animation->tracks.push_back({std::move(track)});
    // Without a delay, the starting values are read and earlier tweens lose their tracks within
    // this call.
    runState<Animator>().add(animation);

    Tween handle;
    handle.animation_ = animation;
    return handle;
}

// Also true during the delay.
bool Tween::isRunning() const {
    const auto animation = animation_.lock();
    return animation && animation->isLive();
}

void Tween::pause() {
    if (const auto animation = animation_.lock())
        animation->isOver = true;
}

void Tween::end() {
    if (const auto animation = animation_.lock(); animation && animation->isLive())
        runState<Animator>().finish(*animation);
}

void Tween::endAll(const Object& target) {
    runState<Animator>().finishAll(target);
}

Tween& Tween::onStep(Callback<> callback) {
    if (const auto animation = animation_.lock())
        animation->stepped = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback<> callback) {
    if (const auto animation = animation_.lock())
        animation->completed = std::move(callback);
    return *this;
}

}
