#pragma once

#include "platform/serial/Amf3Value.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Amf3EncodeResult {
    std::vector<std::uint8_t> bytes;
    std::string error; // empty on success
    bool ok() const { return error.empty(); }
};

// Writes one value with the string, object and traits reference tables: a shared object
// met again is written as a reference, a repeated string or traits block likewise.
// Never throws; values the format cannot hold (an over-long string, sealed values that
// do not match their traits, externalizable traits, nesting past `maxDepth`) fail.
class Amf3Encoder {
public:
    explicit Amf3Encoder(int maxDepth = 256) : maxDepth_(maxDepth) {}
    Amf3EncodeResult encode(const Amf3Value& value) const;

private:
    int maxDepth_;
};

} // namespace platform
