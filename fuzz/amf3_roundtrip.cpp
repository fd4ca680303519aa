// Whatever decodes must encode, and decode again to an equal value.
#include "Amf3FuzzSupport.hpp"
#include "platform/serial/Amf3Decoder.hpp"
#include "platform/serial/Amf3Encoder.hpp"

#include <cstdio>
#include <cstdlib>

// Passes over input that the first decode rejects and sends the rest through the encoder and the
// same decoder again, aborting at a failed step so that the fuzzer records the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::Amf3Decoder decoder(&fuzzing::profileAliases());
    auto first = decoder.decode({data, size});
    if (!first.ok())
        return 0;
    auto encoded = platform::Amf3Encoder().encode(first.value);
    if (!encoded.ok()) {
        std::fprintf(stderr, "re-encode failed: %s\n", encoded.error.c_str());
        std::abort();
    }
    auto second = decoder.decode(encoded.bytes);
    if (!second.ok()) {
        std::fprintf(stderr, "re-decode failed: %s\n", second.error.c_str());
        std::abort();
    }
    // Bytes left over after the second decode count as a failure even when the values are equal.
    if (second.consumed != encoded.bytes.size() || !platform::amf3Equal(first.value, second.value))
        std::abort();
    return 0;
}
