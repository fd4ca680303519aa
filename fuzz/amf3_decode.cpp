// Decodes arbitrary bytes: must never crash, hang, leak or allocate without bound.
#include "Amf3FuzzSupport.hpp"
#include "platform/serial/Amf3Decoder.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::Amf3Decoder decoder(&fuzzing::profileAliases());
    auto result = decoder.decode({data, size});
    if (result.ok()) {
        if (result.consumed == 0 || result.consumed > size)
            std::abort();
        if (!platform::amf3Equal(result.value, result.value))
            std::abort();
    } else if (!result.value.isUndefined()) {
        std::abort();
    }
    return 0;
}
