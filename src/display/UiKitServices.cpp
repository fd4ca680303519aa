#include "display/UiKitServices.hpp"

#include "GameAudio.hpp"
#include "platform/display/Stage.hpp"

namespace game {

std::function<void(const std::string&, double)> UiKitServices::playSound;
std::function<std::shared_ptr<platform::Texture>(const std::string&)> UiKitServices::getTexture;
std::function<std::shared_ptr<platform::Stage>()> UiKitServices::stage;

void UiKitServices::reset() {
    playSound = nullptr;
    getTexture = nullptr;
    stage = nullptr;
}

void UiKitServices::playSfx(const std::string& name, double volume) {
    if (playSound) {
        playSound(name, volume);
    } else {
        GameAudio::playSfxByName(name, volume);
    }
}

std::shared_ptr<platform::Texture> UiKitServices::texture(const std::string& name) {
    return getTexture ? getTexture(name) : nullptr;
}

std::shared_ptr<platform::Stage> UiKitServices::getStage() {
    return stage ? stage() : nullptr;
}

} // namespace game
