#include "ShellFixture.hpp"

#include "Application.hpp"
#include "engine/Game.hpp"
#include "menu/preplay/PrepareGameScreen.hpp"
#include "messages/InstructionsContinueGameMessage.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "utils/HookCheck.hpp"

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

using ProductionWiringTest = ShellFixture;

// Every hook of every struct the shell and a game scene fill, the optional ones too: a
// hook added without its wiring shows up here by name.
TEST_F(ProductionWiringTest, TheShellAndAGameSceneLeaveNoHookEmpty) {
    ASSERT_TRUE(runUntil([&] { return current<game::MainMenuScene>() != nullptr; }));
    EXPECT_EQ(game::emptyHooks(game::Application::hooks, true), Names{"dateNow"})
        << "the profile's dates come from the system clock in the app";

    const game::MenuHooksPtr menus = current<game::MainMenuScene>()->mainMenu()->menuHooks;
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(game::emptyHooks(*menus, true), Names{});

    current<game::MainMenuScene>()->mainMenu()->onPlay();
    const auto loading = current<game::GameLoadingScene>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->prepareGameScreen()->menuHooks, menus) << "one set for the shell";

    const auto scene = startPlay();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(game::emptyHooks(scene->shellHooks(), true), Names{});
    ASSERT_NE(scene->game(), nullptr);
    EXPECT_EQ(game::emptyHooks(scene->game()->hooks, true), Names{});

    // The continue offer checks its own hooks as the play makes it.
    game::Application::total_paws = 0;
    EXPECT_NO_THROW(scene->game()->hooks.showContinueOffer());
    EXPECT_EQ(childrenOf<game::InstructionsContinueGameMessage>(*scene).size(), 1u);
}

// A part handed an empty required hook says which, when it is made.
TEST(HookCheckTest, AMissingRequiredHookIsAnErrorNamingIt) {
    game::InstructionsContinueGameMessage::Hooks offer;
    offer.showResults = [] {};
    offer.makeRewardsScreen = [] { return game::MenuOverlay{}; };
    try {
        game::requireHooks("InstructionsContinueGameMessage", offer);
        FAIL() << "no error for the empty respawnPlayer";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "InstructionsContinueGameMessage: hook 'respawnPlayer' is not wired");
    }
    game::MenuHooks menus;
    EXPECT_EQ(game::emptyHooks(menus).size(), 7u);
    EXPECT_EQ(game::emptyHooks(menus, true).size(), 8u) << "with the optional shop button";
    EXPECT_THROW(game::requireMenuHooks("MainMenu", nullptr), std::logic_error);
}

} // namespace
