/*
 * Runs the profile's load and save cycle with no real waiting and with write failures on demand. A
 * test may put a file in place with the write helpers, calls `launch`, changes some state, moves
 * `timers`, then calls `finishWrites` and looks at the file or at `events`. The write function
 * given to the writer shares the `failingWrites` queue with the test, so both sides take
 * `outcomeMutex`. The application's environment and hooks are globals that point into the fixture,
 * so they are set in `SetUp` and emptied in `TearDown`.
 */
#pragma once

#include "Application.hpp"
#include "profile/ProfileCodec.hpp"

#include "platform/runtime/ManualTimerService.hpp"
#include "platform/serial/Amf3Decoder.hpp"
#include "platform/serial/Amf3Encoder.hpp"
#include "platform/storage/FixedFreeSpaceProbe.hpp"
#include "platform/storage/StorageTestDirectory.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>

// A profile in a fresh directory with a hand-driven clock, a writer whose outcomes the
// test scripts, a controllable free-space probe and hooks that record what the profile
// tells the shell, in order.
class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        writer = std::make_shared<platform::AtomicFileWriter>(
            [this](const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
                // An empty queue means success: after `scriptWrites({true, false})` the first
                // write fails, the second lands and so do later ones.
                bool fail = false;
                {
                    // The lock covers the queue alone and is released before the disk is touched.
                    std::lock_guard lock(outcomeMutex);
                    if (!failingWrites.empty()) {
                        fail = failingWrites.front();
                        failingWrites.pop_front();
                    }
                }
                if (fail)
                    return platform::FileWriteOutcome{false, "scripted failure"};
                return platform::AtomicFileWriter::writeNow(target, bytes);
            });
        game::Application::setEnvironment({dir.path(), &timers, writer, space});
        auto& hooks = game::Application::hooks;
        hooks.broadcast = [this](const std::string& type) { events.push_back("bus:" + type); };
        hooks.trackEvent = [this](const std::string& c, const std::string& a,
                                  std::optional<int> v) {
            // The value is left out when there is none: "track:c:a" against "track:c:a:3".
            events.push_back("track:" + c + ":" + a + (v ? ":" + std::to_string(*v) : ""));
        };
        hooks.trackException = [this](const std::string&) { events.push_back("exception"); };
        hooks.playEffect = [this](const std::string& name, double volume) {
            // Volume is kept in whole tenths, cut rather than rounded: 0.5 gives 5, 0.25 gives 2.
            events.push_back("sfx:" + name + ":" + std::to_string(static_cast<int>(volume * 10)));
        };
        hooks.dateNow = [] { return 1.7e12; };
        game::Application::saveEnabled = true;
    }

    void TearDown() override {
        // Writes still under way use this fixture's queue and mutex, so they must end before the
        // members go.
        finishWrites();
        game::Application::hooks = {};
        game::Application::setEnvironment({});
    }

    // Lets every queued write finish and delivers the outcomes, as the main loop would.
    void finishWrites() {
        // The wait comes first, so the pump finds the outcomes of all writes queued so far.
        writer->waitIdle();
        game::Application::pumpSaves();
    }

    // Starts a launch and lets its first save (if any) land.
    void launch() {
        game::Application::startup();
        // Events of the launch itself are dropped below; a test that wants them must call
        // `startup` on its own.
        timers.advance(500);
        finishWrites();
        events.clear();
    }

    // Replaces what is left of an earlier script instead of adding to it.
    void scriptWrites(std::initializer_list<bool> failures) {
        std::lock_guard lock(outcomeMutex);
        failingWrites.assign(failures.begin(), failures.end());
    }

    std::filesystem::path profilePath() const { return dir.path() / "playerdata.bin"; }

    std::vector<std::uint8_t> readProfileBytes() const {
        std::ifstream in(profilePath(), std::ios::binary);
        // A missing file reads as an empty vector, not as an error.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::shared_ptr<platform::Amf3Object> readProfileObject() const {
        auto bytes = readProfileBytes();
        auto result = platform::Amf3Decoder(&game::Application::classAliases()).decode(bytes);
        return result.ok() ? result.value.asObject() : nullptr;
    }

    void writeProfileBytes(const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(profilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    void writeProfileValue(const platform::Amf3Value& value) const {
        auto encoded = platform::Amf3Encoder().encode(value);
        // A failed assertion leaves this helper, not the calling test, which goes on with the file
        // unwritten.
        ASSERT_TRUE(encoded.ok());
        writeProfileBytes(encoded.bytes);
    }

    StorageTestDirectory dir{"profile"};
    platform::ManualTimerService timers;
    std::shared_ptr<platform::FixedFreeSpaceProbe> space =
        std::make_shared<platform::FixedFreeSpaceProbe>();
    std::shared_ptr<platform::AtomicFileWriter> writer;
    std::mutex outcomeMutex;
    std::deque<bool> failingWrites; // true: that write fails
    std::vector<std::string> events;
};
