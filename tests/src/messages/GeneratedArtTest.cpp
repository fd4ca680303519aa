/*
 * Loads the generated textures from disk and builds the messages, pet panels and award pictures on
 * them, looking for images that were left without a texture. SetUp publishes the loaded assets
 * through GlobalServices, since the messages look up their pictures while they are being built.
 * The test then makes one object at a time, walks its display tree with findBlank() and reports
 * the path of the first blank image. Without the generated asset tree the test is skipped rather
 * than failed.
 */
#include "MessageFixture.hpp"

#include "messages/AwardedPetResult.hpp"
#include "messages/DistanceGoalReachedMessage.hpp"
#include "messages/FuelEmptyMessage.hpp"
#include "messages/GameStartMessage.hpp"
#include "messages/InstructionsContinueGameMessage.hpp"
#include "messages/InstructionsControlsMessage.hpp"
#include "messages/InstructionsDistanceGoalUnlockHatsMessage.hpp"
#include "messages/InstructionsDistanceGoalUnlockSubLevelsMessage.hpp"
#include "messages/InstructionsFuelMessage.hpp"
#include "messages/InstructionsGetStuffMessage.hpp"
#include "messages/InstructionsPawTokensMessage.hpp"
#include "messages/InstructionsRateUsMessage.hpp"
#include "messages/InstructionsShopMessage.hpp"
#include "messages/InstructionsStageGoalPassedMessage.hpp"
#include "messages/InstructionsSwapPetsMessage.hpp"
#include "messages/InstructionsVisitShopMessage.hpp"
#include "messages/LastPetMessage.hpp"
#include "messages/ObjectivesCompleteMessage.hpp"
#include "messages/OverlayMegaBoostMessage.hpp"
#include "messages/PetOverlayMessages.hpp"
#include "messages/PopupExplodedMessage.hpp"
#include "messages/PopupFuelTanksCooledMessage.hpp"
#include "messages/PopupNearMissMessage.hpp"
#include "messages/PopupSpikedMessage.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace {

// An offer whose paths lead nowhere: the pictures are all these tests look at.
game::InstructionsContinueGameMessage::Hooks idleOfferHooks() {
    // The third hook has to return a value, so it hands back a default MenuOverlay; the other two
    // do nothing.
    return {[] {}, [] {}, [] { return game::MenuOverlay{}; }};
}

