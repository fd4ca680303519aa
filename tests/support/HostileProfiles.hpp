#pragma once

// Profile files made to take a loader's memory or time: small payloads repeated by
// reference, and lists far longer than the profile can hold. Shared by the tests, the
// benchmark and the fuzz corpus writer.
#include "platform/serial/Amf3Markers.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hostile {

using Bytes = std::vector<std::uint8_t>;

// The largest profile file the game reads.
constexpr std::size_t maxFileBytes = 16u << 20;

inline void putU29(Bytes& out, std::uint32_t value) {
    if (value < 0x80) {
        out.push_back(static_cast<std::uint8_t>(value));
    } else if (value < 0x4000) {
        out.push_back(static_cast<std::uint8_t>(0x80 | (value >> 7)));
        out.push_back(static_cast<std::uint8_t>(value & 0x7F));
    } else if (value < 0x200000) {
        out.push_back(static_cast<std::uint8_t>(0x80 | (value >> 14)));
        out.push_back(static_cast<std::uint8_t>(0x80 | ((value >> 7) & 0x7F)));
        out.push_back(static_cast<std::uint8_t>(value & 0x7F));
    } else {
        out.push_back(static_cast<std::uint8_t>(0x80 | (value >> 22)));
        out.push_back(static_cast<std::uint8_t>(0x80 | ((value >> 15) & 0x7F)));
        out.push_back(static_cast<std::uint8_t>(0x80 | ((value >> 8) & 0x7F)));
        out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    }
}

// A member name inside a dynamic object (an inline string without a marker).
inline void putName(Bytes& out, const std::string& name) {
    putU29(out, static_cast<std::uint32_t>(name.size() << 1 | 1));
    out.insert(out.end(), name.begin(), name.end());
}

// An anonymous dynamic object with one member whose value the caller writes next.
inline Bytes openProfile(const std::string& member) {
    Bytes out = {platform::amf3::ObjectMarker, 0x0B, 0x01};
    putName(out, member);
    return out;
}

inline void closeProfile(Bytes& out) {
    out.push_back(0x01);
}

enum class Payload { Xml, String, ByteArray };

// A profile whose member "junk" is a dense array: one payload of `payloadBytes` bytes,
// then `references` references to it. The root object is entry 0 of the object table and
// the array entry 1, so the payload is object 2 (or string 1, after the member name).
inline Bytes referenceBomb(Payload kind, std::size_t payloadBytes, std::size_t references) {
    using namespace platform::amf3;
    Bytes out = openProfile("junk");
    out.push_back(ArrayMarker);
    putU29(out, static_cast<std::uint32_t>((references + 1) << 1 | 1));
    out.push_back(0x01); // no associative members
    const std::uint8_t marker = kind == Payload::Xml      ? XmlMarker
                                : kind == Payload::String ? StringMarker
                                                          : ByteArrayMarker;
    out.push_back(marker);
    putU29(out, static_cast<std::uint32_t>(payloadBytes << 1 | 1));
    out.insert(out.end(), payloadBytes, kind == Payload::ByteArray ? 0xA5 : 'x');
    const std::uint32_t reference = kind == Payload::String ? 1 : 2;
    for (std::size_t i = 0; i < references; ++i) {
        out.push_back(marker);
        putU29(out, reference << 1);
    }
    closeProfile(out);
    return out;
}

// The same bomb grown to fill the file limit: the largest payload, and beside it as many
// references as leave the shared payload inside a decode budget of 24 MiB (terabytes of
// copies where every reference copies it).
inline Bytes largestReferenceBomb(Payload kind) {
    const std::size_t references = 100'000;
    const std::size_t perReference = 2;
    return referenceBomb(kind, maxFileBytes - 64 - references * perReference, references);
}

// `bestDist_1` as an int vector of `count` items (a list that holds five).
inline Bytes giantIntVector(std::size_t count) {
    using namespace platform::amf3;
    Bytes out = openProfile("bestDist_1");
    out.push_back(VectorIntMarker);
    putU29(out, static_cast<std::uint32_t>(count << 1 | 1));
    out.push_back(0x00); // not fixed
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t v = static_cast<std::uint32_t>(i + 1);
        out.insert(out.end(),
                   {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                    static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
    }
    closeProfile(out);
    return out;
}

inline Bytes largestIntVector() {
    return giantIntVector((maxFileBytes - 64) / 4);
}

// `hat_ul` as a dense array of one-byte values filling the file.
inline Bytes giantDenseArray() {
    using namespace platform::amf3;
    Bytes out = openProfile("hat_ul");
    const std::size_t count = maxFileBytes - 64;
    out.push_back(ArrayMarker);
    putU29(out, static_cast<std::uint32_t>(count << 1 | 1));
    out.push_back(0x01);
    out.insert(out.end(), count, TrueMarker);
    closeProfile(out);
    return out;
}

// A profile object with members filling the file, all named "first" and each a new empty
// object: no count to refuse up front, so the tree grows member by member until the
// decode budget stops it.
inline Bytes manyMembers() {
    using namespace platform::amf3;
    Bytes out = {ObjectMarker, 0x0B, 0x01};
    putName(out, "first");
    out.insert(out.end(), {ObjectMarker, 0x0B, 0x01, 0x01}); // traits 1: anonymous, dynamic
    while (out.size() + 4 <= maxFileBytes - 64) {
        out.push_back(0x00);                               // the name: string 0 again
        out.insert(out.end(), {ObjectMarker, 0x05, 0x01}); // traits 1 again, no members
    }
    closeProfile(out);
    return out;
}

// A dense array of empty objects filling the file: every item a new object.
inline Bytes manyObjects() {
    using namespace platform::amf3;
    Bytes out = openProfile("junk");
    const std::size_t count = (maxFileBytes - 64) / 3;
    out.push_back(ArrayMarker);
    putU29(out, static_cast<std::uint32_t>(count << 1 | 1));
    out.push_back(0x01);
    out.insert(out.end(), {ObjectMarker, 0x0B, 0x01, 0x01});
    for (std::size_t i = 1; i < count; ++i)
        out.insert(out.end(), {ObjectMarker, 0x01, 0x01}); // traits 0 again, no members
    closeProfile(out);
    return out;
}

} // namespace hostile
