#pragma once

#include "shell/AppShell.hpp"

#include "Application.hpp"

#include "engine/Game.hpp"
#include "menu/MainMenu.hpp"
#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "platform/runtime/RecordingUrlOpener.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "support/TempDirectory.hpp"
#include "utils/NavigationStack.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

// The shell built as the app builds it, on the generated asset tree, with only the
// platform faked: the null renderer, a hand-driven clock, recorded audio, scripted
// alerts and a storage folder of its own.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(assetRoot / "assets/textures/splash/1x")) {
            GTEST_SKIP() << "the generated asset tree is missing";
        }
        std::ofstream(storage.path() / "services.cfg")
            << "analytics.tracking_id = UA-00000000-1\ncrash_reporter.api_key = a2V5\n";
        launch();
    }
    // A new start of the app on the same storage folder, as a fresh process would begin it.
    void launch() {
        game::Application::saveEnabled = true;
        game::Application::isSaving = game::Application::isSaveDirty = false;
        game::AppShell::Host host;
        host.timers = &timers;
        host.alerts = &alerts;
        host.errors = &errors;
        host.renderer = renderer ? renderer : std::make_shared<platform::NullRenderer>();
        host.audio = audio;
        host.urlOpener = std::make_shared<platform::RecordingUrlOpener>();
        host.directories = &directories;
        host.stageFit = platform::StageFit(960, 540);
        host.quit = [this] { ++quits; };
        shell = std::make_unique<game::AppShell>(std::move(host));
    }
    void TearDown() override {
        shell.reset();
        game::NavigationStack::clear();
    }

    // Frames (and the clock, 16 ms a frame) until `done`, or false after `maxFrames`.
    template <typename Done> bool runUntil(Done done, int maxFrames = 4000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            shell->onFrame(1.0 / 60);
            shell->onRender();
            timers.advance(16);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }
    void runFrames(int count) {
        runUntil([] { return false; }, count);
    }
    template <typename Scene> std::shared_ptr<Scene> current() {
        return std::dynamic_pointer_cast<Scene>(game::MainScene::currentScene());
    }
    // From the start (or the loading scene) to a play whose cannon stands, through the
    // menu's Play.
    std::shared_ptr<game::GameScene> startPlay() {
        if (!runUntil([&] {
                return current<game::MainMenuScene>() != nullptr ||
                       current<game::GameLoadingScene>() != nullptr;
            })) {
            return nullptr;
        }
        if (auto menu = current<game::MainMenuScene>()) {
            menu->mainMenu()->onPlay();
        }
        if (!runUntil([&] { return current<game::GameScene>() != nullptr; })) {
            return nullptr;
        }
        runUntil([&] { return game::Game::instance->getChildByName("cannon") != nullptr; }, 60);
        return current<game::GameScene>();
    }
    // The children of `parent` of one kind, bottom first.
    template <class T>
    static std::vector<std::shared_ptr<T>>
    childrenOf(const platform::DisplayObjectContainer& parent) {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& child : parent.children()) {
            if (auto typed = std::dynamic_pointer_cast<T>(child)) {
                found.push_back(typed);
            }
        }
        return found;
    }

    const std::filesystem::path assetRoot = FLUXPAWS_ASSET_ROOT;
    testsupport::TempDirectory storage;
    platform::AppDirectories directories{assetRoot, storage.path()};
    platform::ManualTimerService timers;
    platform::ScriptedAlertService alerts;
    platform::UncaughtErrorHook errors;
    std::shared_ptr<platform::RecordingAudioOutput> audio =
        std::make_shared<platform::RecordingAudioOutput>();
    std::unique_ptr<game::AppShell> shell;
    // The renderer of the next launch; the null renderer when none is set.
    std::shared_ptr<platform::Renderer> renderer;
    // Times the app asked to quit.
    int quits = 0;
};
