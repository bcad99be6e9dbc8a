#include "platform/graphics/codecs/LosslessCodes.h"

#include <array>
#include <bitset>
#include <memory>
#include <vector>

namespace brimlux::inline platform {
namespace {

const QString DAMAGED = "The WebP's lossless stream is damaged";

/// A lossless picture's payload opens with this byte, then its size and flags, 40 bits in all.
constexpr std::uint8_t SIGNATURE = 0x2F;
constexpr std::size_t HEADER_BYTES = 5;
constexpr int SIDE_BITS = 14;
constexpr int VERSION_BITS = 3;

constexpr int NUM_LITERALS = 256;
constexpr int NUM_LENGTH_CODES = 24;
constexpr int NUM_DISTANCE_CODES = 40;
constexpr int MAX_CACHE_BITS = 11;
constexpr int MAX_CODE_LENGTH = 15;
/// The order in which the lengths of the code-length code are stored.
constexpr std::array<int, 19> CODE_LENGTH_ORDER{17, 18, 0, 1,  2,  3,  4,  5,  16, 6,
                                                7,  8,  9, 10, 11, 12, 13, 14, 15};
/// Code lengths 16 to 18 repeat: the last length that was not 0, or 0; so many times and so many bits more.
constexpr std::array<int, 3> REPEAT_EXTRA_BITS{2, 3, 7};
constexpr std::array<int, 3> REPEAT_AT_LEAST{3, 3, 11};
/// The first code lengths that a repeat of the last one copies, before any has been read.
constexpr std::uint8_t FIRST_REPEATED_LENGTH = 8;
/// Each transform is named by 2 bits.
enum Transform { PREDICTOR, CROSS_COLOUR, SUBTRACT_GREEN, COLOUR_INDEXING, NUM_TRANSFORMS };
constexpr std::uint32_t CACHE_MULTIPLIER = 0x1E35A7BD;
/// The groups that the entropy image names sit in its red and green.
constexpr std::uint32_t GROUP_SHIFT = 8;
constexpr std::uint32_t GROUP_MASK = 0xFFFF;
/// Above this many named groups, or more than the picture has pixels, libwebp builds only the groups used.
constexpr int MOST_GROUPS_BUILT_AS_NAMED = 1000;

/// The nearest pixels, as (columns to the left, rows up), that the first 120 distance codes stand for.
constexpr std::array<std::array<int, 2>, 120> NEAR_PIXELS{{
    {0, 1},  {1, 0},  {1, 1},  {-1, 1}, {0, 2},  {2, 0},  {1, 2},  {-1, 2}, {2, 1},  {-2, 1}, {2, 2}, {-2, 2},
    {0, 3},  {3, 0},  {1, 3},  {-1, 3}, {3, 1},  {-3, 1}, {2, 3},  {-2, 3}, {3, 2},  {-3, 2}, {0, 4}, {4, 0},
    {1, 4},  {-1, 4}, {4, 1},  {-4, 1}, {3, 3},  {-3, 3}, {2, 4},  {-2, 4}, {4, 2},  {-4, 2}, {0, 5}, {3, 4},
    {-3, 4}, {4, 3},  {-4, 3}, {5, 0},  {1, 5},  {-1, 5}, {5, 1},  {-5, 1}, {2, 5},  {-2, 5}, {5, 2}, {-5, 2},
    {4, 4},  {-4, 4}, {3, 5},  {-3, 5}, {5, 3},  {-5, 3}, {0, 6},  {6, 0},  {1, 6},  {-1, 6}, {6, 1}, {-6, 1},
    {2, 6},  {-2, 6}, {6, 2},  {-6, 2}, {4, 5},  {-4, 5}, {5, 4},  {-5, 4}, {3, 6},  {-3, 6}, {6, 3}, {-6, 3},
    {0, 7},  {7, 0},  {1, 7},  {-1, 7}, {5, 5},  {-5, 5}, {7, 1},  {-7, 1}, {4, 6},  {-4, 6}, {6, 4}, {-6, 4},
    {2, 7},  {-2, 7}, {7, 2},  {-7, 2}, {3, 7},  {-3, 7}, {7, 3},  {-7, 3}, {5, 6},  {-5, 6}, {6, 5}, {-6, 5},
    {8, 0},  {4, 7},  {-4, 7}, {7, 4},  {-7, 4}, {8, 1},  {8, 2},  {6, 6},  {-6, 6}, {8, 3},  {5, 7}, {-5, 7},
    {7, 5},  {-7, 5}, {8, 4},  {6, 7},  {-6, 7}, {7, 6},  {-7, 6}, {8, 5},  {7, 7},  {-7, 7}, {8, 6}, {8, 7},
}};

/// The most that libwebp's tables take for one code: see `worstTableBytes`.
constexpr qint64 ROOT_ENTRIES = 256;
constexpr qint64 SPARE_SECOND_LEVEL_ENTRIES = 254;
constexpr qint64 ENTRY_BYTES = 4;
/// What libwebp keeps for a group besides its tables, with room to spare.
constexpr qint64 GROUP_RECORD_BYTES = 1024;

/// Reads a stream's bits from the lowest of each byte up. Past the end it reads zeros, and says so.
class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    /// At most 24 bits.
    std::uint32_t read(int count) {
        const std::size_t byte = bit_ / 8;
        std::uint64_t window = 0;
        for (std::size_t i = 0; i < sizeof(std::uint32_t) && byte + i < bytes_.size(); ++i)
            window |= std::uint64_t{bytes_[byte + i]} << (8 * i);
        const auto value = static_cast<std::uint32_t>(window >> (bit_ % 8)) & ((1U << count) - 1);
        bit_ += static_cast<std::size_t>(count);
        return value;
    }
    [[nodiscard]] bool isPastEnd() const { return bit_ > bytes_.size() * 8; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t bit_ = 0;
};

/// A canonical prefix code, read a bit at a time from the first bit of each code word.
class PrefixCode {
public:
    /// An error unless the lengths make a complete code, or give a single symbol, which takes no bits.
    static Result<PrefixCode> fromLengths(std::span<const std::uint8_t> lengths) {
        PrefixCode code;
        for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
            if (lengths[symbol] != 0) {
                ++code.counts_.at(lengths[symbol]);
                code.symbols_.push_back(static_cast<int>(symbol));
            }
        }
        if (code.symbols_.size() == 1)
            return code;
        int open = 1;
        for (int length = 1; length <= MAX_CODE_LENGTH && open >= 0; ++length)
            open = 2 * open - code.counts_.at(static_cast<std::size_t>(length));
        if (open != 0)
            return Error{DAMAGED};
        std::ranges::stable_sort(code.symbols_, {}, [&](int symbol) { return lengths[symbol]; });
        return code;
    }

