#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"

#include <memory>

namespace game {

// The banner of a play's start: the screen opens from black while the planet and
// sub-level with the distance the play is measured against come up near the bottom. It
// leaves once the first pet is fired, or after 5 s of play. It runs on the game's clock
// and takes no touches. Build it with std::make_shared.
class GameStartMessage : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    static constexpr double SHOWN_SECONDS = 5;

    GameStartMessage();

    void animateIn();
    void advanceTime(double seconds) override;
    void dispose() override;
    std::shared_ptr<platform::DisplayObject> hitTest(platform::Point) override { return nullptr; }

    bool isAnimatedOut() const { return animatedOut_; }
    double getShownTime() const { return shownTime_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& getContent() const {
        return contentContainer_;
    }

private:
    void joinGameClock();
    void animateOut();

    std::shared_ptr<platform::Quad> background_;
    std::shared_ptr<platform::DisplayObjectContainer> contentContainer_;
    double shownTime_ = 0;
    bool animatedOut_ = false;
    double contentY_ = 0;
};

} // namespace game
