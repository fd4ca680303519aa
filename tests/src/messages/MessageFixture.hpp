/*
 * Points the app-wide statics of Application and GlobalServices at objects owned by the fixture,
 * and gives tests helpers to step time and send touches. A derived fixture calls SetUp() first and
 * then adds to scene, which is already on the stage. Frame time and timer time are separate:
 * frames() and seconds() move the clock and the engine, while timers stands still until a test
 * advances it. Because the statics outlive a test, TearDown() has to undo what SetUp() set.
 */
#pragma once

#include "Application.hpp"
#include "animation/motion/MotionEngine.hpp"
#include "global/Broadcaster.hpp"
#include "global/GlobalServices.hpp"
#include "messages/PlayPauseHold.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "utils/NavigationStack.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Messages on a stage with the null renderer, the app-wide motion engine and frame clock
// driven by hand one 1/60 s frame at a time, a hand-driven millisecond clock for the
// profile's timers and a bus that records what the profile broadcasts.
class MessageFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;

    void SetUp() override {
        using game::Application;
        Application::setEnvironment({{}, &timers, nullptr, nullptr});
        Application::saveEnabled = false;
        Application::startup();
        // Installed after startup(), so broadcasts made during startup() are not in busEvents.
        // Each one is recorded and then still dispatched, so that listeners react as usual.
        Application::hooks.broadcast = [this](const std::string& type) {
            busEvents.push_back(type);
            game::dispatchBroadcastEvent(game::ApplicationEvent(type));
        };
        // Gives messages a running play to stop.
        Application::inPlay = true;
        game::GlobalServices::assets =
            std::make_shared<platform::AssetManager>(renderer, "/nonexistent");
        game::GlobalServices::motionEngine = engine;
        game::GlobalServices::frameClock = clock;
        game::GlobalServices::screenBounds = {0, 0, 800, 500};
        addTexture("helpCharacterIcon", 100, 120);
        addTexture("instructionPanelBackground", 400, 260);
        addTexture("closeButton", 40, 40);
        stage->addChild(scene);
    }

    // The order matters: the display objects are disposed while the engine, the stack and the
    // services still exist, and only then are those emptied. A message can therefore clean up
    // after itself as it goes.
    void TearDown() override {
        stage->cancelTouches();
        scene->removeFromParent(true);
        engine->removeAll();
        game::NavigationStack::clear();
        game::PlayPauseHold::reset();
        game::GlobalServices::reset();
        // The broadcast hook captures this fixture, so it must not stay behind once the fixture is
        // destroyed.
        game::Application::hooks = {};
        game::Application::inPlay = true;
        game::Application::setEnvironment({});
    }

    // Passes no pixels, so the texture has a size and a name only. Fractions of a size are cut
    // off.
    std::shared_ptr<platform::Texture> addTexture(const std::string& name, double width = 60,
                                                  double height = 40) {
        auto texture =
            renderer->createTexture(static_cast<int>(width), static_cast<int>(height), nullptr);
        game::GlobalServices::assets->addTexture(name, texture);
        return texture;
    }

    // Frames of the app: the frame clock, then the motion engine.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock->advanceTime(FRAME);
            engine->advanceTime(FRAME);
        }
    }
    // Rounds to the nearest whole frame: 0.52 gives 31.7, cut to 31 frames, and 0.3 gives 18.
    void seconds(double value) { frames(static_cast<int>(value * 60 + 0.5)); }

    // Press and release land on the same point with no frame between them, so nothing on the stage
    // moves during the tap.
    void tapAt(double x, double y) {
        stage->processTouch(1, platform::TouchPhase::Began, x, y);
        stage->processTouch(1, platform::TouchPhase::Ended, x, y);
    }
    // A touch on the centre of a display object.
    void tapOn(const platform::DisplayObject& object) {
        // Read anew on each call, so an object in motion is hit where it is now.
        const platform::Rectangle bounds = object.getBounds(nullptr);
        tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }

    // Counts requests seen on the bus, not files written; each comparison adds 0 or 1.
    int savesRequested() const {
        int count = 0;
        for (const auto& type : busEvents) {
            count += type == game::ApplicationEvent::DATA_SAVED;
        }
        return count;
    }

    // The environment holds a plain pointer to this member, which is why TearDown() replaces the
    // environment before the fixture goes.
    platform::ManualTimerService timers;
    std::shared_ptr<platform::NullRenderer> renderer = std::make_shared<platform::NullRenderer>();
    std::shared_ptr<game::MotionEngine> engine = std::make_shared<game::MotionEngine>();
    std::shared_ptr<platform::Clock> clock = std::make_shared<platform::Clock>();
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<platform::DisplayObjectContainer> scene =
        std::make_shared<platform::DisplayObjectContainer>();
    std::vector<std::string> busEvents;
};