    int decode(BitReader& in) const {
        if (symbols_.size() == 1)
            return symbols_.front();
        int word = 0;
        int first = 0;
        int index = 0;
        for (int length = 1; length <= MAX_CODE_LENGTH; ++length) {
            word |= static_cast<int>(in.read(1));
            const int count = counts_.at(static_cast<std::size_t>(length));
            if (word - first < count)
                return symbols_.at(static_cast<std::size_t>(index + word - first));
            index += count;
            first = (first + count) << 1;
            word <<= 1;
        }
        return symbols_.front();
    }

private:
    std::array<int, MAX_CODE_LENGTH + 1> counts_{};
    std::vector<int> symbols_;
};

Result<PrefixCode> readCode(BitReader& in, int alphabet) {
    std::vector<std::uint8_t> lengths(static_cast<std::size_t>(alphabet), 0);
    if (in.read(1) != 0) {
        // One or two symbols, each given whole.
        const bool isPair = in.read(1) != 0;
        const bool isFirstWide = in.read(1) != 0;
        std::vector<std::uint32_t> symbols{in.read(isFirstWide ? 8 : 1)};
        if (isPair)
            symbols.push_back(in.read(8));
        for (const std::uint32_t symbol : symbols) {
            if (symbol < lengths.size())
                lengths[symbol] = 1;
        }
    } else {
        std::array<std::uint8_t, CODE_LENGTH_ORDER.size()> lengthLengths{};
        const std::uint32_t numLengthLengths = in.read(4) + 4;
        for (std::size_t index = 0; index < numLengthLengths; ++index)
            lengthLengths.at(static_cast<std::size_t>(CODE_LENGTH_ORDER.at(index))) =
                static_cast<std::uint8_t>(in.read(3));
        const auto lengthCode = PrefixCode::fromLengths(lengthLengths);
        if (!lengthCode)
            return lengthCode.error();
        std::uint32_t numTokens = alphabet;
        if (in.read(1) != 0) {
            numTokens = 2 + in.read(2 + 2 * static_cast<int>(in.read(3)));
            if (numTokens > lengths.size())
                return Error{DAMAGED};
        }
        std::uint8_t repeated = FIRST_REPEATED_LENGTH;
        for (std::size_t symbol = 0; symbol < lengths.size() && numTokens-- > 0;) {
            const int token = lengthCode->decode(in);
            if (token <= MAX_CODE_LENGTH) {
                lengths[symbol++] = static_cast<std::uint8_t>(token);
                repeated = token != 0 ? static_cast<std::uint8_t>(token) : repeated;
                continue;
            }
            const auto kind = static_cast<std::size_t>(token - MAX_CODE_LENGTH - 1);
            const std::size_t count = in.read(REPEAT_EXTRA_BITS.at(kind)) + REPEAT_AT_LEAST.at(kind);
            if (count > lengths.size() - symbol)
                return Error{DAMAGED};
            std::fill_n(lengths.begin() + static_cast<std::ptrdiff_t>(symbol), count,
                        kind == 0 ? repeated : 0);
            symbol += count;
        }
    }
    if (in.isPastEnd())
        return Error{DAMAGED};
    return PrefixCode::fromLengths(lengths);
}

/// The five codes of a group: green with lengths and cached colours, red, blue, alpha, and distance.
Result<std::array<PrefixCode, 5>> readGroup(BitReader& in, int cacheBits) {
    const int cacheSize = cacheBits > 0 ? 1 << cacheBits : 0;
    std::array<PrefixCode, 5> codes;
    const std::array<int, 5> alphabets{NUM_LITERALS + NUM_LENGTH_CODES + cacheSize, NUM_LITERALS,
                                       NUM_LITERALS, NUM_LITERALS, NUM_DISTANCE_CODES};
    for (std::size_t index = 0; index < codes.size(); ++index) {
        auto code = readCode(in, alphabets.at(index));
        if (!code)
            return code.error();
        codes.at(index) = std::move(*code);
    }
    return codes;
}

Result<int> readCacheBits(BitReader& in) {
    if (in.read(1) == 0)
        return 0;
    const auto bits = static_cast<int>(in.read(4));
    if (bits < 1 || bits > MAX_CACHE_BITS)
        return Error{DAMAGED};
    return bits;
}

/// A length or a distance: its prefix, then so many bits more.
std::uint32_t valueOf(int prefix, BitReader& in) {
    if (prefix < 4)
        return static_cast<std::uint32_t>(prefix) + 1;
    const int extraBits = (prefix - 2) >> 1;
    const auto offset = static_cast<std::uint32_t>(2 + (prefix & 1)) << extraBits;
    return offset + in.read(extraBits) + 1;
}

qint64 distanceOf(std::uint32_t code, int width) {
    if (code > NEAR_PIXELS.size())
        return qint64{code} - static_cast<qint64>(NEAR_PIXELS.size());
    const auto& [left, up] = NEAR_PIXELS.at(code - 1);
    return std::max<qint64>(left + qint64{up} * width, 1);
}

qint64 subSampled(qint64 side, int bits) {
    return (side + (qint64{1} << bits) - 1) >> bits;
}

/// One of the small images that a stream carries for its transforms and its entropy image, with one group
/// of codes and no entropy image of its own.
Result<std::vector<std::uint32_t>> readImage(BitReader& in, qint64 width, qint64 height) {
    const auto cacheBits = readCacheBits(in);
    if (!cacheBits)
        return cacheBits.error();
    const auto codes = readGroup(in, *cacheBits);
    if (!codes)
        return codes.error();
    const auto& [green, red, blue, alpha, distances] = *codes;
    std::vector<std::uint32_t> cache(std::size_t{1} << *cacheBits);
    const auto cached = [&](std::uint32_t argb) {
        if (*cacheBits > 0)
            cache[(argb * CACHE_MULTIPLIER) >> (32 - *cacheBits)] = argb;
        return argb;
    };
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
    for (std::size_t at = 0; at < pixels.size();) {
        if (in.isPastEnd())
            return Error{DAMAGED};
        const int symbol = green.decode(in);
        if (symbol < NUM_LITERALS) {
            const auto r = static_cast<std::uint32_t>(red.decode(in));
            const auto b = static_cast<std::uint32_t>(blue.decode(in));
            const auto a = static_cast<std::uint32_t>(alpha.decode(in));
            pixels[at++] = cached(a << 24 | r << 16 | static_cast<std::uint32_t>(symbol) << 8 | b);
        } else if (symbol < NUM_LITERALS + NUM_LENGTH_CODES) {
            const std::size_t length = valueOf(symbol - NUM_LITERALS, in);
            const auto distance = static_cast<std::size_t>(
                distanceOf(valueOf(distances.decode(in), in), static_cast<int>(width)));
            if (distance > at || length > pixels.size() - at)
                return Error{DAMAGED};
            for (std::size_t end = at + length; at < end; ++at)
                pixels[at] = cached(pixels[at - distance]);
        } else {
            pixels[at] = cached(cache.at(static_cast<std::size_t>(symbol - NUM_LITERALS - NUM_LENGTH_CODES)));
            ++at;
        }
    }
    return pixels;
}

}

