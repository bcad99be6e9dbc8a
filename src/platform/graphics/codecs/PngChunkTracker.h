#pragma once

#include <QIODevice>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace brimlux::inline platform {

/// Follows a PNG's chunks through the bytes that its reader takes, so that a reader that stops partway
/// through a chunk can still check that chunk's checksum, which libpng checks only once it has read it all.
/// On the way it reads the orientation from the file's first Exif chunk, which libpng passes over unheld.
class PngChunkTracker {
public:
    /// Takes the bytes that were read, in order, from the file's first on.
    void follow(std::span<const std::uint8_t> bytes);

    /// Reads the rest of the chunk in hand from `file` and checks it: false if it is cut short or its
    /// checksum is wrong. Between chunks there is nothing to check.
    [[nodiscard]] bool finishChunk(QIODevice& file);

    /// Once the chunk in hand is finished, walks the chunks that follow by their lengths up to the end chunk,
    /// reading none of them but a first Exif chunk, which some encoders write after the pixels. Damage or an
    /// end of the file there costs the pixels nothing, and ends the walk. False if the decode's time ran out.
    [[nodiscard]] bool walkToEnd(QIODevice& file);

    /// The tag of the first Exif chunk, once it has been read whole with a sound checksum, if it has one.
    [[nodiscard]] std::optional<int> orientation() const { return orientation_; }

private:
    enum class Part { Signature, Header, Data, Checksum };
    static constexpr std::size_t SIGNATURE_BYTES = 8;
    /// The data's length, then the chunk's kind.
    static constexpr std::size_t HEADER_BYTES = 8;
    static constexpr std::size_t CHECKSUM_BYTES = 4;
    /// An Exif chunk longer than this, which would have to hold large thumbnails, is passed over unread.
    static constexpr std::size_t MAX_EXIF_BYTES = std::size_t{1} << 20;

    /// Moves on to the next part once this one is read.
    void nextPart();
    /// Called once a chunk's checksum is read.
    void endChunk();
    [[nodiscard]] bool isKind(const char* kind) const;

    Part part_ = Part::Signature;
    std::size_t left_ = SIGNATURE_BYTES;
    std::array<std::uint8_t, HEADER_BYTES> header_{};
    std::array<std::uint8_t, CHECKSUM_BYTES> checksum_{};
    /// Of the chunk's kind and data, so far.
    unsigned long crc_ = 0;

    bool hasSeenExif_ = false;
    /// Of the chunk in hand, while it is the first Exif chunk.
    std::optional<std::vector<std::uint8_t>> exif_;
    std::optional<int> orientation_;
};

}
