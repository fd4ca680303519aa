/*
 * Forwards texture and image look-ups to the game-wide functions and the shared asset store, and
 * finds and colours the display objects that take a tint. The tint helpers work as a pair:
 * getTintableChildren collects what isTintable accepts, and setTint can then colour each of those.
 */
#include "utils/DisplayUtil.hpp"

#include "global/GlobalServices.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"

namespace game {

std::shared_ptr<platform::Texture> DisplayUtil::getTexture(const std::string& name) {
    // The game:: qualifier is needed: a bare getTexture would find this member and call itself
    // without end.
    return game::getTexture(name);
}

std::vector<std::shared_ptr<platform::Texture>>
DisplayUtil::getTextures(const std::string& prefix) {
    // Before the store is set up the result is an empty list, not an error.
    if (!GlobalServices::assets) {
        return {};
    }
    return GlobalServices::assets->getTextures(prefix);
}

std::shared_ptr<platform::Texture> DisplayUtil::getTextureFrame(const std::string& prefix,
                                                                std::int32_t frame) {
    return game::getTextureFrame(prefix, frame);
}

std::shared_ptr<platform::Image> DisplayUtil::getImage(const std::string& name) {
    return game::getImage(name);
}

// Has to accept the same types as setTint, or collected objects would silently keep their colour.
bool DisplayUtil::isTintable(const platform::DisplayObject& object) {
    return dynamic_cast<const platform::Quad*>(&object) != nullptr ||
           dynamic_cast<const platform::TextField*>(&object) != nullptr;
}

void DisplayUtil::setTint(platform::DisplayObject& object, std::uint32_t rgb) {
    if (auto* quad = dynamic_cast<platform::Quad*>(&object)) {
        quad->setColor(rgb);
    } else if (auto* text = dynamic_cast<platform::TextField*>(&object)) {
        text->setColor(rgb);
    }
}

void DisplayUtil::getTintableChildren(const platform::DisplayObjectContainer& container,
                                      std::vector<std::shared_ptr<platform::DisplayObject>>& out) {
    for (const auto& child : container.children()) {
        if (!child) {
            continue;
        }
        if (isTintable(*child)) {
            out.push_back(child);
        } else if (auto* inner =
                       dynamic_cast<const platform::DisplayObjectContainer*>(child.get())) {
            getTintableChildren(*inner, out);
        }
    }
}

} // namespace game
