#pragma once

#include <chrono>

namespace brimlux::inline platform {

using namespace std::chrono_literals;

/// A span of time, or a moment as the time since the run began. `650ms` and `0.35s` both convert to it.
using Duration = std::chrono::duration<double, std::milli>;

inline constexpr Duration FRAME_INTERVAL = 1000.0ms / 60;

}
