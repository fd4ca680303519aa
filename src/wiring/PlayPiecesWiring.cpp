/*
 * Makes the things a running play puts into its world and hands them to the game's hooks. Coins
 * and the slide and smoke particles come from the app-wide pool, which may have none to give;
 * tokens, rockets, flashes and messages are new each time. The lambdas reach the game by a bare
 * pointer and read its layers when they run, not when they are wired. The goal markers are
 * returned instead of hooked, for the caller to place.
 */
#include "wiring/PlayPiecesWiring.hpp"

#include "Application.hpp"
#include "data/GameObjectPool.hpp"
#include "engine/BlueRocket.hpp"
#include "engine/BoostToken.hpp"
#include "engine/Coin.hpp"
#include "engine/FuelToken.hpp"
#include "engine/Game.hpp"
#include "engine/GoalDistanceBarMessage.hpp"
#include "engine/PawToken.hpp"
#include "engine/PlayFlash.hpp"
#include "engine/Player.hpp"
#include "engine/PlayerCharacterDeathMovieClip.hpp"
#include "engine/Rocket.hpp"
#include "engine/SlideBonusMessage.hpp"
#include "engine/constants/PlayerCharacterStates.hpp"
#include "engine/particles/CoinParticle.hpp"
#include "engine/particles/SlideParticle.hpp"
#include "engine/particles/SmokeParticle.hpp"
#include "engine/particles/TokenStarParticle.hpp"

#include <cmath>

