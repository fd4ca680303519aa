#pragma once

#include "PlayFixture.hpp"
#include "data/GameObjectPool.hpp"
#include "wiring/PlayPiecesWiring.hpp"

// A play whose pickups, rockets, particles, flashes and goal markers are the real ones;
// the objects of a play are stepped through the game's clock by hand, so the pet stays
// where a test puts it.
class PiecesFixture : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        game::GameObjectPool::reset();
        game::Game::coinParticles = 0;
        game::Game::starParticles = 0;
        game::Application::tut3 = game::Application::tut9 = true;
    }

    void TearDown() override {
        PlayFixture::TearDown();
        game::GameObjectPool::reset();
    }

    void makePiecesGame() {
        game = std::make_shared<game::Game>();
        game->gridLookup = [this](std::string_view name) -> const Grid* {
            auto found = grids.find(std::string(name));
            return found == grids.end() ? nullptr : &found->second;
        };
        game->tileData = {"plainLevel", "plainLevel"};
        game->timers = &timers;
        recordHooks();
        markers = game::PlayPiecesWiring::wire(*game);
        game->hooks.setUpGoalMarkers = [this] {
            if (!game->isBestDistanceGame)
                markers.placeStageMarker();
        };
        game->hooks.addBonusGoal = [this](double target) { markers.placeBonusMarker(target); };
        game->init();
    }

    // Steps everything on the game's clock, not the pet or the camera.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            game->juggler->advanceTime(FRAME);
    }

    game::PlayPiecesWiring::GoalMarkers markers;

    int soundCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : events)
            n += e == name;
        return n;
    }
};
