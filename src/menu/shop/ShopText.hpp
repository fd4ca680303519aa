#pragma once

#include "platform/display/TextField.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

// A text box of the shop in one of the game's two faces.
std::shared_ptr<platform::TextField>
makeShopText(double width, double height, const std::string& text, const std::string& fontName,
             double fontSize, std::uint32_t color, platform::HAlign align = platform::HAlign::Left);

} // namespace game
