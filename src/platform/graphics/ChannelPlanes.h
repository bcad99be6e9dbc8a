#pragma once

#include <cstddef>
#include <span>

namespace brimlux::inline platform {

/// The channels of a picture apart: one unpremultiplied byte a pixel, row after row without gaps. A plane is
/// either empty or as long as the picture has pixels.
template <class Byte>
struct ChannelPlanes {
    std::span<Byte> red{};
    std::span<Byte> green{};
    std::span<Byte> blue{};
    std::span<Byte> alpha{};

    /// The planes of `count` pixels from `offset` on.
    [[nodiscard]] ChannelPlanes slice(std::size_t offset, std::size_t count) const {
        const auto cut = [=](std::span<Byte> plane) {
            return plane.empty() ? plane : plane.subspan(offset, count);
        };
        return {cut(red), cut(green), cut(blue), cut(alpha)};
    }
};

}
