/*
 * Plays an explosion that runs on its own clock and counts advances to tell when the death is
 * over. PlayerCharacterDeathMovieClip::advanceTime raises the count and passes the seconds to the
 * explosion container, whose clock then steps the puffs, pieces and rings that joined it. Puffs
 * and pieces move by fixed amounts per step and ignore the seconds, so their speed follows the
 * rate of advances. Spent ones take themselves out of both parent and clock.
 */
#include "engine/PlayerCharacterDeathMovieClip.hpp"

#include "engine/ExplosionCircle.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/Image.hpp"
#include "utils/DisplayUtil.hpp"
#include "utils/Random.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace game {

namespace {

constexpr double DEGREE = std::numbers::pi / 180.0;

// A piece of the explosion that steps on the explosion's clock and ends itself.
class ExplosionPiece : public platform::Image, public platform::Animatable {
public:
    ExplosionPiece(std::shared_ptr<platform::Texture> texture,
                   std::shared_ptr<platform::Clock> clock)
        : platform::Image(std::move(texture)), clock_(std::move(clock)) {
        setTouchable(false);
    }
    // Separate from the constructor because sharedAs needs the object to be already held by a
    // shared_ptr.
    void join() {
        if (clock_)
            clock_->add(sharedAs<platform::Animatable>());
    }
    void dispose() override {
        if (isDisposed())
            return;
        if (clock_)
            clock_->remove(this);
        clock_.reset();
        platform::Image::dispose();
    }

    double velocityX = 0;
    double velocityY = 0;
    double rotationVelocty = 0;
    double scaleDecay = 0;
    double alphaDecay = 0;

protected:
    // The decays are added, not subtracted, so shrinking and fading need negative values.
    void moveAndFade() {
        setPosition(x() + velocityX, y() + velocityY);
        setRotation(rotation() + rotationVelocty);
        setScaleX(scaleX() + scaleDecay);
        setScaleY(scaleY() + scaleDecay);
        setAlpha(alpha() + alphaDecay);
    }
    // Spent means alpha down to 0 or either scale below 0.1. Called last in a step, since it may
    // dispose the piece.
    bool endIfSpent() {
        if (alpha() > 0 && scaleX() >= 0.1 && scaleY() >= 0.1)
            return false;
        // Removal drops the parent's pointer and, through dispose, the clock's, so this one keeps
        // the object alive until the return.
        auto keepAlive = shared_from_this();
        removeFromParent(true);
        return true;
    }

    std::shared_ptr<platform::Clock> clock_;
};

class PlayerExplosionSmokeParticle : public ExplosionPiece {
public:
    using ExplosionPiece::ExplosionPiece;
    void advanceTime(double) override {
        moveAndFade();
        setScaleX(std::min(scaleX(), maxScale));
        setScaleY(std::min(scaleY(), maxScale));
        endIfSpent();
    }
    double maxScale = 1;
};

class PlayerJetpackParticle : public ExplosionPiece {
public:
    PlayerJetpackParticle(std::shared_ptr<platform::Texture> texture,
                          std::shared_ptr<platform::Clock> clock)
        : ExplosionPiece(std::move(texture), std::move(clock)) {
        setPivot(10, 12);
    }
    void advanceTime(double) override {
        ++frameCount;
        // Gravity is added before the move: a start of -6 reaches about 0 on step 20, after which
        // the piece falls.
        velocityY += gravity;
        moveAndFade();
        // Smoke comes on steps 10, 20, 30 and so on, ahead of endIfSpent so that the piece is
        // still in place when the callback reads its position.
        if (frameCount % 10 == 0 && onEmitCallback)
            onEmitCallback(*this);
        endIfSpent();
    }
    int frameCount = 0;
    double gravity = 0.3;
    std::function<void(PlayerJetpackParticle&)> onEmitCallback;
};

} // namespace

