#pragma once

#include "animation/motion/GroupMotion.hpp"
#include "platform/display/Image.hpp"

#include <memory>
#include <string>

namespace game {

// The pointing labels of the fuel and swap-pets help: at scale 0.85 about an anchor.
std::shared_ptr<platform::Image> makeInstructionLabel(const std::string& textureName, double x,
                                                      double y, double anchorX, double anchorY);
// Hidden and at scale 0.3, the label shows 0.5 s into the entrance and grows back to 0.85.
void addLabelEntrance(GroupMotion& entrance, const std::shared_ptr<platform::Image>& label);

} // namespace game
