/*
 * Assembles a play with a real HUD, cannon and end-of-play wiring on a stage, while goal markers,
 * the boost overlay and the end screens are only recorded. makePlay does the work in a fixed
 * order: HUD, game, recorders, wiring, scene, then init. Tests read the inherited event list and
 * the boosts list, and decide themselves when the award screen finishes.
 */
#pragma once

#include "PlayFixture.hpp"
#include "animation/interfaces/IMovieClipSource.hpp"
#include "engine/Cannon.hpp"
#include "engine/Hud.hpp"
#include "menu/panels/PauseButton.hpp"
#include "platform/display/Stage.hpp"
#include "wiring/PlayEndWiring.hpp"
#include "wiring/PlayHudWiring.hpp"

#include <memory>
#include <string>
#include <vector>

// A timeline of the cannon: every part in place on every frame.
class StillTimeline : public game::IMovieClipSource {
public:
    explicit StillTimeline(int frames) : frames_(frames) {}
    int getTotalFrames() const override { return frames_; }
    void gotoAndStop(int frame) override { current = frame; }
    void stop() override {}
    std::optional<game::MovieClipPart> getPart(const std::string&) const override {
        // The same identity transform is returned for every name and frame, so no part is ever
        // missing.
        return game::MovieClipPart{{1, 0, 0, 1, 0, 0}, 1};
    }
    int current = 1;

private:
    int frames_;
};

// A whole play on a stage: the HUD above the game, its HUD and end-of-play wiring, the
// cannon's timelines 40 frames long, the world's goal markers and the end-of-play
// screens recorded.
class PlayFlowFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        game::Application::yourPetsArray = {"cat"};
        game::Application::lvl_1_objectives.reset();
        stage = std::make_shared<platform::Stage>();
        scene = std::make_shared<platform::DisplayObjectContainer>();
        stage->addChild(scene);
    }

    void TearDown() override {
        // The game is disposed while the HUD and the scene still exist. Resetting the pointer then
        // makes the base TearDown skip its own disposal.
        if (game)
            game->dispose();
        game.reset();
        if (hud)
            hud->removeFromParent();
        hud.reset();
        scene.reset();
        stage.reset();
        game::Application::yourPetsArray = {"cat"};
        PlayFixture::TearDown();
    }

    // Builds the HUD, then the game on `names`, as the game scene does.
    void makePlay(std::vector<std::string> names = {"plainLevel", "plainLevel"}) {
        hud = std::make_shared<game::Hud>(game::PauseButton::create());
        game = std::make_shared<game::Game>();
        game->gridLookup = [this](std::string_view name) -> const Grid* {
            auto found = grids.find(std::string(name));
            return found == grids.end() ? nullptr : &found->second;
        };
        game->tileData = std::move(names);
        game->timers = &timers;
        recordHooks();
        // Replaces the plain recorder to keep the strength in tenths: 0.8 becomes "whiteFlash:8".
        game->hooks.addWhiteFlash = [this](double strength) {
            events.push_back("whiteFlash:" + std::to_string(static_cast<int>(strength * 10)));
        };
        game->hooks.makeBoostOverlay = [this](const std::string& word) {
            // Records the boost count at the moment of the call, or -1 when there is no pet yet.
            // The null result means no overlay object is made.
            const auto& pet = game->currentPlayer;
            boosts.push_back(word + ":" + std::to_string(pet ? pet->boost : -1));
            return std::shared_ptr<game::BoostOverlay>();
        };
        game::PlayHudWiring::wire(*game, hud, recordedGoalMarkers());
        // The factory is read when the cannon is made, so a test with its own timelines must set
        // them before makePlay.
        game->hooks.makeCannon = [this] { return std::make_shared<game::Cannon>(cannonTimelines); };
        game::PlayEndWiring::wire(
            *game,
            [this](std::function<void()> done) {
                // The award does not finish by itself: its callback is stored, and the flow
                // continues when a test calls awardDone.
                events.push_back("award");
                awardDone = std::move(done);
            },
            [this] { events.push_back("postGame"); });
        // Children added later are drawn on top, so the HUD covers the game. Both are in the scene
        // before init runs.
        scene->addChild(game);
        scene->addChild(hud);
        game->init();
    }

    game::PlayPiecesWiring::GoalMarkers recordedGoalMarkers() {
        game::PlayPiecesWiring::GoalMarkers markers;
        markers.placeStageMarker = [this] {
            // Reads the target when the marker is placed, not when the hook is made, and drops any
            // fraction.
            events.push_back("stageGoal:" + std::to_string(static_cast<int>(game->levelTarget)));
        };
        markers.placeBonusMarker = [this](double target) {
            events.push_back("bonusGoal:" + std::to_string(static_cast<int>(target)));
        };
        return markers;
    }

    std::shared_ptr<game::Cannon> cannon() const {
        // Gives null if the child is absent or of another type; a game must already exist.
        return std::dynamic_pointer_cast<game::Cannon>(game->getChildByName("cannon"));
    }

    // The cannon's timelines: every part still, 40 frames long, unless a test sets others.
    game::Cannon::TimelineFactory cannonTimelines = [](const std::string&) {
        return std::make_shared<StillTimeline>(40);
    };
    std::shared_ptr<platform::Stage> stage;
    std::shared_ptr<platform::DisplayObjectContainer> scene;
    std::shared_ptr<game::Hud> hud;
    std::vector<std::string> boosts;
    // Empty until the award has been shown, and calling an empty std::function throws.
    std::function<void()> awardDone;
};
