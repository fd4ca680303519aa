#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

// Texture look-ups of the main asset store (as the global functions) and the walk
// that collects the pictures a button tints.
class DisplayUtil {
public:
    static std::shared_ptr<platform::Texture> getTexture(const std::string& name);
    // Every texture whose name begins with the prefix, in name order.
    static std::vector<std::shared_ptr<platform::Texture>> getTextures(const std::string& prefix);
    static std::shared_ptr<platform::Texture> getTextureFrame(const std::string& prefix,
                                                              std::int32_t frame);
    static std::shared_ptr<platform::Image> getImage(const std::string& name);

    // Appends the pictures inside `container` that take a tint colour, depth first in
    // child order; a tintable child's own children are not visited. `out` is not cleared.
    static void getTintableChildren(const platform::DisplayObjectContainer& container,
                                    std::vector<std::shared_ptr<platform::DisplayObject>>& out);
    static bool isTintable(const platform::DisplayObject& object);
    // Sets the colour of a tintable object; others are left alone.
    static void setTint(platform::DisplayObject& object, std::uint32_t rgb);
};

} // namespace game
