#pragma once

// The app shell launched headless-driven to the main menu or into a play whose pet is in
// the air, on manual timers, for the benchmarks. One at a time per process: the game
// keeps app-wide state.

#include "Application.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "platform/runtime/RecordingUrlOpener.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "shell/AppShell.hpp"
#include "utils/NavigationStack.hpp"
#include "utils/Random.hpp"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace bench {

namespace fs = std::filesystem;

constexpr double FRAME_SECONDS = 1.0 / 60;

// The app launched to a play whose pet is in the air.
class Play {
public:
    // `present` runs after every rendered frame (a buffer swap, say).
    Play(const fs::path& assetRoot, const fs::path& storage,
         std::shared_ptr<platform::Renderer> renderer, platform::StageFit fit,
         std::function<void()> present = {})
        : directories_(assetRoot, storage), present_(std::move(present)) {
        game::AppShell::Host host;
        host.timers = &timers_;
        host.alerts = &alerts_;
        host.errors = &errors_;
        host.renderer = std::move(renderer);
        host.audio = std::make_shared<platform::RecordingAudioOutput>();
        host.urlOpener = std::make_shared<platform::RecordingUrlOpener>();
        host.directories = &directories_;
        host.stageFit = fit;
        shell_ = std::make_unique<game::AppShell>(std::move(host));
    }
    ~Play() {
        shell_.reset();
        game::NavigationStack::clear();
    }

    bool toMainMenu() {
        return runUntil([] { return scene<game::MainMenuScene>() != nullptr; }, 4000);
    }

    bool start() {
        if (!toMainMenu()) {
            return false;
        }
        scene<game::MainMenuScene>()->mainMenu()->onPlay();
        if (!runUntil([] { return scene<game::GameScene>() != nullptr; }, 4000)) {
            return false;
        }
        return launch();
    }

    // A fresh play in the same scene, fired and flying.
    bool relaunch() {
        auto current = scene<game::GameScene>();
        if (!current) {
            return false;
        }
        current->restart();
        return launch();
    }

    // Whether the pet is still in play (no post-play screen over a stopped game).
    bool inFlight() const {
        auto current = scene<game::GameScene>();
        if (!current || !game::Game::instance || !game::Application::inPlay) {
            return false;
        }
        for (int i = 0; i < current->numChildren(); ++i) {
            if (std::dynamic_pointer_cast<game::PostGameScreen>(current->getChildAt(i))) {
                return false;
            }
        }
        return game::Game::instance->currentPlayer != nullptr;
    }

    // Holds the pet up every other second so the play lasts.
    void step() {
        ++frames_;
        if (frames_ % 120 == 0) {
            shell_->onKeyDown(platform::KeyCodes::SPACE);
        } else if (frames_ % 120 == 60) {
            shell_->onKeyUp(platform::KeyCodes::SPACE);
        }
        shell_->onFrame(FRAME_SECONDS);
        timers_.advance(16);
    }

    // One frame stepped and rendered, as the app's loop runs it.
    void stepAndRender() {
        step();
        render();
    }
    void render() {
        shell_->onRender();
        if (present_) {
            present_();
        }
    }
    // Frames of the menu (or whatever shows) without input.
    void idle(int frames) {
        for (int i = 0; i < frames; ++i) {
            shell_->onFrame(FRAME_SECONDS);
            render();
            timers_.advance(16);
        }
    }

    platform::DisplayObject& stage() { return *shell_->stage(); }
    int relaunches = 0;

private:
    template <typename Scene> static std::shared_ptr<Scene> scene() {
        return std::dynamic_pointer_cast<Scene>(game::MainScene::currentScene());
    }
    template <typename Done> bool runUntil(Done done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            shell_->onFrame(FRAME_SECONDS);
            render();
            timers_.advance(16);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    bool launch() {
        game::Random::instance().seed(1225);
        const bool fired = runUntil(
            [this] {
                shell_->onKeyDown(platform::KeyCodes::SPACE);
                shell_->onKeyUp(platform::KeyCodes::SPACE);
                return game::Game::instance && game::Game::instance->currentPlayer != nullptr;
            },
            600);
        // The first plays' instructions pause the game until closed with the back key.
        std::shared_ptr<platform::DisplayObject> shown;
        int shownFrames = 0;
        int frames = 0;
        return fired && runUntil(
                            [&] {
                                const auto instruction = topInstruction();
                                shownFrames =
                                    instruction && instruction == shown ? shownFrames + 1 : 0;
                                shown = instruction;
                                if (instruction && shownFrames == 60) {
                                    shell_->onKeyDown(platform::KeyCodes::BACK);
                                }
                                return game::Application::inPlay && !instruction && ++frames > 60;
                            },
                            1800);
    }
    static std::shared_ptr<platform::DisplayObject> topInstruction() {
        auto current = scene<game::GameScene>();
        if (!current || current->numChildren() == 0) {
            return nullptr;
        }
        auto top = std::dynamic_pointer_cast<game::InstructionsMessageContainer>(
            current->getChildAt(current->numChildren() - 1));
        return top && !top->isAnimatingOut() ? top : nullptr;
    }

    platform::AppDirectories directories_;
    platform::ManualTimerService timers_;
    platform::ScriptedAlertService alerts_;
    platform::UncaughtErrorHook errors_;
    std::unique_ptr<game::AppShell> shell_;
    std::function<void()> present_;
    int frames_ = 0;
};

inline fs::path freshStorage(const std::string& tag) {
    auto path =
        fs::temp_directory_path() / ("fluxpaws_bench_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

} // namespace bench