Result<LosslessCodes> LosslessCodes::read(std::span<const std::uint8_t> stream, QSize size,
                                          qint64 maxTableBytes) {
    BitReader in(stream);
    qint64 width = size.width();
    const qint64 height = size.height();
    std::bitset<NUM_TRANSFORMS> seen;
    while (in.read(1) != 0) {
        const auto transform = static_cast<Transform>(in.read(2));
        if (seen.test(transform))
            return Error{DAMAGED};
        seen.set(transform);
        if (transform == PREDICTOR || transform == CROSS_COLOUR) {
            const int bits = static_cast<int>(in.read(3)) + 2;
            if (const auto image = readImage(in, subSampled(width, bits), subSampled(height, bits)); !image)
                return image.error();
        } else if (transform == COLOUR_INDEXING) {
            const int numColours = static_cast<int>(in.read(8)) + 1;
            if (const auto image = readImage(in, numColours, 1); !image)
                return image.error();
            // Few colours are packed several to a byte.
            width = subSampled(width, numColours > 16 ? 0 : numColours > 4 ? 1 : numColours > 2 ? 2 : 3);
        }
    }
    LosslessCodes codes;
    const auto cacheBits = readCacheBits(in);
    if (!cacheBits)
        return cacheBits.error();
    codes.cacheBits = *cacheBits;
    if (in.read(1) != 0) {
        const int bits = static_cast<int>(in.read(3)) + 2;
        const auto groups = readImage(in, subSampled(width, bits), subSampled(height, bits));
        if (!groups)
            return groups.error();
        auto used = std::make_unique<std::bitset<GROUP_MASK + 1>>();
        int numUsed = 0;
        for (const std::uint32_t pixel : *groups) {
            const std::uint32_t group = (pixel >> GROUP_SHIFT) & GROUP_MASK;
            codes.numNamed = std::max(codes.numNamed, static_cast<int>(group) + 1);
            numUsed += used->test(group) ? 0 : 1;
            used->set(group);
        }
        codes.numGroups = codes.numNamed > MOST_GROUPS_BUILT_AS_NAMED || codes.numNamed > width * height
                              ? numUsed
                              : codes.numNamed;
    }
    if (codes.worstTableBytes() > maxTableBytes)
        return Error{"The WebP's lossless stream names more prefix codes than can be built"};
    // Every group named is read, built or not, so a stream whose groups cannot be read is damaged. Here the
    // codes are built one group at a time.
    for (int group = 0; group < codes.numNamed; ++group) {
        if (const auto read = readGroup(in, codes.cacheBits); !read)
            return read.error();
    }
    return codes;
}

