#include "art/kit/Noise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brimlux::tools {

namespace {

struct Slope {
    double x;
    double y;
};

/// Eight directions, none along an axis, which would show the lattice.
constexpr std::array<Slope, 8> SLOPES{{{1.48, 0.61},
                                       {0.61, 1.48},
                                       {-0.61, 1.48},
                                       {-1.48, 0.61},
                                       {-1.48, -0.61},
                                       {-0.61, -1.48},
                                       {0.61, -1.48},
                                       {1.48, -0.61}}};

double ease(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

/// Where a position from 0 to 1 falls on one axis of a lattice, with a key for the line on either side.
struct Span {
    Span(double position, int lines, std::uint32_t scramble) {
        const int before = static_cast<int>(position * lines);
        const auto key = [=](int line) {
            return static_cast<std::uint32_t>(line < lines ? line : line - lines) * scramble;
        };
        keys = {key(before), key(before + 1)};
        offset = position * lines - before;
    }

    std::array<std::uint32_t, 2> keys{};
    double offset = 0;
};

/// One layer of gradient noise. The generator spends more time here than anywhere else, hence a lighter mix
/// of bits than that of `hash`.
double layer(const Span& x, const Span& y, std::uint32_t seed) {
    const auto corner = [&](int right, int below) {
        const std::uint32_t bits = x.keys[right] + y.keys[below] + seed;
        const Slope slope = SLOPES[(bits ^ (bits >> 15)) * 0x7FEB352DU >> 29];
        return slope.x * (x.offset - right) + slope.y * (y.offset - below);
    };
    const double upper = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * ease(x.offset);
    const double lower = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * ease(x.offset);
    return upper + (lower - upper) * ease(y.offset);
}

}

double Noise::operator()(double x, double y) const {
    x -= std::floor(x);
    y -= std::floor(y);
    double sum = 0;
    double strength = 1;
    for (int index = 0; index < layers; ++index) {
        sum += strength * layer({x, across << index, 0x9E3779B1U}, {y, down << index, 0x85EBCA77U},
                                static_cast<std::uint32_t>(seed * 31 + index) * 0xC2B2AE3DU);
        strength *= roughness;
    }
    return sum;
}

Patch patchAt(double x, double y, int count, int seed) {
    x = (x - std::floor(x)) * count;
    y = (y - std::floor(y)) * count;
    const auto wrapped = [count](int index) {
        return index < 0 ? index + count : index < count ? index : index - count;
    };
    Patch patch{};
    double nearest = 9;
    double next = 9;
    for (int row = static_cast<int>(y) - 1; row <= static_cast<int>(y) + 1; ++row) {
        for (int column = static_cast<int>(x) - 1; column <= static_cast<int>(x) + 1; ++column) {
            // The higher digits of one throw place the centre across, the lower ones down.
            const double digits = hash(wrapped(column), wrapped(row), seed) * 1024;
            const double chance = digits - static_cast<int>(digits);
            const double dx = x - column - digits / 1024;
            const double dy = y - row - chance;
            const double squared = dx * dx + dy * dy;
            next = std::min(next, std::max(nearest, squared));
            if (squared < nearest) {
                nearest = squared;
                patch = {chance, dx, dy, 0};
            }
        }
    }
    patch.inset = std::sqrt(next) - std::sqrt(nearest);
    return patch;
}

double Dice::mostlySmall(double low, double high) {
    return low + (high - low) * std::pow(between(0, 1), 5);
}

}
