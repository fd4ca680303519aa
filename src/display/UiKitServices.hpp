#pragma once

#include "platform/display/Texture.hpp"

#include <memory>
#include <string>

namespace platform {
class Stage;
} // namespace platform

namespace game {

// What the buttons and widgets take from the app: button sounds through the game's
// audio, textures by name from the main store and the stage whose touches the scrolling
// list follows.
class UiKitServices {
public:
    static void playSfx(const std::string& name, double volume = 1);
    // None when unknown or before the store is up.
    static std::shared_ptr<platform::Texture> texture(const std::string& name);
    // None before start-up made it.
    static std::shared_ptr<platform::Stage> getStage();
};

} // namespace game
