#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/ListenerToken.hpp"
#include "platform/display/MovieClip.hpp"

#include <cstdint>
#include <memory>

namespace platform {
class DisplayObjectContainer;
}

namespace game {

class Player;

// A pooled spinning coin of the world; taken by the pet directly or drawn in by its magnet.
class Coin : public platform::MovieClip {
public:
    static constexpr int TAKEN_FRAMES = 15;
    static constexpr int MAGNET_FRAMES = 30;

    Coin();
    // Arms the parent hooks; the pool's factory calls it once the coin is owned.
    void arm();
    void init();
    void advanceTime(double seconds) override;
    void dispose() override;
    // In the pool, between being given back and the next init.
    bool isFree() const { return free_; }

    // Spinning in the world until the pet takes it, then playing its taken rise.
    enum class State { Waiting, Taken };

    State state = State::Waiting;
    int timer = 0;
    bool inBounds = false;
    std::weak_ptr<platform::DisplayObjectContainer> displayContainer;

private:
    void setState(State value);
    void collect();
    void giveBack();
    void joinClock();
    void leaveClock();

    std::weak_ptr<Player> player_;
    bool onClock_ = false;
    bool free_ = true;
    platform::ListenerToken addedListener_;
    platform::ListenerToken removedListener_;
};

} // namespace game
