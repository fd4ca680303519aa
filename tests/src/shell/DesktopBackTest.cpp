// A player with a mouse and a keyboard leaves every screen whose only way out is the
// device back key: Backspace, Escape, the mouse's back button and a click on the back
// control each lead where the back key leads. The real shell, fed SDL events through the
// real dispatcher; only the platform is faked.
#include "src/wiring/ShellFixture.hpp"

#include "global/GlobalServices.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "menu/panels/SettingsMenu.hpp"
#include "menu/postplay/GameResultsMenu.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "menu/preplay/PrepareGameLevelSelectMenu.hpp"
#include "menu/preplay/PrepareGameScreen.hpp"
#include "menu/rewards/BuyStuffMenu.hpp"
#include "menu/shop/ShopMenu.hpp"
#include "menu/widgets/BackControl.hpp"
#include "menu/widgets/ShopButton.hpp"
#include "messages/InstructionsContinueGameMessage.hpp"
#include "platform/runtime/SdlEventDispatcher.hpp"
#include "support/StageSearch.hpp"

#include <SDL_events.h>

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

enum class Way { Backspace, Escape, MouseBack, Control };

struct WayCase {
    const char* name;
    Way way;
};

const WayCase WAYS[] = {{"Backspace", Way::Backspace},
                        {"Escape", Way::Escape},
                        {"the mouse's back button", Way::MouseBack},
                        {"a click on the back control", Way::Control}};

class DesktopBackTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        front = std::make_unique<platform::SdlEventDispatcher>(*shell, errors);
        front->setWindowSize(960, 540, 960, 540);
        Application::gamePlays = 1; // past the first play, short of the visit-shop hint
        Application::tut7 = true;   // the shop's first-visit help is not what is looked at
        ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
    }
    void TearDown() override {
        front.reset();
        ShellFixture::TearDown();
    }

    void key(SDL_Keycode sym) {
        SDL_Event event{};
        event.key.keysym.sym = sym;
        event.type = SDL_KEYDOWN;
        front->dispatch(event);
        event.type = SDL_KEYUP;
        front->dispatch(event);
    }
    void mouse(Uint8 button, double stageX, double stageY) {
        const auto& fit = front->stageFit();
        SDL_Event event{};
        event.button.button = button;
        event.button.x = static_cast<int>(stageX * fit.scale() + fit.viewport().x);
        event.button.y = static_cast<int>(stageY * fit.scale() + fit.viewport().y);
        event.type = SDL_MOUSEBUTTONDOWN;
        front->dispatch(event);
        runFrames(2);
        event.type = SDL_MOUSEBUTTONUP;
        front->dispatch(event);
    }
    void clickOn(platform::DisplayObject& object) {
        const platform::Rectangle box = object.getBounds(shell->stage().get());
        mouse(SDL_BUTTON_LEFT, box.x + box.width / 2, box.y + box.height / 2);
    }

    // The back control drawn last, where a player sees one; none when none shows.
    std::shared_ptr<BackControl> shownBackControl() {
        return testsupport::lastUnder<BackControl>(*shell->stage(), true);
    }

    void leave(Way way) {
        switch (way) {
        case Way::Backspace:
            key(SDLK_BACKSPACE);
            break;
        case Way::Escape:
            key(SDLK_ESCAPE);
            break;
        case Way::MouseBack:
            mouse(SDL_BUTTON_X1, 400, 250);
            break;
        case Way::Control: {
            const auto control = shownBackControl();
            ASSERT_TRUE(control) << "no back control shows";
            const platform::Rectangle shown = GlobalServices::screenBounds;
            const platform::Rectangle box = control->getBounds(shell->stage().get());
            EXPECT_LT(box.x - shown.x, 40) << "not in the top left corner";
            EXPECT_LT(box.y - shown.y, 40) << "not in the top left corner";
            clickOn(*control);
            break;
        }
        }
        // The slowest exit, the rewards screen's slide, is done in 0.3 s.
        runFrames(40);
    }

    std::shared_ptr<PrepareGameScreen> prePlay() {
        auto loading = current<GameLoadingScene>();
        return loading ? loading->prepareGameScreen() : nullptr;
    }
    template <class T> std::shared_ptr<T> onStage() {
        return testsupport::lastUnder<T>(*shell->stage());
    }

    // The planet selection, from the main menu's Play.
    void toPlanets() {
        ASSERT_TRUE(current<MainMenuScene>());
        current<MainMenuScene>()->mainMenu()->onPlay();
        ASSERT_TRUE(runUntil([&] { return prePlay() && prePlay()->levelSelectMenu(); }, 600));
        runFrames(60);
    }
    // A play launched from the sub-level selection, its cannon up.
    bool toPlay() {
        toPlanets();
        prePlay()->showSubLevelMenu();
        prePlay()->onLaunch();
        return runUntil([&] { return current<GameScene>() != nullptr; }) &&
               runUntil([&] { return Game::instance->getChildByName("cannon") != nullptr; }, 60);
    }
    // The results of a play ended at once (no continue is offered on a new profile).
    std::shared_ptr<PostGameScreen> toResults() {
        if (!toPlay()) {
            return nullptr;
        }
        Game::instance->gameOver();
        std::shared_ptr<PostGameScreen> flow;
        runUntil([&] { return (flow = onStage<PostGameScreen>()) != nullptr; }, 600);
        if (!flow) {
            return nullptr;
        }
        runUntil(
            [&] {
                if (flow->getState() == PostGameScreen::State::Awards) {
                    key(SDLK_SPACE);
                }
                return flow->getState() == PostGameScreen::State::Results &&
                       std::dynamic_pointer_cast<GameResultsMenu>(flow->getCurrentView());
            },
            900);
        runFrames(120);
        return flow;
    }

    std::unique_ptr<platform::SdlEventDispatcher> front;
};

