#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

class Player;

// The shared look of "Fuel Low" and "Fuel Empty": a centred white word at the bottom
// centre of the screen, pivot at its middle, on the running game's clock (joined when the
// message is added), taking no touches. Each kind watches the pet in play every frame
// and removes itself.
class FuelWarningMessage : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    explicit FuelWarningMessage(const std::string& text);

    void dispose() override;
    std::shared_ptr<platform::DisplayObject> hitTest(platform::Point) override { return nullptr; }
    const std::shared_ptr<platform::TextField>& getText() const { return text_; }

protected:
    // The pet in play now, none when there is no play or no pet.
    static std::shared_ptr<Player> petInPlay();
    void removeAndDispose();

private:
    std::shared_ptr<platform::TextField> text_;
};

} // namespace game
