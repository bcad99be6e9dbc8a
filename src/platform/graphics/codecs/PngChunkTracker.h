#pragma once

#include <QIODevice>

#include <array>
#include <cstdint>
#include <span>

namespace brimlux::inline platform {

/// Follows a PNG's chunks through the bytes that its reader takes, so that a reader that stops partway
/// through a chunk can still check that chunk's checksum, which libpng checks only once it has read it all.
class PngChunkTracker {
public:
    /// Takes the bytes that were read, in order, from the file's first on.
    void follow(std::span<const std::uint8_t> bytes);

    /// Reads the rest of the chunk in hand from `file` and checks it: false if it is cut short or its
    /// checksum is wrong. Between chunks there is nothing to check.
    [[nodiscard]] bool finishChunk(QIODevice& file);

private:
    enum class Part { Signature, Header, Data, Checksum };
    static constexpr std::size_t SIGNATURE_BYTES = 8;
    /// The data's length, then the chunk's kind.
    static constexpr std::size_t HEADER_BYTES = 8;
    static constexpr std::size_t CHECKSUM_BYTES = 4;

    /// Moves on to the next part once this one is read.
    void nextPart();

    Part part_ = Part::Signature;
    std::size_t left_ = SIGNATURE_BYTES;
    std::array<std::uint8_t, HEADER_BYTES> header_{};
    std::array<std::uint8_t, CHECKSUM_BYTES> checksum_{};
    /// Of the chunk's kind and data, so far.
    unsigned long crc_ = 0;
};

}
