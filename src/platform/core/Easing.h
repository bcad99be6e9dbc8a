#pragma once

namespace brimlux::inline platform {

/// Maps the share of a tween's time that has passed to the share of its way, both 0 at the start and 1 at
/// the end.
using Easing = double (*)(double progress);

namespace easing {

constexpr double linear(double progress) {
    return progress;
}

constexpr double quadIn(double progress) {
    return progress * progress;
}

constexpr double quadOut(double progress) {
    return progress * (2 - progress);
}

/// Overshoots the end by a tenth of the way, then settles.
constexpr double backOut(double progress) {
    constexpr double OVERSHOOT = 1.70158;
    const double rest = progress - 1;
    return 1 + rest * rest * ((OVERSHOOT + 1) * rest + OVERSHOOT);
}

}

}
