#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

class GroupMotion;
class Player;

// A token lying in the world for the pet to take. It steps on the game's clock from
// start() until it is disposed; once taken it plays its exit and removes itself.
class PickupToken : public platform::Image, public platform::Animatable {
public:
    explicit PickupToken(int textureId);
    // Puts the token on the game's clock; call once it is owned.
    void start();
    void dispose() override;

    // Lying in the world until the pet takes it, then playing its exit.
    enum class State { Waiting, Taken };

    State state = State::Waiting;

protected:
    // The pet takes the token: it is alive and within `reach` of the token on both axes,
    // measured from the point 50 above its feet. A dying pet passes every token by.
    bool isTakenBy(const Player& pet, double reach) const;
    void setState(State value);
    // One step of the exit; removes the token when it completes.
    void stepExit();
    void leave();
    virtual std::shared_ptr<GroupMotion> makeExitMotion() = 0;

    std::shared_ptr<GroupMotion> animateOutMotion;
};

} // namespace game