namespace game {

namespace {

// Arming comes after make_shared has returned, when the object already has its shared owner, which
// it does not have inside its own constructor.
template <class T> std::shared_ptr<T> armed() {
    auto object = std::make_shared<T>();
    object->arm();
    return object;
}

// The pool is one for the app; a pool made before any play gets its makers from the
// next one made.
void installPoolFactories() {
    // The makers are matched by position, so their order must stay the one that setFactories
    // expects.
    GameObjectPool::setFactories({
        [] { return armed<Coin>(); },
        [] { return armed<CoinParticle>(); },
        [] { return armed<SmokeParticle>(); },
        [] { return armed<SlideParticle>(); },
        [] { return armed<TokenStarParticle>(); },
    });
}

// Rounds down, so 99.9 reads "99m".
std::string metres(double distance) {
    return std::to_string(static_cast<long long>(std::floor(distance))) + "m";
}

// Sets the marker up but does not add it to a layer: it only learns which one is its own. The
// caller must therefore hold the result or add it itself, or it is gone at once. It is started
// last, when its place and layer are known.
template <class Marker> std::shared_ptr<Marker> makeMarker(Game& game, double target) {
    auto marker = std::make_shared<Marker>();
    if (marker->info)
        marker->info->distanceTextField->setText(metres(target));
    marker->setPosition(target * game.distanceSize, 75);
    marker->displayContainer = game.overlay;
    marker->start();
    return marker;
}

// What the hooks of one game share; it goes with the game's hooks.
struct PlayState {
    // A stage-target marker that has not yet come within reach is held here, since the
    // clock holds it weakly.
    std::shared_ptr<GoalDistanceBarMessage> stageMarker;
    // Coins set up but not yet in view: their layer owns them only once they show.
    std::vector<std::shared_ptr<Coin>> pendingCoins;
};

// The flash goes on the game's parent, above the game and all its layers, so it covers them too. A
// game without a parent takes the flash as its own topmost child.
void addFlash(Game& game, const std::shared_ptr<PlayFlash>& flash) {
    flash->start();
    if (auto* scene = game.parent())
        scene->addChild(flash);
    else
        game.addChild(flash);
}

} // namespace

PlayPiecesWiring::GoalMarkers PlayPiecesWiring::wire(Game& game) {
    installPoolFactories();
    // Shared by the coin hook and both marker makers, and freed when the last of them goes.
    auto state = std::make_shared<PlayState>();
    Game* g = &game;
    auto& hooks = game.hooks;

    hooks.placeCoin = [g, state](double x, double y) {
        auto coin = GameObjectPool::instance().getCoin();
        if (!coin)
            return;
        // A pooled coin may have been used before, so it is set up afresh first, and its place and
        // flags are written after that.
        coin->init();
        coin->setPosition(x, y);
        coin->displayContainer = g->collectables;
        coin->inBounds = false;
        auto& pending = state->pendingCoins;
        // Cleared at each placement, so the list does not grow through the play: coins in view are
        // held by their layer, and free ones are back with the pool. With three held, one in view
        // and one free, one stays and the new coin makes two.
        std::erase_if(pending, [](const std::shared_ptr<Coin>& held) {
            return held->inBounds || held->isFree();
        });
        pending.push_back(coin);
    };
    hooks.placeFuelToken = [g](double x, double y) {
        auto token = std::make_shared<FuelToken>();
        token->setPosition(x, y);
        token->start();
        g->overlay->addChild(token);
    };
    hooks.placeBoostToken = [g](double x, double y) {
        auto token = std::make_shared<BoostToken>();
        token->setPosition(x, y);
        token->start();
        g->overlay->addChild(token);
    };
    hooks.placePawToken = [g](double x, double y) {
        auto token = std::make_shared<PawToken>();
        token->setPosition(x, y);
        token->start();
        g->overlay->addChild(token);
    };
    hooks.placeRocket = [g](bool blue, double x, double y) {
        std::shared_ptr<Rocket> rocket =
            blue ? std::make_shared<BlueRocket>() : std::make_shared<Rocket>();
        rocket->start();
        rocket->setPosition(x, y);
        // Each new rocket goes to the bottom of its layer, so older ones are drawn over it.
        g->rockets->addChildAt(rocket, 0);
    };
    hooks.addWhiteFlash = [g](double strength) {
        auto flash = std::make_shared<WhiteFlash>();
        flash->setAlpha(strength);
        addFlash(*g, flash);
    };
    hooks.addRedFlash = [g] { addFlash(*g, std::make_shared<RedFlash>()); };
    hooks.spawnSlideParticle = [g](double x, double y) {
        auto dust = GameObjectPool::instance().getSlideParticle();
        // The dust is only decoration, so an empty pool or a missing effects layer just means that
        // none is shown.
        if (!dust || !g->effects)
            return;
        dust->init();
        dust->setPosition(x, y);
        g->effects->addChild(dust);
    };
    hooks.spawnSmokeParticle = [g](double x, double y) {
        auto puff = GameObjectPool::instance().getSmokeParticle();
        if (!puff || !g->effects)
            return;
        puff->init();
        puff->setPosition(x, y);
        // Scale, alpha and direction are written at each spawn, since the puff may be one whose
        // last use changed them.
        puff->setScale(0.2);
        puff->setAlpha(1);
        puff->dir = 1;
        g->effects->addChild(puff);
    };
    // A count of 3 reads "+3". The popup goes on the underlay, not on the overlay that the tokens
    // use.
    hooks.showSlideBonus = [g](double x, double y, int count) {
        auto popup = std::make_shared<SlideBonusMessage>();
        popup->start();
        popup->labelText->setText("+" + std::to_string(count));
        popup->setPosition(x, y);
        popup->animateIn();
        g->underlay->addChild(popup);
    };

    hooks.makePlayerClip =
        [](int clipState, Player::Textures frames) -> std::shared_ptr<IPlayerCharacterMovieClip> {
        // Only the death state has its clip made here; for any other the caller gets null and must
        // be ready for it.
        if (clipState != PlayerCharacterStates::DEATH)
            return nullptr;
        auto clip = std::make_shared<PlayerCharacterDeathMovieClip>(frames);
        // Built before it is returned, so the caller gets a clip that is ready for use.
        clip->build();
        return clip;
    };

    GoalMarkers markers;
    // The target is read when the marker is placed, so it may still be set after the wiring.
    // Placing again replaces the marker held before.
    markers.placeStageMarker = [g, state] {
        state->stageMarker = makeMarker<StageGoalDistanceBarMessage>(*g, g->levelTarget);
    };
    markers.placeBonusMarker = [g, state](double levelTarget) {
        // Ends the hold on the stage marker. One that has not yet come within reach goes with it;
        // one already on its layer stays, as the layer holds it.
        state->stageMarker.reset();
        auto marker = makeMarker<BonusGoalDistanceBarMessage>(*g, levelTarget);
        // Joins the overlay at once, so the layer keeps it and it needs no place in the shared
        // state.
        g->overlay->addChildAt(marker, 0);
    };
    return markers;
}

} // namespace game
