#include "platform/graphics/codecs/PngChunkTracker.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace brimlux::inline platform {

void PngChunkTracker::follow(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        if (left_ == 0)
            nextPart();
        const std::span<const std::uint8_t> piece = bytes.first(std::min(left_, bytes.size()));
        switch (part_) {
        case Part::Signature:
            break;
        case Part::Header:
            std::ranges::copy(piece, header_.end() - static_cast<std::ptrdiff_t>(left_));
            break;
        case Part::Data:
            crc_ = crc32(crc_, piece.data(), static_cast<uInt>(piece.size()));
            break;
        case Part::Checksum:
            std::ranges::copy(piece, checksum_.end() - static_cast<std::ptrdiff_t>(left_));
            break;
        }
        left_ -= piece.size();
        bytes = bytes.subspan(piece.size());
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
        crc_ = crc32(0, header_.data() + 4, 4);
        break;
    case Part::Data:
        part_ = Part::Checksum;
        left_ = CHECKSUM_BYTES;
        break;
    }
}

bool PngChunkTracker::finishChunk(QIODevice& file) {
    if (part_ == Part::Signature || part_ == Part::Header || (part_ == Part::Checksum && left_ == 0))
        return true;
    constexpr qint64 PIECE_BYTES = qint64{16} << 10;
    std::array<std::uint8_t, PIECE_BYTES> piece{};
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

}
