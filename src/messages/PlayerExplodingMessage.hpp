#pragma once

#include "engine/PlayerHat.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

#include <cstdint>
#include <memory>

namespace game {

class Player;

// The countdown over a pet whose tank ran dry: 3, 2, 1, 0 over 2 s of play while the pet
// and its hat flash red, then the pet explodes, unless it dies, gets fuel or a boost, or
// is swapped out first. It watches the pet of its creation for its whole life.
class PlayerExplodingMessage : public platform::DisplayObjectContainer,
                               public platform::Animatable {
public:
    static constexpr std::uint32_t WHITE = 0xFFFFFF;
    static constexpr std::uint32_t RED = 0xFF0000;

    PlayerExplodingMessage();

    void advanceTime(double seconds) override;
    void dispose() override;
    std::shared_ptr<platform::DisplayObject> hitTest(platform::Point) override { return nullptr; }

    const std::shared_ptr<platform::TextField>& getTimeTextField() const { return timeTextField_; }
    std::uint32_t getCurrentColor() const { return currentColor_; }

    double passedTime = 0;
    double totalTime = 3;

private:
    void tintPet(Player* pet, std::uint32_t color);
    void removeAndDispose();

    std::shared_ptr<platform::TextField> timeTextField_;
    std::weak_ptr<Player> player_;
    std::weak_ptr<PlayerHat> hat_;
    int rampFrame_ = 0;
    std::uint32_t currentColor_ = WHITE;
};

} // namespace game
