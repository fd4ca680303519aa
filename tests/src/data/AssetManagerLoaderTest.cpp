/*
 * Checks that a load error reaches the handler given with that load and no other, using files
 * whose bytes are not a PNG as the failing input. A test writes files under a temporary root,
 * queues a folder, starts the queue and pumps until the store is idle. The loader and the test
 * share one store, so a test can also start a load on the store directly and see that the loader's
 * handlers stay quiet.
 */
#include "data/AssetManagerLoader.hpp"

#include "platform/assets/AssetTestFiles.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/runtime/Log.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace game {
namespace {

using assettest::makePng;
using assettest::TemporaryDirectory;

// A loader over a real store of a temporary folder, pumped like the frame clock does.
class AssetManagerLoaderTest : public ::testing::Test {
protected:
    // The log sink outlives the fixture, so the destructor puts an empty one back.
    AssetManagerLoaderTest() {
        platform::setLogSink([](std::string_view) {});
    }
    ~AssetManagerLoaderTest() override { platform::setLogSink({}); }

    void pumpUntilDone() {
        // Up to 20000 rounds with a 1 ms sleep give a stuck load at least 20 seconds, then the
        // assertion fails instead of the test hanging.
        for (int i = 0; i < 20000 && store->isLoading(); ++i) {
            loader.advanceTime(0);
            if (store->isLoading()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        ASSERT_FALSE(store->isLoading()) << "load never finished";
    }

    void load(const std::string& directory, std::vector<std::string>& errors) {
        loader.enqueueDirectory({directory});
        // The handler keeps a reference to errors, so the caller's vector must outlive every
        // report of this load.
        loader.loadQueue({}, [&errors](const std::string& message) { errors.push_back(message); });
        pumpUntilDone();
    }

    TemporaryDirectory root;
    // Members are built in declaration order: the store reads root's path and the loader takes the
    // store, so these three must keep their order.
    std::shared_ptr<platform::AssetManager> store = std::make_shared<platform::AssetManager>(
        std::make_shared<platform::NullRenderer>(), root.path());
    AssetManagerLoader loader{store};
};

TEST_F(AssetManagerLoaderTest, ErrorsReachOnlyTheLoadTheyBelongTo) {
    root.write("first/broken.png", "broken");
    root.write("first/good.png", makePng(2, 2));
    root.write("second/cracked.png", "cracked");

    std::vector<std::string> firstErrors;
    load("first", firstErrors);
    ASSERT_EQ(firstErrors.size(), 1u);
    EXPECT_NE(firstErrors[0].find("broken.png"), std::string::npos) << firstErrors[0];

    // The finished load's handler hears nothing of the next one, nor of a load started
    // on the store behind the loader's back.
    std::vector<std::string> secondErrors;
    load("second", secondErrors);
    EXPECT_EQ(firstErrors.size(), 1u);
    ASSERT_EQ(secondErrors.size(), 1u);
    EXPECT_NE(secondErrors[0].find("cracked.png"), std::string::npos) << secondErrors[0];

    store->enqueueDirectory("first");
    store->loadQueue({});
    pumpUntilDone();
    EXPECT_EQ(firstErrors.size(), 1u);
    EXPECT_EQ(secondErrors.size(), 1u);
}

TEST_F(AssetManagerLoaderTest, APurgeEndsTheReportsOfTheLoadUnderWay) {
    root.write("set/broken.png", "broken");
    std::vector<std::string> errors;
    loader.enqueueDirectory({"set"});
    loader.loadQueue({}, [&errors](const std::string& message) { errors.push_back(message); });
    // The purge comes before any pumping. The store then loads the same broken file, whose error
    // would land in errors if the handler were still attached.
    loader.purge();
    store->enqueueDirectory("set");
    store->loadQueue({});
    pumpUntilDone();
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace game
