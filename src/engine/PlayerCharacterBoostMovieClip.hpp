#pragma once

#include "engine/PlayerCharacterMovieClip.hpp"
#include "platform/display/ListenerToken.hpp"

namespace game {

// The boost pose. Playing into frame 10 (or jumping there, as the cannon launch does)
// puts the boost fire behind the pet and the bonus-distance sign ahead of it and holds
// the pose; frame 11 takes both away, and so does the clip leaving the pet.
class PlayerCharacterBoostMovieClip : public PlayerCharacterMovieClip {
public:
    static constexpr int BOOSTING_FRAME = 10;
    static constexpr int BOOSTING_ENDED_FRAME = 11;
    static constexpr const char* BONUS_DISTANCE_NAME = "bonusDistance";
    static constexpr const char* BOOST_FIRE_NAME = "boostFire";

    explicit PlayerCharacterBoostMovieClip(std::vector<std::shared_ptr<platform::Texture>> frames);

    void gotoAndPlay(int frame) override;
    void gotoAndStop(int frame) override;
    void dispose() override;

private:
    void arm();
    void onBoosting();
    void onBoostingEnded();
    void takeEffectsOff();

    // Set each time the clip joins the pet; the effects come once per such stay.
    bool armed_ = false;
    platform::ListenerToken addedListener_;
    platform::ListenerToken removedListener_;
    platform::ListenerToken leftStageListener_;
};

} // namespace game
