#pragma once

#include "platform/display/Texture.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Stage;
} // namespace platform

namespace game {

// What the buttons and widgets take from outside beyond the global functions: how to
// play a button sound (GameAudio's effects when unset), textures by name and the stage
// whose touches the scrolling list follows. Tests put their own doubles in.
class UiKitServices {
public:
    static std::function<void(const std::string& name, double volume)> playSound;
    static std::function<std::shared_ptr<platform::Texture>(const std::string& name)> getTexture;
    static std::function<std::shared_ptr<platform::Stage>()> stage;

    // Every hook back to unset.
    static void reset();

    static void playSfx(const std::string& name, double volume = 1);
    // None when unset or unknown.
    static std::shared_ptr<platform::Texture> texture(const std::string& name);
    static std::shared_ptr<platform::Stage> getStage();
};

} // namespace game
