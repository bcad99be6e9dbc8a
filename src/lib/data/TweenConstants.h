/*
 * Names three durations and two quadratic curves, fixed at compile time, so that one edit retimes
 * the animations that use them.
 */
#pragma once

#include "platform/core/Duration.h"
#include "platform/core/Easing.h"

namespace brimlux::inline lib {

/// The standard timings of animations.
namespace TweenConstants {

inline constexpr Duration SHORT = 350ms;
inline constexpr Duration NORMAL = 550ms;
inline constexpr Duration LONG = 800ms;

inline constexpr Easing EASE_OUT = easing::quadOut;
inline constexpr Easing EASE_IN = easing::quadIn;

}

}
