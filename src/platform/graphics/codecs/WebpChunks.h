#pragma once

#include "platform/core/Result.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <span>

namespace brimlux::inline platform {

/// The chunks of a WebP file that the app reads, found by walking the file's RIFF chunks by their lengths.
/// libwebp's demuxer keeps a record of every chunk and frame that it walks over, so a file of millions of
/// empty chunks or frames would cost hundreds of mebibytes; it and the decoder are handed only these.
class WebpChunks {
public:
    /// A chunk, by the offset of its header in the file and the length of its payload.
    struct Chunk {
        qint64 at = 0;
        qint64 size = 0;
    };

    /// The chunks of `file`, a whole RIFF file. An error where the chunks that the picture needs are cut
    /// short or missing, or where the file holds no picture; what follows the picture may be damaged.
    static Result<WebpChunks> find(QByteArrayView file);

    /// Leaves in `file` only its header and the chunks that the picture is decoded from, moved up in their
    /// order: the extended header, and the still picture, or the animation's parameters and first frame.
    /// The Exif chunk goes too, so its tag is to be read first. Gives the chunks of the file that is left.
    WebpChunks keepOnlyThePicture(QByteArray& file) const;

    /// The orientation tag of the Exif chunk, where the extended header says there is one.
    [[nodiscard]] std::optional<int> orientation(QByteArrayView file) const;

    [[nodiscard]] bool isAnimation() const { return frame_.has_value(); }
    /// The payload of the alpha chunk of the still picture or the first frame, where a lossy picture has one.
    [[nodiscard]] std::optional<std::span<const std::uint8_t>> alpha(QByteArrayView file) const;
    /// The payload of the lossless picture or first frame; nothing where it is lossy.
    [[nodiscard]] std::optional<std::span<const std::uint8_t>> lossless(QByteArrayView file) const;

private:
    std::optional<Chunk> header_;
    std::optional<Chunk> animation_;
    std::optional<Chunk> frame_;
    std::optional<Chunk> alpha_;
    std::optional<Chunk> image_;
    bool isLossless_ = false;
    std::optional<Chunk> exif_;
};

}
