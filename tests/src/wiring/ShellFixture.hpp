#pragma once

#include "shell/AppShell.hpp"

#include "Application.hpp"

#include "engine/Game.hpp"
#include "menu/MainMenu.hpp"
#include "menu/preplay/PrepareGameScreen.hpp"
#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "platform/runtime/RecordingUrlOpener.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "platform/serial/Amf3Decoder.hpp"
#include "platform/serial/Amf3Encoder.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "support/HostedShell.hpp"
#include "support/StageSearch.hpp"
#include "support/TempDirectory.hpp"
#include "utils/NavigationStack.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

// The shell built as the app builds it, on the generated asset tree, with only the
// platform faked: the null renderer, a hand-driven clock, recorded audio, scripted
// alerts and a storage folder of its own.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        prepareStorage();
        if (!IsSkipped()) {
            launch();
        }
    }
    // The services' settings in the storage folder; skips the test without the asset tree.
    // A fixture that puts files of its own there before the launch calls it, then launch().
    void prepareStorage() {
        if (!std::filesystem::is_directory(assetRoot / "assets/textures/splash/1x")) {
            GTEST_SKIP() << "the generated asset tree is missing";
        }
        std::ofstream(storage.path() / "services.cfg")
            << "analytics.tracking_id = UA-00000000-1\ncrash_reporter.api_key = a2V5\n";
    }
    // A new start of the app on the same storage folder, as a fresh process would begin it.
    void launch() {
        game::Application::saveEnabled = true;
        game::Application::isSaving = game::Application::isSaveDirty = false;
        shell = std::make_unique<game::AppShell>(makeHost());
    }
    // A profile file in the storage folder, as a launch before this one left it.
    void plantProfile(const std::shared_ptr<platform::Amf3Object>& profile) {
        const auto encoded = platform::Amf3Encoder().encode(platform::Amf3Value(profile));
        ASSERT_TRUE(encoded.ok()) << encoded.error;
        std::ofstream(storage.path() / "playerdata.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(encoded.bytes.data()),
                   static_cast<std::streamsize>(encoded.bytes.size()));
    }
    // The profile file of the storage folder, decoded; none when it does not decode.
    std::shared_ptr<platform::Amf3Object> profileOnDisk() const {
        std::ifstream in(storage.path() / "playerdata.bin", std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        auto decoded = platform::Amf3Decoder(&game::Application::classAliases()).decode(bytes);
        return decoded.ok() ? decoded.value.asObject() : nullptr;
    }
    // The fakes above and the storage folder, as the shell is handed its platform.
    game::AppShell::Host makeHost() {
        auto host = testsupport::fakedShellHost(
            timers, alerts, errors,
            renderer ? renderer : std::make_shared<platform::NullRenderer>(), directories,
            stageFit);
        host.audio = audio;
        host.quit = [this] { ++quits; };
        return host;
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
    // The pre-play screens the loading scene shows, if it is current.
    std::shared_ptr<game::PrepareGameScreen> prePlay() {
        auto loading = current<game::GameLoadingScene>();
        return loading ? loading->prepareGameScreen() : nullptr;
    }
    // The first object of one kind anywhere under `container`, drawing order.
    template <class T>
    static std::shared_ptr<T> findUnder(const platform::DisplayObjectContainer& container) {
        return testsupport::firstUnder<T>(container);
    }
    template <class T> std::shared_ptr<T> find() { return findUnder<T>(*shell->stage()); }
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
    // The window's shape (set before SetUp to launch another), and a renderer in place of the
    // null one, as a fixture picks them.
    platform::StageFit stageFit{960, 540};
    std::shared_ptr<platform::Renderer> renderer;
    std::unique_ptr<game::AppShell> shell;
    // Times the app asked to quit.
    int quits = 0;
};
