#pragma once

#include <cstdint>

namespace brimlux::tools {

/// A number from 0 to 1 that is fixed by a lattice point and a seed and unrelated to its neighbours.
[[nodiscard]] inline double hash(int x, int y, int seed) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9E3779B1U +
                         static_cast<std::uint32_t>(y) * 0x85EBCA77U +
                         static_cast<std::uint32_t>(seed) * 0xC2B2AE3DU + 1;
    bits = (bits ^ (bits >> 16)) * 0x7FEB352DU;
    bits = (bits ^ (bits >> 15)) * 0x846CA68BU;
    return (bits ^ (bits >> 16)) * 0x1p-32;
}

/// Layered smooth noise of about -1 to 1. It repeats when x or y grows by 1, so whatever is made of it tiles.
struct Noise {
    int seed;
    /// Features of the coarsest layer per repeat.
    int across;
    int down = across;
    /// Each layer is twice as fine as the one before and `roughness` times as strong.
    int layers = 1;
    double roughness = 0.5;

    [[nodiscard]] double operator()(double x, double y) const;
};

/// The patch that a point lies in when the plane is shared out among scattered centres.
struct Patch {
    /// From 0 to 1, the same all over the patch.
    double chance;
    /// From the patch's centre to the point, in patch widths.
    double x;
    double y;
    /// Zero on the border with the next patch, growing inwards.
    double inset;
};

/// With `count` patches each way per repeat; it repeats as `Noise` does.
[[nodiscard]] Patch patchAt(double x, double y, int count, int seed);

/// A seeded sequence of random numbers, the same with every standard library.
class Dice {
public:
    explicit Dice(int seed) : seed_(seed) {}

    [[nodiscard]] double between(double low, double high) {
        return low + (high - low) * hash(++throws_, 0, seed_);
    }
    [[nodiscard]] int below(int count) { return static_cast<int>(between(0, count)); }
    /// Mostly near `low`, now and then up to `high`: how sizes spread in a splash.
    [[nodiscard]] double mostlySmall(double low, double high);

private:
    int seed_;
    int throws_ = 0;
};

}
