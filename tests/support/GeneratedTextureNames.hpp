#pragma once

#include "global/TextureLookup.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// Every texture name the generated sets hold, animation frames spelled out: a screen built
// over these alone shows where the game asks for a name it does not have.
inline std::vector<std::string> generatedTextureNames() {
    std::vector<std::string> names;
    std::ifstream table(std::string(FLUXPAWS_SOURCE_DIR) + "/tools/assetgen/texture_names.txt");
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string set, name;
        int frames = 0;
        if (line.empty() || line[0] == '#' || !(fields >> set >> name >> frames)) {
            continue;
        }
        if (frames == 0) {
            names.push_back(name);
        }
        for (int frame = 0; frame < frames; ++frame) {
            names.push_back(game::textureFrameName(name, frame));
        }
    }
    return names;
}

// Images without a texture anywhere under the object, by their parent chain.
inline void collectUntexturedImages(platform::DisplayObject& object,
                                    std::vector<std::string>& blank, const std::string& path) {
    if (auto* image = dynamic_cast<platform::Image*>(&object); image && !image->texture()) {
        blank.push_back(path);
    }
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i) {
            collectUntexturedImages(*container->getChildAt(i), blank,
                                    path + "/" + std::to_string(i));
        }
    }
}

inline void expectEveryImageTextured(platform::DisplayObject& object, const std::string& what) {
    std::vector<std::string> blank;
    collectUntexturedImages(object, blank, what);
    EXPECT_TRUE(blank.empty()) << what << ": " << testing::PrintToString(blank);
}

} // namespace testsupport
