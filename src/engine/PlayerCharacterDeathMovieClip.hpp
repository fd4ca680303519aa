#pragma once

#include "engine/IPlayerCharacterMovieClip.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Texture.hpp"

#include <memory>
#include <vector>

namespace game {

class PlayerExplosionContainer;

// The pet's death: an explosion of smoke, flying rocket-pack pieces and two shock rings,
// built with the pet and run one step per advance. It completes after 150 advances, however
// long they took, and stays complete: a jump past the end still ends the pet.
class PlayerCharacterDeathMovieClip : public platform::DisplayObjectContainer,
                                      public IPlayerCharacterMovieClip {
public:
    static constexpr int TOTAL_FRAMES = 150;

    explicit PlayerCharacterDeathMovieClip(
        const std::vector<std::shared_ptr<platform::Texture>>& frames);
    // Builds the explosion; call once the clip is owned.
    void build();

    int currentFrame() const override { return mCurrentFrame_; }
    bool isComplete() const override { return mCurrentFrame_ >= mTotalFrames_; }
    void advanceTime(double seconds) override;
    void play() override {}
    void gotoAndPlay(int frame) override;
    void gotoAndStop(int frame) override;
    void sendFrameUpdate() override {}
    bool setTint(std::uint32_t) override { return false; }
    std::shared_ptr<platform::DisplayObject> display() override { return shared_from_this(); }

    // Children of the explosion still alive.
    int explosionChildren() const;

private:
    int mCurrentFrame_ = 0;
    int mTotalFrames_ = TOTAL_FRAMES;
    bool mIsPlaying_ = true;
    std::shared_ptr<PlayerExplosionContainer> explosionEffects_;
};

} // namespace game
