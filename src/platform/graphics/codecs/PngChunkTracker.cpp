/*
 * Splits a PNG byte stream into signature, header, data and checksum, with `left_` counting the
 * bytes still due in the current part. Bytes arrive pushed through `follow`, or are pulled from
 * the file by `finishChunk` and `walkToEnd`, which feed the same state. Those two need the file to
 * stand just past the last byte followed.
 */
#include "platform/graphics/codecs/PngChunkTracker.h"

#include "platform/graphics/codecs/DecodeDeadline.h"
#include "platform/graphics/codecs/Exif.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace brimlux::inline platform {
namespace {

/// The most that a chunk's length may be.
constexpr std::size_t MAX_CHUNK_LENGTH = 0x7FFF'FFFF;
/// What is read from the file at a time.
constexpr qint64 PIECE_BYTES = qint64{16} << 10;

}

void PngChunkTracker::follow(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        if (left_ == 0)
            nextPart();
        const std::span<const std::uint8_t> piece = bytes.first(std::min(left_, bytes.size()));
        switch (part_) {
        case Part::Signature:
            break;
        case Part::Header:
            // `left_` also gives the place to write: a header that comes as 3 bytes and then 5 is
            // copied to offset 0, then to offset 3.
            std::ranges::copy(piece, header_.end() - static_cast<std::ptrdiff_t>(left_));
            break;
        case Part::Data:
            crc_ = crc32(crc_, piece.data(), static_cast<uInt>(piece.size()));
            if (exif_)
                exif_->insert(exif_->end(), piece.begin(), piece.end());
            break;
        case Part::Checksum:
            std::ranges::copy(piece, checksum_.end() - static_cast<std::ptrdiff_t>(left_));
            break;
        }
        left_ -= piece.size();
        bytes = bytes.subspan(piece.size());
        if (part_ == Part::Checksum && left_ == 0)
            endChunk();
    }
}

void PngChunkTracker::nextPart() {
    switch (part_) {
    case Part::Signature:
    case Part::Checksum:
        part_ = Part::Header;
        left_ = HEADER_BYTES;
        break;
    case Part::Header:
        part_ = Part::Data;
        left_ = qFromBigEndian<quint32>(header_.data());
        // The checksum covers the kind and the data but not the length, so the sum starts at the
        // header's fifth byte.
        crc_ = crc32(0, header_.data() + 4, 4);
        if (isKind("eXIf") && !hasSeenExif_) {
            // Set before the size is checked, so a first Exif chunk that is too long still keeps a
            // later one from being used.
            hasSeenExif_ = true;
            if (left_ <= MAX_EXIF_BYTES)
                exif_.emplace().reserve(left_);
        }
        // A chunk with no data has its checksum next.
        if (left_ == 0)
            nextPart();
        break;
    case Part::Data:
        part_ = Part::Checksum;
        left_ = CHECKSUM_BYTES;
        break;
    }
}

void PngChunkTracker::endChunk() {
    if (exif_ && static_cast<quint32>(crc_) == qFromBigEndian<quint32>(checksum_.data()))
        orientation_ = exifOrientation(*exif_);
    // Without this, the next chunk's data would be appended too.
    exif_.reset();
}

bool PngChunkTracker::isKind(const char* kind) const {
    return std::memcmp(header_.data() + 4, kind, 4) == 0;
}

bool PngChunkTracker::finishChunk(QIODevice& file) {
    if (part_ == Part::Signature || part_ == Part::Header || (part_ == Part::Checksum && left_ == 0))
        return true;
    std::array<std::uint8_t, PIECE_BYTES> piece{};
    // Data with nothing left still enters the loop, since its checksum is due. `nextPart` must
    // then run, or reads of zero bytes would repeat forever.
    while (part_ == Part::Data || left_ > 0) {
        if (left_ == 0)
            nextPart();
        const qint64 wanted = std::min<qint64>(static_cast<qint64>(left_), PIECE_BYTES);
        if (file.read(reinterpret_cast<char*>(piece.data()), wanted) != wanted)
            return false;
        follow(std::span(piece).first(static_cast<std::size_t>(wanted)));
    }
    return static_cast<quint32>(crc_) == qFromBigEndian<quint32>(checksum_.data());
}

bool PngChunkTracker::walkToEnd(QIODevice& file) {
    std::array<std::uint8_t, HEADER_BYTES> header{};
    for (;;) {
        // `nextPart` runs only when more bytes come, so a header just read can be judged here
        // before its data is entered.
        if (part_ == Part::Header && left_ == 0) {
            const std::size_t length = qFromBigEndian<quint32>(header_.data());
            if (isKind("IEND") || length > MAX_CHUNK_LENGTH)
                return true;
            // Worked out before `nextPart`, which sets `hasSeenExif_`.
            const bool isWanted = isKind("eXIf") && !hasSeenExif_;
            nextPart();
            if (isWanted) {
                if (!finishChunk(file))
                    return true;
            } else if (const auto passed = static_cast<qint64>(length) + qint64{CHECKSUM_BYTES};
                       file.skip(passed) != passed) {
                return true;
            } else {
                // The skip took data and checksum together, so the state is set as though both had
                // been followed, and the next bytes start a header.
                part_ = Part::Checksum;
                left_ = 0;
            }
        }
        if (part_ != Part::Checksum || left_ != 0)
            return true;
        if (DecodeDeadline::hasPassed())
            return false;
        if (file.read(reinterpret_cast<char*>(header.data()), HEADER_BYTES) != HEADER_BYTES)
            return true;
        follow(header);
    }
}

}
