#pragma once

#include <cstdint>
#include <string>

namespace game {

// Decimal text with a comma between every group of three digits: 17000 -> "17,000".
std::string toNumber(std::int32_t value);

} // namespace game