Result<LosslessCodes> LosslessCodes::readPicture(std::span<const std::uint8_t> payload,
                                                 qint64 maxTableBytes) {
    if (payload.size() < HEADER_BYTES)
        return Error{DAMAGED};
    BitReader header(payload);
    if (header.read(8) != SIGNATURE)
        return Error{DAMAGED};
    const auto width = static_cast<int>(header.read(SIDE_BITS)) + 1;
    const auto height = static_cast<int>(header.read(SIDE_BITS)) + 1;
    header.read(1);
    if (header.read(VERSION_BITS) != 0)
        return Error{DAMAGED};
    return read(payload.subspan(HEADER_BYTES), QSize(width, height), maxTableBytes);
}

qint64 LosslessCodes::worstTableBytes() const {
    const qint64 cacheSize = cacheBits > 0 ? qint64{1} << cacheBits : 0;
    const qint64 symbols =
        NUM_LITERALS + NUM_LENGTH_CODES + cacheSize + 3 * NUM_LITERALS + NUM_DISTANCE_CODES;
    const qint64 entries = 5 * (ROOT_ENTRIES + SPARE_SECOND_LEVEL_ENTRIES) + symbols;
    return numGroups * (entries * ENTRY_BYTES + GROUP_RECORD_BYTES);
}

}