TEST_F(DesktopBackTest, ThePlanetSelectionGoesBackToTheMainMenu) {
    for (const WayCase& w : WAYS) {
        SCOPED_TRACE(w.name);
        toPlanets();
        leave(w.way);
        EXPECT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }, 60));
    }
    EXPECT_EQ(quits, 0);
}

TEST_F(DesktopBackTest, TheSubLevelSelectionGoesBackToThePlanets) {
    toPlanets();
    for (const WayCase& w : WAYS) {
        SCOPED_TRACE(w.name);
        prePlay()->showSubLevelMenu();
        runFrames(60);
        ASSERT_TRUE(prePlay()->subLevelSelectMenu());
        leave(w.way);
        ASSERT_TRUE(current<GameLoadingScene>());
        EXPECT_TRUE(prePlay()->levelSelectMenu());
        EXPECT_FALSE(prePlay()->subLevelSelectMenu());
    }
}

TEST_F(DesktopBackTest, ThePrePlayShopClosesOverThePrePlayScreens) {
    toPlanets();
    for (const WayCase& w : WAYS) {
        SCOPED_TRACE(w.name);
        prePlay()->openShop();
        runFrames(150);
        ASSERT_TRUE(onStage<ShopMenu>());
        leave(w.way);
        EXPECT_FALSE(onStage<ShopMenu>());
        ASSERT_TRUE(current<GameLoadingScene>());
        EXPECT_EQ(prePlay()->parent(), current<GameLoadingScene>().get());
        EXPECT_TRUE(prePlay()->levelSelectMenu());
    }
}

TEST_F(DesktopBackTest, TheRewardsScreenClosesOverThePlanets) {
    toPlanets();
    for (const WayCase& w : WAYS) {
        SCOPED_TRACE(w.name);
        clickOn(*prePlay()->levelSelectMenu()->earnCoinsButton);
        runFrames(60);
        ASSERT_TRUE(onStage<BuyStuffMenu>());
        leave(w.way);
        EXPECT_FALSE(onStage<BuyStuffMenu>());
        EXPECT_EQ(prePlay()->parent(), current<GameLoadingScene>().get());
    }
    EXPECT_EQ(quits, 0);
}

TEST_F(DesktopBackTest, ThePostPlayShopGoesBackToTheResults) {
    const auto flow = toResults();
    ASSERT_TRUE(flow);
    for (const WayCase& w : WAYS) {
        SCOPED_TRACE(w.name);
        clickOn(*std::dynamic_pointer_cast<GameResultsMenu>(flow->getCurrentView())->shopButton);
        ASSERT_TRUE(runUntil([&] { return onStage<ShopMenu>() != nullptr; }, 120));
        runFrames(150);
        leave(w.way);
        EXPECT_TRUE(runUntil(
            [&] {
                return flow->getState() == PostGameScreen::State::Results &&
                       std::dynamic_pointer_cast<GameResultsMenu>(flow->getCurrentView());
            },
            120));
        EXPECT_FALSE(onStage<ShopMenu>());
        runFrames(120);
    }
}

