/*
 * Resolves names to textures, images and per-frame transforms. Look-ups go through getTexture,
 * which gives null when no asset store is set, and the other texture functions pass that null on.
 */
#include "global/TextureLookup.hpp"

#include "global/GlobalServices.hpp"

namespace game {

std::shared_ptr<platform::Texture> getTexture(const std::string& name) {
    return GlobalServices::assets ? GlobalServices::assets->getTexture(name) : nullptr;
}

std::shared_ptr<platform::Image> getImage(const std::string& textureName) {
    auto texture = getTexture(textureName);
    return texture ? std::make_shared<platform::Image>(texture) : nullptr;
}

std::string textureFrameName(const std::string& prefixName, std::int32_t frame) {
    if (frame < 0) {
        return {};
    }
    std::string digits = std::to_string(frame);
    if (digits.size() < 4) {
        // Frame 12 gets two zeros and becomes 0012; 12345 is already longer and stays whole.
        digits.insert(0, 4 - digits.size(), '0');
    }
    return prefixName + "/" + digits;
}

std::shared_ptr<platform::Texture> getTextureFrame(const std::string& prefixName,
                                                   std::int32_t frame) {
    const std::string name = textureFrameName(prefixName, frame);
    return name.empty() ? nullptr : getTexture(name);
}

std::vector<platform::Matrix> getMatrixFrames(platform::TimelineAnimation& source,
                                              const std::string& name) {
    std::vector<platform::Matrix> frames;
    // Frames before the part first appears get this default-constructed matrix.
    platform::Matrix last;
    // Frames count from 1, so frame n lands at index n - 1; every frame adds one entry to keep
    // that mapping.
    for (int frame = 1; frame <= source.frameCount(); ++frame) {
        source.gotoAndStop(frame);
        if (auto part = source.part(name)) {
            last = part->matrix;
        }
        frames.push_back(last);
    }
    return frames;
}

} // namespace game
