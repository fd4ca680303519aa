#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>
#include <string>

namespace game {

// A caption, an icon and a distance side by side ("To Pass Level", icon, "1200m").
std::shared_ptr<platform::DisplayObjectContainer>
makeDistanceLine(const std::string& caption, const std::string& iconName, const std::string& value);

} // namespace game
