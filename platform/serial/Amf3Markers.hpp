/*
 * Gives the marker bytes that the encoder writes and the decoder switches on, with the number
 * limits the encoder checks.
 */
#pragma once

#include <cstdint>

namespace platform::amf3 {

// Type markers of the format.
enum Marker : std::uint8_t {
    UndefinedMarker = 0x00,
    NullMarker = 0x01,
    FalseMarker = 0x02,
    TrueMarker = 0x03,
    IntegerMarker = 0x04,
    DoubleMarker = 0x05,
    StringMarker = 0x06,
    XmlDocumentMarker = 0x07,
    DateMarker = 0x08,
    ArrayMarker = 0x09,
    ObjectMarker = 0x0A,
    XmlMarker = 0x0B,
    ByteArrayMarker = 0x0C,
    VectorIntMarker = 0x0D,
    VectorUIntMarker = 0x0E,
    VectorDoubleMarker = 0x0F,
    VectorObjectMarker = 0x10,
    DictionaryMarker = 0x11,
};

// The range of 29-bit two's complement: -268435456 to 268435455.
constexpr std::int64_t minInteger = -(std::int64_t{1} << 28);
constexpr std::int64_t maxInteger = (std::int64_t{1} << 28) - 1;
// Lengths and object references lose one of these bits to the inline flag.
constexpr std::uint32_t maxU29 = (std::uint32_t{1} << 29) - 1;

} // namespace platform::amf3
