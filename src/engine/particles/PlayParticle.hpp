#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ListenerToken.hpp"

#include <cstdint>
#include <memory>

namespace game {

// A pooled picture of a play. It is on the game's clock exactly while it has a parent,
// and when its life ends it leaves its layer and goes back to its pool, once per life.
class PlayParticle : public platform::Image, public platform::Animatable {
public:
    explicit PlayParticle(std::shared_ptr<platform::Texture> texture);
    ~PlayParticle() override;

    void dispose() override;
    // Off the left edge of the screen by more than `margin`, or below the world.
    static bool isOffLeft(double worldX, double margin);
    static bool isBelowWorld(double y);
    // True between being given back and the next `init`.
    bool isFree() const { return free_; }

protected:
    // Starts a new life; called by every subclass's init.
    void beginLife() { free_ = false; }
    // Leaves the layer (and so the clock) and gives the particle back to its pool.
    void end();
    virtual void giveBack() = 0;
    virtual void onAdded() {}
    virtual void onRemoved() {}

private:
    void listen();

    bool listening_ = false;
    bool onClock_ = false;
    bool free_ = false;
    platform::ListenerToken addedListener_;
    platform::ListenerToken removedListener_;

public:
    // Arms the parent hooks; the pool's factory calls it once the particle is owned.
    void arm() { listen(); }
};

} // namespace game
