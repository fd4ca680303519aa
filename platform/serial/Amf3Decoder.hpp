#pragma once

#include "platform/serial/Amf3Value.hpp"
#include "platform/serial/ClassAliasRegistry.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

struct Amf3DecodeLimits {
    int maxDepth = 64;                          // nested arrays, objects, vectors...
    std::size_t maxAllocationBytes = 64u << 20; // everything the decoded tree holds
};

struct Amf3DecodeResult {
    Amf3Value value;
    std::string error; // empty on success
    std::size_t consumed = 0;
    // The memory ran out part way: the input may well be sound, only unread.
    bool outOfMemory = false;
    bool ok() const { return error.empty(); }
};

// Reads one value. Made for outside input: every count and reference is checked against
// the bytes left and the tables read so far, nesting and total allocation are bounded,
// a reference to an object that is still being read (a cycle) is refused, and so are
// externalizable traits and typed objects whose alias is not registered. A reference
// shares the value it names, except a string, whose copy is charged again. Never throws.
class Amf3Decoder {
public:
    explicit Amf3Decoder(const ClassAliasRegistry* aliases = nullptr, Amf3DecodeLimits limits = {})
        : aliases_(aliases), limits_(limits) {}

    Amf3DecodeResult decode(std::span<const std::uint8_t> bytes) const;

private:
    const ClassAliasRegistry* aliases_;
    Amf3DecodeLimits limits_;
};

} // namespace platform
