/*
 * Sets up a game over grids built in code and turns what it asks of the outside into strings in
 * one event list. SetUp puts the shared Application state, the screen bounds and the random seed
 * in a known condition; a test then makes a game, usually launches a pet, runs frames and searches
 * the events. Hooks have to be in place before the game's init, since init may already call them.
 * TearDown disposes the game and restores the shared state that plays change.
 */
#pragma once

#include "Application.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "engine/Tile.hpp"
#include "engine/constants/TileTypes.hpp"
#include "global/GlobalServices.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "utils/Random.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A play over hand-made grids, with no art, driven one 1/60 s frame at a time. The hooks
// record what the play asks of the objects built elsewhere.
class PlayFixture : public ::testing::Test {
protected:
    using Grid = game::GameStageData::Grid;
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        // The environment and the save switch come before startup, which runs under them. The play
        // and tutorial flags come after it, so these values stand whatever startup sets.
        game::Application::setEnvironment({{}, &timers, nullptr, nullptr});
        game::Application::saveEnabled = false;
        game::Application::startup();
        game::Application::inPlay = true;
        game::Application::tut1 = game::Application::tut2 = game::Application::tut8 = true;
        game::GlobalServices::screenBounds = {0, 0, 800, 500};
        // A fixed seed makes the random draws repeat from run to run.
        game::Random::instance().seed(7);
        grids["plainLevel"] = plainGrid();
    }

    void TearDown() override {
        // A test may never have made a game, or a derived fixture may already have reset it, hence
        // the null check. Disposal comes before the shared state is restored, so nothing the game
        // does while closing can alter the restored values.
        if (game)
            game->dispose();
        game.reset();
        game::Random::instance().setSource({});
        game::GlobalServices::gameMotionList = nullptr;
        game::Application::inPlay = true;
        game::Application::planetProgress_1.assign(5, 0);
        game::Application::currentLevel = 1;
        game::Application::planet_2 = false;
        game::Application::planetLevel_1 = 1;
        game::Application::goalsReachedPets.clear();
    }

    static Grid filledGrid(int code) {
        Grid grid{};
        for (auto& row : grid)
            row.fill(static_cast<std::uint8_t>(code));
        return grid;
    }
    static Grid plainGrid() {
        Grid grid = filledGrid(game::TileTypes::EMPTY);
        grid[9].fill(game::TileTypes::FLOOR);
        return grid;
    }

    // A game on `names` (entry 0 first) whose grids come from `grids`.
    void makeGame(std::vector<std::string> names = {"plainLevel", "plainLevel"}) {
        game = std::make_shared<game::Game>();
        // An unknown name gives null. The pointer leads into the map, whose entries stay put when
        // other grids are added, but replacing a grid's contents also changes what a running game
        // sees.
        game->gridLookup = [this](std::string_view name) -> const Grid* {
            auto found = grids.find(std::string(name));
            return found == grids.end() ? nullptr : &found->second;
        };
        game->tileData = std::move(names);
        game->timers = &timers;
        recordHooks();
        game->init();
    }

    void recordHooks() {
        // Call this before any wiring: hooks assigned later replace the recorders, and the ones
        // left alone keep recording.
        auto& hooks = game->hooks;
        hooks.placeCoin = [this](double x, double y) { log("coin", x, y); };
        hooks.placeFuelToken = [this](double x, double y) { log("fuel", x, y); };
        hooks.placeBoostToken = [this](double x, double y) { log("boostToken", x, y); };
        hooks.placePawToken = [this](double x, double y) { log("paw", x, y); };
        hooks.placeRocket = [this](bool blue, double x, double y) {
            log(blue ? "blueRocket" : "rocket", x, y);
        };
        hooks.playSound = [this](const std::string& name, double) { events.push_back(name); };
        hooks.addRedFlash = [this] { events.push_back("redFlash"); };
        hooks.showResults = [this] { events.push_back("results"); };
        hooks.showContinueOffer = [this] { events.push_back("continue"); };
        hooks.playMusic = [this](const std::string& track) { events.push_back("music:" + track); };
        hooks.showPetOverlay = [this](const std::string& pet) {
            events.push_back("overlay:" + pet);
        };
        hooks.showLastPetMessage = [this] { events.push_back("lastPet"); };
        hooks.addWhiteFlash = [this](double) { events.push_back("whiteFlash"); };
        hooks.showFuelLowMessage = [this] { events.push_back("fuelLow"); };
        hooks.showFuelEmptyMessage = [this] { events.push_back("fuelEmpty"); };
        hooks.showExplodingMessage = [this](game::Player&) { events.push_back("exploding"); };
        hooks.showNextPetOption = [this](const std::string& pet) {
            events.push_back("nextPet:" + pet);
        };
        hooks.showPopup = [this](game::GameHooks::Popup popup, double x, double y) {
            // The enum value is the index, so this list must keep the enum's order and grow with
            // it.
            static const char* names[] = {"spiked", "exploded", "cooled", "rocketExploded"};
            log(names[static_cast<int>(popup)], x, y);
        };
        hooks.showInstruction = [this](game::GameHooks::Instruction which) {
            static const char* names[] = {"controlsHint", "fuelHint", "swapHint"};
            events.push_back(names[static_cast<int>(which)]);
        };
    }

    void log(const std::string& what, double x, double y) {
        // Coordinates are kept in tenths and cut towards zero: log("coin", 12.34, 50) gives
        // "coin@123,500".
        events.push_back(what + "@" + std::to_string(static_cast<int>(x * 10)) + "," +
                         std::to_string(static_cast<int>(y * 10)));
    }

    int count(const std::string& prefix) const {
        int n = 0;
        // Matches the start of an event, so "coin" finds coins at every position. "fuel" also
        // matches "fuelLow" and "fuelEmpty"; "fuel@" counts fuel tokens alone.
        for (const auto& e : events)
            n += e.rfind(prefix, 0) == 0;
        return n;
    }

    // Launches the first pet at (x, y) with the plain physics, no boost.
    std::shared_ptr<game::Player> launch(double x, double y) {
        // The pet list is set first because createPlayer takes no name, and the game must already
        // exist.
        game::Application::yourPetsArray = {"cat"};
        game->createPlayer(x, y);
        return game->currentPlayer;
    }

    void frames(int n) {
        // Advances the whole game, unlike stepping its juggler alone.
        for (int i = 0; i < n; ++i)
            game->advanceTime(FRAME);
    }

    // Pins the uniform draws to a list; the last value repeats.
    void pinDraws(std::vector<double> values) {
        // The list needs at least one value, as front() on an empty queue is undefined. Draws from
        // {0.2, 0.9} give 0.2, 0.9, 0.9 and so on. The queue is shared because copies of a
        // std::function would otherwise each consume their own. TearDown removes the source again.
        auto queue = std::make_shared<std::deque<double>>(values.begin(), values.end());
        game::Random::instance().setSource([queue] {
            double value = queue->front();
            if (queue->size() > 1)
                queue->pop_front();
            return value;
        });
    }

    platform::ManualTimerService timers;
    std::map<std::string, Grid> grids;
    std::shared_ptr<game::Game> game;
    std::vector<std::string> events;
};
