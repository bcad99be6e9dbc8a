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

/// One layer of gradient noise; x and y are from 0 to 1.
double layer(double x, double y, int across, int down, int seed) {
    const int left = static_cast<int>(x * across);
    const int top = static_cast<int>(y * down);
    const double dx = x * across - left;
    const double dy = y * down - top;
    const auto corner = [&](int right, int below) {
        const int column = left + right < across ? left + right : left + right - across;
        const int row = top + below < down ? top + below : top + below - down;
        const Slope slope = SLOPES[static_cast<unsigned>(hash(column, row, seed) * 8)];
        return slope.x * (dx - right) + slope.y * (dy - below);
    };
    const double upper = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * ease(dx);
    const double lower = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * ease(dx);
    return upper + (lower - upper) * ease(dy);
}

}

double Noise::operator()(double x, double y) const {
    x -= std::floor(x);
    y -= std::floor(y);
    double sum = 0;
    double strength = 1;
    for (int index = 0; index < layers; ++index) {
        sum += strength * layer(x, y, across << index, down << index, seed * 31 + index);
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
