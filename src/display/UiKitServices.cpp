/*
 * Forwards each request from the widgets to the game's global audio, texture lookup and stage.
 */
#include "display/UiKitServices.hpp"

#include "GameAudio.hpp"
#include "global/GlobalServices.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/Stage.hpp"

namespace game {

void UiKitServices::playSfx(const std::string& name, double volume) {
    GameAudio::playSfxByName(name, volume);
}

std::shared_ptr<platform::Texture> UiKitServices::texture(const std::string& name) {
    return getTexture(name);
}

std::shared_ptr<platform::Stage> UiKitServices::getStage() {
    // The global does not own the stage, so this gives null once it is gone.
    return GlobalServices::nativeStage.lock();
}

} // namespace game
