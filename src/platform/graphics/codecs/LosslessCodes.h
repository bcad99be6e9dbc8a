#pragma once

#include "platform/core/Result.h"

#include <QSize>

#include <cstdint>
#include <span>

namespace brimlux::inline platform {

/// What a lossless WebP stream makes its decoder build before it decodes a pixel: a set of prefix codes for
/// each group that its entropy image names. The stream says how many groups only inside that image, which is
/// itself coded, so this reads the stream as far as the end of it: the transforms and their images, the
/// colour cache, and the entropy image. libwebp builds tables for every group in use, and a small file can
/// name 65,536 of them; an honest encoder names no more than its entropy image has pixels, a few thousand.
struct LosslessCodes {
    /// The groups that libwebp builds: as many as are named, or only those in use where the names are many.
    int numGroups = 1;
    /// The largest group named, plus one.
    int numNamed = 1;
    int cacheBits = 0;

    /// Of a stream that holds a picture of `size` pixels, from its first transform on: after the header of a
    /// lossless picture, or after the first byte of a lossless alpha plane. An error where it is damaged, or
    /// where the tables of its groups could take more than `maxTableBytes`. Its sub-images are held whole,
    /// so `size` is to be bounded first.
    static Result<LosslessCodes> read(std::span<const std::uint8_t> stream, QSize size, qint64 maxTableBytes);
    /// Of a lossless picture's whole payload, from its signature on.
    static Result<LosslessCodes> readPicture(std::span<const std::uint8_t> payload, qint64 maxTableBytes);

    /// The most that libwebp can set aside for the tables of all the groups, whatever their codes: tables
    /// are looked up 8 bits at a time, so each code's table has 256 entries of 4 bytes and a second level
    /// for its longer codes. That is at most one entry for each symbol, and 254 more, whose sum is known from
    /// the alphabet alone.
    [[nodiscard]] qint64 worstTableBytes() const;
};

}
