/*
 * Builds a play for message tests and takes it down again. SetUp makes a game over an empty grid,
 * adds it to the scene and wires the message hooks to it; launch then puts a pet into it, the
 * stepping helpers move its clock, and childrenOf finds the messages that came up. TearDown
 * disposes the scene's children before it clears the shared random source and motion list.
 */
#pragma once

#include "MessageFixture.hpp"

#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "engine/constants/TileTypes.hpp"
#include "utils/Random.hpp"
#include "wiring/InPlayMessagesWiring.hpp"

// A play in the scene with this folder's message hooks, over an empty world. gameFrames
// steps only the game's own clock and motions (what a running, unpaused play does for its
// messages); frames steps only the app's clock and motion engine.
class InPlayFixture : public MessageFixture {
protected:
    using Grid = game::GameStageData::Grid;

    void SetUp() override {
        MessageFixture::SetUp();
        game::Random::instance().seed(7);
        game::Application::tut1 = game::Application::tut2 = game::Application::tut8 = true;
        grid = Grid{};
        for (auto& row : grid) {
            row.fill(static_cast<std::uint8_t>(game::TileTypes::EMPTY));
        }
        game = std::make_shared<game::Game>();
        // The game gets a pointer to the fixture's own grid whatever name it asks for, so the grid
        // must outlive the game; TearDown drops the game first.
        game->gridLookup = [this](std::string_view) -> const Grid* { return &grid; };
        game->tileData = {"empty", "empty"};
        scene->addChild(game);
        game->init();
        game::InPlayMessagesWiring::wire(
            *game, [] { return game::InstructionsHudLink{}; }, [] { return game::MenuOverlay{}; });
    }

    void TearDown() override {
        scene->removeChildren(0, -1, true);
        game.reset();
        game::Random::instance().setSource({});
        game::GlobalServices::gameMotionList = nullptr;
        MessageFixture::TearDown();
    }

    std::shared_ptr<game::Player> launch(std::vector<std::string> pets = {"cat"}) {
        game::Application::yourPetsArray = std::move(pets);
        game->createPlayer(380, 270);
        return game->currentPlayer;
    }

    void gameFrames(int count) {
        for (int i = 0; i < count; ++i) {
            game->juggler->advanceTime(FRAME);
            game->motionList->advanceTime(FRAME);
        }
    }
    // Adding 0.5 rounds to the nearest frame before the cast cuts the fraction: 0.35 s gives 21.5
    // and so 21 frames.
    void gameSeconds(double value) { gameFrames(static_cast<int>(value * 60 + 0.5)); }

    template <class T>
    std::vector<std::shared_ptr<T>>
    childrenOf(const platform::DisplayObjectContainer& container) const {
        // Direct children alone are searched. The returned pointers keep a message alive after the
        // scene drops it, so a test can still ask isDisposed.
        std::vector<std::shared_ptr<T>> found;
        for (const auto& child : container.children()) {
            if (auto typed = std::dynamic_pointer_cast<T>(child)) {
                found.push_back(typed);
            }
        }
        return found;
    }

    Grid grid{};
    std::shared_ptr<game::Game> game;
};
