#pragma once

#include "platform/assets/TimelineAnimation.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Look-ups in the main asset store; a name the store lacks gives none.
std::shared_ptr<platform::Texture> getTexture(const std::string& name);
// A new image each call; none when the store lacks the texture.
std::shared_ptr<platform::Image> getImage(const std::string& textureName);
// The texture named prefix + "/" + the frame padded to four digits ("hats/0012").
// A negative frame names no texture and gives none.
std::shared_ptr<platform::Texture> getTextureFrame(const std::string& prefixName,
                                                   std::int32_t frame);
// The name getTextureFrame looks up; empty for a negative frame.
std::string textureFrameName(const std::string& prefixName, std::int32_t frame);
// The transform of the part `name` on every frame, frame 1 first; the animation is
// left on its last frame. A frame without the part repeats the previous transform.
std::vector<platform::Matrix> getMatrixFrames(platform::TimelineAnimation& source,
                                              const std::string& name);

} // namespace game
