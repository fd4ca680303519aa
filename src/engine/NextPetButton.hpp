#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "display/TouchButton.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"

#include <memory>
#include <string>

namespace game {

// Brings in the next pet of the roster while the fuel of the pet in play is low. It
// steps with the game clock and goes once there is no low-fuel pet in play any more.
class NextPetButton : public TouchButton, public platform::Animatable {
public:
    explicit NextPetButton(const std::string& iconName);

    // The picture of a pet word; empty for the cat, which never comes next.
    static std::string iconNameOf(const std::string& petType);

    void animateIn();
    void advanceTime(double seconds) override;
    void dispose() override;

    std::shared_ptr<platform::DisplayObjectContainer> content;
    MotionPtr loopMotion;

private:
    void onStageChange(bool added);
    void onTouchReleaseInside() override;

    MotionPtr inMotion_;
    bool disposed_ = false;
    bool tapped_ = false;
};

} // namespace game