// Owns the explosion's clock and every puff, piece and ring of it.
class PlayerExplosionContainer : public platform::DisplayObjectContainer,
                                 public platform::Animatable {
public:
    PlayerExplosionContainer()
        : clock_(std::make_shared<platform::Clock>()), smokeTexture_(getTexture("smoke_particle")) {
        setTouchable(false);
    }

    void build() {
        auto& random = Random::instance();
        for (int i = 0; i < 10; ++i) {
            // Ten puffs 36 degrees apart form an ellipse with radii 25 and 5 and drift outward; i
            // = 0 starts at (25, 0) and moves 0.2 right per step.
            const double angle = i * 36 * DEGREE;
            auto puff = makePuff(random.getNumberRange(0.5, 0.7) * smokeScale_);
            puff->setPosition(25 * std::cos(angle), 5 * std::sin(angle));
            puff->velocityX = 0.2 * std::cos(angle);
            puff->velocityY = 0.05 * std::sin(angle);
            addChild(puff);
        }
        for (int k = -6; k <= 6; ++k) {
            auto puff = makePuff(random.getNumberRange(0.1, 0.2) * smokeScale_);
            const double px = 4 * k + random.getNumberRangeDirection(0, 3);
            const double py = -15 + random.getNumberRangeDirection(0, 3);
            puff->setPosition(px, py);
            puff->velocityY = -random.getNumberRange(0.1, 0.2) * 0.3;
            addChild(puff);
        }
        for (int i = 0; i < 7; ++i) {
            auto puff = makePuff(random.getNumberRange(0.5, 0.7) * smokeScale_);
            const double px = random.getNumberRangeDirection(0, 30);
            const double py = -15 + random.getNumberRangeDirection(0, 10);
            puff->setPosition(px, py);
            puff->velocityY = -random.getNumberRange(0.1, 0.2) * 0.3;
            addChild(puff);
        }
        auto pieces = DisplayUtil::getTextures("rocket_pack_piece");
        for (int i = 0; i < 6; ++i) {
            // Six pieces share three textures, so pieces 0 and 3 get the same one; an index past
            // the list gives a null texture.
            const std::size_t index = static_cast<std::size_t>(i % 3);
            auto texture = index < pieces.size() ? pieces[index] : nullptr;
            auto piece = std::make_shared<PlayerJetpackParticle>(texture, clock_);
            const double px = random.getNumberRangeDirection(0, 5);
            const double py = random.getNumberRangeDirection(0, 5);
            piece->setPosition(px, py);
            piece->setScale(random.getNumberRange(0.8, 1.1));
            piece->velocityX = random.getNumberRange(1, 3) * 1.5;
            piece->velocityY = -random.getNumberRange(3, 6) * 2;
            piece->rotationVelocty = random.getNumberRange(1, 3) * DEGREE;
            // The bare this relies on the container outliving the steps: clock_ is advanced from
            // its advanceTime and cleared in its dispose.
            piece->onEmitCallback = [this](PlayerJetpackParticle& source) { onAddSmoke(source); };
            piece->join();
            addChild(piece);
        }
        auto circle = std::make_shared<ExplosionCircle>(clock_);
        circle->setScale(0.5);
        circle->setAlpha(0.7);
        circle->start();
        addChild(circle);
        auto flat = std::make_shared<ExplosionCircle>(clock_);
        flat->setPosition(0, 30);
        flat->setScaleX(0.75);
        flat->setScaleY(0.15);
        flat->setAlpha(0.4);
        flat->start();
        addChild(flat);
    }

    void advanceTime(double seconds) override { clock_->advanceTime(seconds); }

    void dispose() override {
        if (isDisposed())
            return;
        // Children go first, as the dispose of a puff or piece takes it off the clock; clear then
        // drops whatever is left.
        platform::DisplayObjectContainer::dispose();
        clock_->clear();
    }

private:
    std::shared_ptr<PlayerExplosionSmokeParticle> makePuff(double scale) {
        auto& random = Random::instance();
        auto puff = std::make_shared<PlayerExplosionSmokeParticle>(smokeTexture_, clock_);
        puff->alignPivot();
        puff->setScale(scale);
        puff->setRotation(random.getNumberRangeDirection(0, 360) * DEGREE);
        // From alpha 1 this fades out in about 150 steps, the same length as TOTAL_FRAMES.
        puff->alphaDecay = -1.0 / 150;
        puff->rotationVelocty = random.getNumberRangeDirection(0.1, 0.2) * DEGREE;
        puff->join();
        return puff;
    }

    // A trail puff where the piece now is, beneath every other child.
    void onAddSmoke(PlayerJetpackParticle& piece) {
        auto& random = Random::instance();
        auto puff = makePuff(random.getNumberRange(0.5, 0.6) * smokeScale_);
        puff->setPosition(piece.x(), piece.y());
        puff->velocityY = -random.getNumberRange(0.1, 0.2);
        // A trail puff can end by size before it fades: a scale of 0.45 losing 0.2 / 60 per step
        // falls below 0.1 after about 105 steps, while the fade of 0.005 would take about 200.
        puff->scaleDecay = -random.getNumberRange(0.1, 0.2) / 60;
        puff->alphaDecay = -0.005;
        addChildAt(puff, 0);
    }

    std::shared_ptr<platform::Clock> clock_;
    std::shared_ptr<platform::Texture> smokeTexture_;
    double smokeScale_ = 0.9;
};

PlayerCharacterDeathMovieClip::PlayerCharacterDeathMovieClip(
    const std::vector<std::shared_ptr<platform::Texture>>&) {
    setTouchable(false);
}

void PlayerCharacterDeathMovieClip::build() {
    explosionEffects_ = std::make_shared<PlayerExplosionContainer>();
    explosionEffects_->build();
    explosionEffects_->setPosition(36, 43);
    addChild(explosionEffects_);
}

void PlayerCharacterDeathMovieClip::advanceTime(double seconds) {
    if (!mIsPlaying_)
        return;
    // A jump to 140 completes ten advances later; one to 200 is left at 200 and is complete at
    // once.
    if (mCurrentFrame_ < mTotalFrames_)
        ++mCurrentFrame_;
    if (explosionEffects_)
        explosionEffects_->advanceTime(seconds);
}

void PlayerCharacterDeathMovieClip::gotoAndPlay(int frame) {
    mIsPlaying_ = true;
    mCurrentFrame_ = frame;
}

// Stops the count and the explosion together, since advanceTime returns before both.
void PlayerCharacterDeathMovieClip::gotoAndStop(int frame) {
    mIsPlaying_ = false;
    mCurrentFrame_ = frame;
}

// Right after build this is 38: 30 puffs, 6 pieces and 2 rings; before build it is 0.
int PlayerCharacterDeathMovieClip::explosionChildren() const {
    return explosionEffects_ ? explosionEffects_->numChildren() : 0;
}

} // namespace game
