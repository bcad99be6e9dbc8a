#include "platform/graphics/codecs/WebpChunks.h"

#include "platform/graphics/codecs/Exif.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace brimlux::inline platform {
namespace {

using Chunk = WebpChunks::Chunk;

/// "RIFF", the count of the bytes that follow, and "WEBP".
constexpr qint64 RIFF_HEADER_BYTES = 12;
constexpr qint64 RIFF_COUNT_AT = 4;
/// A chunk's name and the length of its payload, which is padded to an even length.
constexpr qint64 CHUNK_HEADER_BYTES = 8;
/// An animation frame's payload opens with its place, size, duration and flags; its picture's chunks follow.
constexpr qint64 FRAME_HEADER_BYTES = 16;
constexpr std::uint8_t ANIMATION_FLAG = 0x02;
constexpr std::uint8_t EXIF_FLAG = 0x08;

const QString CUT = "The WebP is cut short";

qint64 paddedEnd(const Chunk& chunk) {
    return chunk.at + CHUNK_HEADER_BYTES + chunk.size + (chunk.size & 1);
}

std::span<const std::uint8_t> payloadOf(QByteArrayView file, const Chunk& chunk) {
    return {reinterpret_cast<const std::uint8_t*>(file.data()) + chunk.at + CHUNK_HEADER_BYTES,
            static_cast<std::size_t>(chunk.size)};
}

/// Calls `visit(name, chunk, isWhole)` for each chunk that begins between `begin` and `end`, in turn, until
/// it returns false or a chunk runs past `end`. Lengths are 32 bits and offsets within the file, so their
/// sums cannot overflow 64 bits.
template <typename Visit>
void walk(QByteArrayView file, qint64 begin, qint64 end, Visit visit) {
    for (qint64 at = begin; end - at >= CHUNK_HEADER_BYTES;) {
        const Chunk chunk{at, qint64{qFromLittleEndian<quint32>(file.data() + at + 4)}};
        const bool isWhole = chunk.at + CHUNK_HEADER_BYTES + chunk.size <= end;
        if (!visit(file.sliced(at, 4), chunk, isWhole) || !isWhole)
            return;
        at = paddedEnd(chunk);
    }
}

bool isImage(QByteArrayView name) {
    return name == "VP8 " || name == "VP8L";
}

}

Result<WebpChunks> WebpChunks::find(QByteArrayView file) {
    if (file.size() < RIFF_HEADER_BYTES)
        return Error{CUT};
    const qint64 end =
        std::min<qint64>(file.size(), qFromLittleEndian<quint32>(file.data() + RIFF_COUNT_AT) + 8);
    WebpChunks found;
    bool isCut = false;
    // The picture's own chunks: the alpha plane, then the image.
    const auto takePicture = [&](QByteArrayView name, const Chunk& chunk, bool isWhole) {
        if (name == "ALPH" || isImage(name))
            isCut = isCut || !isWhole;
        if (name == "ALPH")
            found.alpha_ = chunk;
        if (!isImage(name))
            return true;
        found.image_ = chunk;
        found.isLossless_ = name == "VP8L";
        if (found.isLossless_)
            found.alpha_.reset();
        return false;
    };
    std::uint8_t flags = 0;
    walk(file, RIFF_HEADER_BYTES, end, [&](QByteArrayView name, const Chunk& chunk, bool isWhole) {
        if (chunk.at == RIFF_HEADER_BYTES && name != "VP8X")
            return takePicture(name, chunk, isWhole) && false;
        if (chunk.at == RIFF_HEADER_BYTES) {
            isCut = !isWhole;
            found.header_ = chunk;
            if (isWhole && chunk.size > 0)
                flags = static_cast<std::uint8_t>(file[chunk.at + CHUNK_HEADER_BYTES]);
            return true;
        }
        const bool isAnimation = (flags & ANIMATION_FLAG) != 0;
        // What follows the picture may be cut; what comes before it may not.
        isCut = isCut || (!isWhole && !(isAnimation ? found.frame_ : found.image_));
        if (name == "EXIF" && isWhole && (flags & EXIF_FLAG) != 0 && !found.exif_)
            found.exif_ = chunk;
        else if (isAnimation && name == "ANIM" && !found.animation_)
            found.animation_ = chunk;
        else if (isAnimation && name == "ANMF" && !found.frame_) {
            isCut = isCut || chunk.size < FRAME_HEADER_BYTES;
            found.frame_ = chunk;
            if (!isCut)
                walk(file, chunk.at + CHUNK_HEADER_BYTES + FRAME_HEADER_BYTES,
                     chunk.at + CHUNK_HEADER_BYTES + chunk.size, takePicture);
        } else if (!isAnimation && !found.image_)
            takePicture(name, chunk, isWhole);
        const bool hasPicture = isAnimation ? found.frame_.has_value() : found.image_.has_value();
        return !isCut && !(hasPicture && (found.exif_ || (flags & EXIF_FLAG) == 0));
    });
    if (isCut)
        return Error{CUT};
    if (!found.image_)
        return Error{"The WebP holds no picture"};
    return found;
}

WebpChunks WebpChunks::keepOnlyThePicture(QByteArray& file) const {
    using Member = std::optional<Chunk> WebpChunks::*;
    std::vector<Member> kept{&WebpChunks::header_};
    if (frame_)
        kept.insert(kept.end(), {&WebpChunks::animation_, &WebpChunks::frame_});
    else
        kept.insert(kept.end(), {&WebpChunks::alpha_, &WebpChunks::image_});
    std::erase_if(kept, [&](Member member) { return !(this->*member); });
    std::ranges::sort(kept, {}, [&](Member member) { return (this->*member)->at; });

    WebpChunks left;
    left.isLossless_ = isLossless_;
    char* const bytes = file.data();
    qint64 to = RIFF_HEADER_BYTES;
    for (const Member member : kept) {
        const Chunk& chunk = *(this->*member);
        // Moved up in order, so a chunk never lands on one still to be moved. The last may lack its pad.
        const qint64 length = std::min<qint64>(paddedEnd(chunk), file.size()) - chunk.at;
        std::memmove(bytes + to, bytes + chunk.at, static_cast<std::size_t>(length));
        left.*member = Chunk{to, chunk.size};
        if (member == &WebpChunks::frame_) {
            // The first frame's own chunks move with it.
            for (const Member inner : {&WebpChunks::alpha_, &WebpChunks::image_}) {
                if (this->*inner)
                    left.*inner = Chunk{(this->*inner)->at + to - chunk.at, (this->*inner)->size};
            }
        }
        to += length;
    }
    file.resize(to);
    qToLittleEndian(static_cast<quint32>(to - 8), file.data() + RIFF_COUNT_AT);
    return left;
}

std::optional<int> WebpChunks::orientation(QByteArrayView file) const {
    return exif_ ? exifOrientation(payloadOf(file, *exif_)) : std::nullopt;
}

std::optional<std::span<const std::uint8_t>> WebpChunks::alpha(QByteArrayView file) const {
    if (!alpha_ || isLossless_)
        return {};
    return payloadOf(file, *alpha_);
}

std::optional<std::span<const std::uint8_t>> WebpChunks::lossless(QByteArrayView file) const {
    if (!image_ || !isLossless_)
        return {};
    return payloadOf(file, *image_);
}

}
