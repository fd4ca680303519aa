#include "global/ToNumber.hpp"

namespace game {

std::string toNumber(std::int32_t value) {
    // Work on the magnitude in 64 bits: negating the most negative int overflows.
    const std::int64_t wide = value;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string out = wide < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        const std::size_t left = digits.size() - i - 1;
        if (left > 0 && left % 3 == 0) {
            out += ',';
        }
    }
    return out;
}

} // namespace game