// The rewards screen the continue offer opens goes back to the offer, which counts from
// 10 s again.
TEST_F(DesktopBackTest, TheContinueOffersRewardsScreenGoesBackToTheOffer) {
    Application::planetLevel_1 = 3;
    Application::total_paws = 1;
    ASSERT_TRUE(toPlay());
    Game::instance->gameOver();
    std::shared_ptr<InstructionsContinueGameMessage> offer;
    ASSERT_TRUE(runUntil(
        [&] { return (offer = onStage<InstructionsContinueGameMessage>()) != nullptr; }, 60));
    runFrames(60);
    for (const WayCase& w : WAYS) {
        SCOPED_TRACE(w.name);
        runFrames(60); // a second of the countdown goes
        ASSERT_LT(offer->getRemainTime(), InstructionsContinueGameMessage::COUNT_SECONDS - 0.5);
        clickOn(*offer->getBuyButton());
        runFrames(60);
        ASSERT_TRUE(onStage<BuyStuffMenu>());
        EXPECT_TRUE(offer->getIsPaused());
        leave(w.way);
        EXPECT_FALSE(onStage<BuyStuffMenu>());
        ASSERT_EQ(onStage<InstructionsContinueGameMessage>(), offer) << "the offer went";
        EXPECT_FALSE(offer->getIsPaused());
        EXPECT_GT(offer->getRemainTime(), InstructionsContinueGameMessage::COUNT_SECONDS - 0.7);
        EXPECT_FALSE(onStage<PostGameScreen>()) << "the play was tallied";
    }
}

// In a play Escape and P still pause and resume; the mouse's back button is the back key
// there too, which pauses.
TEST_F(DesktopBackTest, InAPlayEscapeAndPPauseAndTheMouseBackButtonPausesToo) {
    ASSERT_TRUE(toPlay());
    ASSERT_TRUE(runUntil([] { return Application::inPlay; }, 120));
    const auto pausePanels = [&] { return childrenOf<PauseMenu>(*MainScene::instance()).size(); };
    struct Press {
        const char* name;
        std::function<void()> press;
    };
    const Press presses[] = {{"Escape", [&] { key(SDLK_ESCAPE); }},
                             {"P", [&] { key(SDLK_p); }},
                             {"the mouse's back button", [&] { mouse(SDL_BUTTON_X1, 400, 250); }}};
    for (const Press& p : presses) {
        SCOPED_TRACE(p.name);
        p.press();
        runFrames(60);
        EXPECT_EQ(pausePanels(), 1u);
        EXPECT_FALSE(Application::inPlay);
        key(SDLK_ESCAPE); // resumes
        EXPECT_TRUE(runUntil([] { return Application::inPlay; }, 120));
        runFrames(30);
        EXPECT_EQ(pausePanels(), 0u);
    }
    EXPECT_TRUE(current<GameScene>());
}

// On the main menu Escape is the back key: it closes the settings panel, then quits.
TEST_F(DesktopBackTest, OnTheMainMenuEscapeClosesTheSettingsThenQuits) {
    current<MainMenuScene>()->mainMenu()->onShowSettingsTap();
    runFrames(60);
    ASSERT_EQ(childrenOf<SettingsMenu>(*MainScene::instance()).size(), 1u);
    key(SDLK_ESCAPE);
    runFrames(60);
    EXPECT_EQ(childrenOf<SettingsMenu>(*MainScene::instance()).size(), 0u);
    EXPECT_EQ(quits, 0);
    key(SDLK_ESCAPE);
    EXPECT_EQ(quits, 1);
}

// However the main menu was reached, Home included, the back key there quits.
TEST_F(DesktopBackTest, AfterHomeTheBackKeyOnTheMainMenuStillQuits) {
    for (const WayCase& w : {WAYS[0], WAYS[1], WAYS[2]}) {
        SCOPED_TRACE(w.name);
        toPlanets();
        key(SDLK_HOME);
        ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }, 10));
        const int before = quits;
        leave(w.way);
        EXPECT_EQ(quits, before + 1);
    }
}

} // namespace
} // namespace game
