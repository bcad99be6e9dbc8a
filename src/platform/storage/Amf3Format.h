#pragma once

#include <cstdint>

/// The constants of the wire format, for its reader and its writer.
namespace brimlux::inline platform::amf3 {

enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    Array = 0x09,
    Object = 0x0A,
    ByteArray = 0x0C,
};

inline constexpr int INTEGER_LIMIT = 1 << 28;

/// The low bits of the number that follows a marker. Where an "inline" bit is clear, the bits above it are
/// the index of something that came earlier.
inline constexpr std::uint32_t INLINE_VALUE = 0b0001;
inline constexpr std::uint32_t INLINE_TRAITS = 0b0010;
inline constexpr std::uint32_t EXTERNALIZABLE = 0b0100;
inline constexpr std::uint32_t DYNAMIC = 0b1000;

}