// Every picture of every message, built on the generated interface and game art.
class GeneratedArtTest : public MessageFixture {
protected:
    void SetUp() override {
        MessageFixture::SetUp();
        // The root comes from a macro that the build has to define.
        const std::filesystem::path root = FLUXPAWS_ASSET_ROOT;
        // Only the `ui` directory is probed, as a sign that the whole tree was generated. A skip
        // in SetUp leaves it at once, and the test body does not run.
        if (!std::filesystem::is_directory(root / "assets/textures/ui/1x")) {
            GTEST_SKIP() << "no generated asset tree at " << root;
        }
        auto assets = std::make_shared<platform::AssetManager>(renderer, root, 1);
        for (const char* set : {"startup", "ui", "game"}) {
            assets->enqueueDirectory(std::string("assets/textures/") + set + "/1x");
        }
        bool complete = false;
        // The callback may be called with partial ratios; only exactly 1.0 counts as finished. It
        // writes to a local variable, so SetUp has to stay in the loop below until loading is
        // over.
        assets->loadQueue([&](double ratio) { complete = ratio == 1.0; });
        // Loading advances only through pump(), so this thread keeps calling it. With a pause of
        // at least 1 ms a round, 60000 rounds give loading a minute or more before the test gives
        // up.
        for (int i = 0; i < 60000 && !complete; ++i) {
            assets->pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal failure in SetUp also keeps the test body from running, so no message is built
        // on half-loaded art.
        ASSERT_TRUE(complete);
        game::GlobalServices::assets = assets;
    }

    // Paths of the images under `object` that show no picture.
    static void findBlank(const platform::DisplayObject& object, const std::string& path,
                          std::vector<std::string>& blank) {
        // Walks the tree depth first and adds the child index at each level: "fuel/0/2" is the
        // third child of the first child of the fuel message. The two casts are independent, so an
        // object that is both an image and a container would be checked itself and have its
        // children searched.
        if (auto* image = dynamic_cast<const platform::Image*>(&object)) {
            if (!image->texture()) {
                blank.push_back(path);
            }
        }
        if (auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
            for (int i = 0; i < container->numChildren(); ++i) {
                findBlank(*container->getChildAt(i), path + "/" + std::to_string(i), blank);
            }
        }
    }
};

TEST_F(GeneratedArtTest, EveryMessageShowsAPictureForEveryImage) {
    using Factory = std::function<std::shared_ptr<platform::DisplayObject>()>;
    // Factories are listed instead of finished messages, so that each one is built only when its
    // turn comes and after its own preparation.
    const std::vector<std::pair<const char*, Factory>> messages = {
        {"controls", [] { return std::make_shared<game::InstructionsControlsMessage>(); }},
        {"fuel", [] { return std::make_shared<game::InstructionsFuelMessage>(); }},
        {"swap pets", [] { return std::make_shared<game::InstructionsSwapPetsMessage>(); }},
        {"paw tokens", [] { return std::make_shared<game::InstructionsPawTokensMessage>(); }},
        {"goal passed",
         [] { return std::make_shared<game::InstructionsStageGoalPassedMessage>(); }},
        {"shop", [] { return std::make_shared<game::InstructionsShopMessage>(); }},
        {"visit shop", [] { return std::make_shared<game::InstructionsVisitShopMessage>(); }},
        {"sub-levels",
         [] { return std::make_shared<game::InstructionsDistanceGoalUnlockSubLevelsMessage>(); }},
        {"hats",
         [] { return std::make_shared<game::InstructionsDistanceGoalUnlockHatsMessage>(); }},
        {"rate us", [] { return std::make_shared<game::InstructionsRateUsMessage>(); }},
        {"get stuff", [] { return std::make_shared<game::InstructionsGetStuffMessage>(); }},
        {"continue",
         [] {
             // The offer is built with tokens in hand here and with none in the next entry, so
             // both forms are covered. The count has to be set before construction, and the 0 of
             // the second entry stays in force for the messages after it.
             game::Application::total_paws = 2;
             return std::make_shared<game::InstructionsContinueGameMessage>(idleOfferHooks());
         }},
        {"continue, get stuff",
         [] {
             game::Application::total_paws = 0;
             return std::make_shared<game::InstructionsContinueGameMessage>(idleOfferHooks());
         }},
        {"near miss", [] { return std::make_shared<game::PopupNearMissMessage>(); }},
        {"spiked", [] { return std::make_shared<game::PopupSpikedMessage>(); }},
        {"exploded", [] { return std::make_shared<game::PopupExplodedMessage>(); }},
        {"cooled", [] { return std::make_shared<game::PopupFuelTanksCooledMessage>(); }},
        {"start, target", [] { return std::make_shared<game::GameStartMessage>(); }},
        {"mega boost", [] { return std::make_shared<game::OverlayMegaBoostMessage>(); }},
        {"last pet", [] { return std::make_shared<game::LastPetMessage>(); }},
        {"award", [] { return std::make_shared<game::DistanceGoalReachedMessage>(); }},
        {"medal", [] { return std::make_shared<game::ObjectivesCompleteMessage>(2, 3); }},
    };
    for (const auto& [name, make] : messages) {
        // The message is examined as built: it is neither animated nor added to the scene, so
        // pictures set later in a sequence are not covered.
        auto message = make();
        std::vector<std::string> blank;
        findBlank(*message, name, blank);
        // GoogleTest evaluates the streamed part only when the expectation fails, so front() is
        // not called on an empty list.
        EXPECT_TRUE(blank.empty()) << blank.front();
        // Each message is disposed of before the next is made, so that no two exist side by side.
        message->dispose();
    }
    for (const char* pet : {"bunny", "chicken", "croc", "dog", "bear", "monkey"}) {
        auto panel = game::makePetOverlayMessage(pet);
        // Stops the test for a pet name that yields no panel, before the pointer is followed
        // below.
        ASSERT_NE(panel, nullptr) << pet;
        std::vector<std::string> blank;
        findBlank(*panel, pet, blank);
        EXPECT_TRUE(blank.empty()) << blank.front();
        panel->dispose();
    }
    for (const char* pet : {"cat", "bunny", "chicken", "croc", "dog", "bear", "monkey"}) {
        // Every pet is paired with the same hat, 20, so the pictures that vary between rounds are
        // those of the pets.
        auto result = std::make_shared<game::AwardedPetResult>(pet, 20);
        std::vector<std::string> blank;
        findBlank(*result, pet, blank);
        EXPECT_TRUE(blank.empty()) << blank.front();
    }
}

} // namespace
