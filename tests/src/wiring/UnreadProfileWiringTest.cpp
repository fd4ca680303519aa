#include "ShellFixture.hpp"

#include "Application.hpp"
#include "engine/Game.hpp"
#include "menu/StorageNotAvailableMessage.hpp"
#include "messages/InstructionsContinueGameMessage.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "profile/ProfileCodec.hpp"
#include "support/LogCapture.hpp"
#include "support/OtherUser.hpp"

#include <fstream>
#include <iterator>

namespace {

using game::Application;
using Message = game::StorageNotAvailableMessage;

std::vector<char> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A launch whose profile file is there but cannot be opened (no permission to read it),
// through the real shell: the game plays on a new profile and never writes over the file.
class UnreadProfileWiringTest : public ShellFixture {
protected:
    void SetUp() override {
        prepareStorage();
        if (IsSkipped()) {
            return;
        }
        Application::setEnvironment({});
        Application::startup();
        Application::total_coins = 777;
        plantProfile(game::ProfileCodec::buildProfileObject(0));
        original = bytesOf(profile());
        namespace fs = std::filesystem;
        fs::permissions(profile(), fs::perms::none);
        // The launch may still write its analytics into the folder as that user.
        fs::permissions(storage.path(), fs::perms::all);
        {
            // Root reads any file: the launch runs as a user the permissions bind.
            testsupport::OtherUser player;
            if (!testsupport::OtherUser::permissionsBind()) {
                GTEST_SKIP() << "cannot take a user whom file permissions bind";
            }
            launch();
        }
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::permissions(profile(), std::filesystem::perms::owner_all, ignored);
        ShellFixture::TearDown();
    }

    std::filesystem::path profile() const { return storage.path() / "playerdata.bin"; }

    // The storage warning of the main menu on show, if any.
    std::shared_ptr<Message> warning() {
        if (!runUntil([&] { return current<game::MainMenuScene>() != nullptr; })) {
            return nullptr;
        }
        return current<game::MainMenuScene>()->mainMenu()->storageMessage;
    }

    testsupport::LogCapture log;
    std::vector<char> original;
};

TEST_F(UnreadProfileWiringTest, TheMenuWarnsAllLaunchAndTheFileOutlivesASessionWithPurchases) {
    ASSERT_TRUE(Application::isProfileLeftUnread);
    EXPECT_EQ(Application::total_coins, 0) << "a new profile meanwhile";
    const auto first = warning();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), Message::PROFILE_UNREAD_TEXT);

    // A play with a continue bought with paw tokens, a purchase with coins, a trip to the
    // background and back, and the way home to the menu.
    const auto scene = startPlay();
    ASSERT_NE(scene, nullptr);
    scene->game()->createPlayer(380, 250);
    Application::total_paws = 5;
    scene->game()->hooks.showContinueOffer();
    runFrames(40);
    std::shared_ptr<game::InstructionsContinueGameMessage> offer;
    for (const auto& child : scene->children()) {
        if (auto found = std::dynamic_pointer_cast<game::InstructionsContinueGameMessage>(child)) {
            offer = found;
        }
    }
    ASSERT_NE(offer, nullptr);
    const auto box = offer->getBuyButton()->getBounds(shell->stage().get());
    for (const auto phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended}) {
        shell->onTouch({1, phase, box.x + box.width / 2, box.y + box.height / 2});
    }
    EXPECT_EQ(Application::total_paws, 3) << "the continue was bought";
    Application::total_coins = 5000;
    EXPECT_TRUE(Application::buy(Application::pawPrice, "coins"));
    runFrames(60);
    shell->onDeactivate();
    shell->onActivate();
    shell->onKeyDown(platform::KeyCodes::HOME);
    const auto again = warning();
    ASSERT_NE(again, nullptr) << "every menu of the launch warns";
    EXPECT_NE(again, first);
    EXPECT_EQ(again->text(), Message::PROFILE_UNREAD_TEXT);
    shell->onExiting();
    shell.reset();

    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(profile()).permissions(), fs::perms::none);
    EXPECT_EQ(bytesOf(profile()), original) << "the file is as it was";
    for (const auto& entry : fs::directory_iterator(storage.path())) {
        const auto name = entry.path().filename().string();
        EXPECT_TRUE(name == "playerdata.bin" || !name.starts_with("playerdata.bin")) << name;
    }
    // Told once, to the log and to analytics.
    EXPECT_EQ(log.count("Profile left unread"), 1);
    std::ifstream analytics(storage.path() / "analytics.jsonl");
    int told = 0;
    for (std::string line; std::getline(analytics, line);) {
        told += line.find("Profile left unread") != std::string::npos;
    }
    EXPECT_EQ(told, 1);
}

} // namespace
