#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

/// Pictures of one grey, 0x808080, of any size the format allows, written a row at a time or straight as
/// bytes: a hostile server's answers, which claim a huge picture in a small file and cost next to nothing to
/// make. Each kind is what its readers must bound.
namespace brimlux::test {

/// Eight-bit RGB, not interlaced. With `numRows`, only so many rows follow the header: a file that claims
/// more than it holds.
[[nodiscard]] QByteArray flatPng(QSize size, std::optional<int> numRows = {});

/// A lossless WebP whose pixels take no bits at all. Its format can claim at most 16384 a side.
[[nodiscard]] QByteArray flatWebp(QSize size);

/// A lossless WebP stream, from its first transform on, whose entropy image gives each 4 x 4 tile in turn
/// the next of `numGroups` groups of prefix codes. Group `g` makes every pixel of its tiles 0x80, `g % 256`,
/// 0x80 in red, green and blue, and opaque. As an alpha plane, its green is the alpha.
[[nodiscard]] QByteArray groupedLosslessStream(QSize size, int numGroups);

/// A lossless WebP file that holds `groupedLosslessStream`.
[[nodiscard]] QByteArray groupedWebp(QSize size, int numGroups);

/// A GIF of two colours written by giflib a row at a time; 16000 x 16000 take 174 KB.
[[nodiscard]] QByteArray flatGif(QSize size);

/// A progressive JPEG in YCbCr at 4:2:0: one scan of the DC coefficients of all three components, then
/// `acRounds` times one scan of each component's AC coefficients, which are all zero. At most 65535 a side.
[[nodiscard]] QByteArray flatProgressiveJpeg(QSize size, int acRounds = 1);

}
