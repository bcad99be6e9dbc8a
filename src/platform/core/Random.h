#pragma once

#include <cstdint>

namespace brimlux::inline platform {

/// A seedable stream of random numbers (SplitMix64) that is the same on every machine.
class Random {
public:
    explicit constexpr Random(std::uint64_t seed = 0) : state_(seed) {}

    constexpr std::uint64_t nextBits() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9U;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBU;
        return bits ^ (bits >> 31);
    }

    /// Uniform in [0, 1).
    constexpr double next() { return static_cast<double>(nextBits() >> 11) * 0x1p-53; }

    /// Uniform in [low, high).
    constexpr double between(double low, double high) { return low + next() * (high - low); }

    /// Uniform among 0 to `count` - 1.
    constexpr int below(int count) { return static_cast<int>(next() * count); }

private:
    std::uint64_t state_;
};

}
