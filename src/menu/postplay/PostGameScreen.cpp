/*
 * Steers what follows a play as a small state machine: awards, then results, with the shop as a
 * detour from the results, until retry or leaving sets Gone. To change menus, exitCurrentThen
 * plays the exit of the current one, removes it and runs the next show step. That step raises the
 * generation, sets the state, registers the back event and adds the new menu. The button handlers
 * check the state first, so a tap that belongs to another menu is dropped.
 */
#include "menu/postplay/PostGameScreen.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "engine/constants/SoundNames.hpp"
#include "global/ExitApplication.hpp"
#include "menu/postplay/GameResultsMenu.hpp"
#include "menu/postplay/ObjectivesMenu.hpp"
#include "messages/InstructionsPawTokensMessage.hpp"
#include "messages/ShowInstructionsMessage.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "scenes/MainScene.hpp"
#include "scenes/StillPlayPicture.hpp"
#include "utils/NavigationStack.hpp"

namespace game {

namespace {

// A menu overlay that the controller shows like its own screens.
class OverlayScreen : public platform::DisplayObjectContainer, public IMenuScreen {
public:
    explicit OverlayScreen(MenuOverlay overlay) : overlay_(std::move(overlay)) {
        addChild(overlay_.view);
    }
    // Reports completion right after starting the overlay's entrance, without waiting for it to
    // end.
    void animateIn(Completion onComplete = {}) override {
        overlay_.playIn();
        if (onComplete) {
            onComplete();
        }
    }
    void animateOut(Completion onComplete = {}) override {
        setTouchable(false);
        overlay_.playOut(std::move(onComplete));
    }
    void removeFromParent(bool dispose) override {
        DisplayObjectContainer::removeFromParent(dispose);
    }
    void dispose() override { DisplayObjectContainer::dispose(); }

private:
    MenuOverlay overlay_;
};

} // namespace

std::shared_ptr<PostGameScreen> PostGameScreen::create(MenuHooksPtr hooks) {
    auto screen = std::make_shared<PostGameScreen>(Token{}, std::move(hooks));
    // Called here and not in the constructor, because it needs shared_from_this, which works only
    // once a shared pointer owns the object.
    screen->showObjectives();
    return screen;
}

// Returns null, with nothing created, when there is no current scene.
std::shared_ptr<PostGameScreen> PostGameScreen::showInCurrentScene(MenuHooksPtr hooks) {
    const auto scene = MainScene::currentScene();
    if (!scene) {
        return nullptr;
    }
    auto screen = create(std::move(hooks));
    scene->addChild(screen);
    // The stopped play under the dim no longer moves: one picture of both stands in.
    StillPlayPicture::under(screen, screen->background);
    return screen;
}

PostGameScreen::PostGameScreen(Token, MenuHooksPtr hooks) : menuHooks(std::move(hooks)) {
    requireMenuHooks("PostGameScreen", menuHooks);
    // Dims the stopped play and takes the touches meant for it.
    background = std::make_shared<platform::Quad>(800, 500, 0x000000);
    background->setAlpha(0.75);
    addChild(background);
}

// The middle of the 800 by 500 background. ObjectivesMenu has its pivot at the middle of its box,
// so this centres it.
void PostGameScreen::place(platform::DisplayObject& screen) const {
    screen.setPosition(400, 250);
}

// Both conditions must hold: this play completed at least one goal, and all target distances of
// the current level are reached. Otherwise retry leads to the sub-level menu.
bool PostGameScreen::retryLeadsToPlanetSelection() {
    const auto& result = Application::sessionResults;
    return result && result->goalsCompleteCount > 0 &&
           Application::getAllLevelTargetDistanceCompleted(
               static_cast<int>(Application::currentLevel));
}

void PostGameScreen::exitCurrentThen(Step step) {
    if (!currentMenu_ || state_ == State::Gone) {
        return;
    }
    const std::weak_ptr<PostGameScreen> weak =
        std::static_pointer_cast<PostGameScreen>(shared_from_this());
    const std::weak_ptr<platform::DisplayObject> leaving = currentView_;
    // Two exits can be started from the same menu. Both then expect, say, generation 1; the first
    // to finish runs its step, which raises it to 2, and the second finds the mismatch and stops.
    const std::uint64_t expected = generation_;
    currentMenu_->animateOut([weak, leaving, expected, step] {
        const auto screen = weak.lock();
        if (!screen || screen->isDisposed() || screen->state_ == State::Gone ||
            screen->generation_ != expected) {
            return;
        }
        if (const auto view = leaving.lock()) {
            if (auto* menu = dynamic_cast<IMenuScreen*>(view.get())) {
                menu->removeFromParent(true);
            }
        }
        // Cleared before the step, which sets both to the new menu.
        screen->currentView_.reset();
        screen->currentMenu_ = nullptr;
        (screen.get()->*step)();
    });
}

void PostGameScreen::showObjectives() {
    if (isDisposed()) {
        return;
    }
    ++generation_;
    state_ = State::Awards;
    const std::weak_ptr<PostGameScreen> weak =
        std::static_pointer_cast<PostGameScreen>(shared_from_this());
    // Back from the awards leaves for the main menu. Gone is set first, so an exit still playing
    // opens nothing afterwards, and the stack is rebuilt so that only leaving the application
    // remains on it.
    NavigationStack::addEventFor(*this, [weak] {
        if (const auto screen = weak.lock()) {
            screen->state_ = State::Gone;
        }
        NavigationStack::clear();
        NavigationStack::addEvent(exitApplication);
        if (MainScene* holder = MainScene::instance()) {
            holder->showMainMenuScene();
        }
    });
    auto menu = std::make_shared<ObjectivesMenu>();
    place(*menu);
    menu->setOnContinue([weak] {
        if (const auto screen = weak.lock()) {
            screen->onShowResults();
        }
    });
    // The menu needs its parent before init, which may add the game-win message to this screen,
    // and init must precede animateIn.
    addChild(menu);
    currentView_ = menu;
    currentMenu_ = menu.get();
    menu->init();
    menu->animateIn();
}

void PostGameScreen::onShowResults() {
    if (state_ != State::Awards) {
        return;
    }
    exitCurrentThen(&PostGameScreen::showGameResults);
}

void PostGameScreen::showGameResults() {
    if (isDisposed()) {
        return;
    }
    ++generation_;
    state_ = State::Results;
    const std::weak_ptr<PostGameScreen> weak =
        std::static_pointer_cast<PostGameScreen>(shared_from_this());
    // Back builds a new awards menu. Awards already started have left the play result's lists, so
    // they are not presented again.
    NavigationStack::addEventFor(*this, [weak] {
        if (const auto screen = weak.lock()) {
            screen->exitCurrentThen(&PostGameScreen::showObjectives);
        }
    });
    auto menu = GameResultsMenu::create(menuHooks);
    place(*menu);
    menu->setRetryCallback([weak] {
        if (const auto screen = weak.lock()) {
            screen->onRetry();
        }
    });
    menu->setShopCallback([weak] {
        if (const auto screen = weak.lock()) {
            screen->onShop();
        }
    });
    addChild(menu);
    currentView_ = menu;
    currentMenu_ = menu.get();
    menu->init();
    menu->animateIn();
}

void PostGameScreen::onShop() {
    if (state_ != State::Results) {
        return;
    }
    exitCurrentThen(&PostGameScreen::showShop);
}

void PostGameScreen::showShop() {
    if (isDisposed()) {
        return;
    }
    const MenuOverlay shop = menuHooks->createShopMenu();
    // The results menu has already been removed by now, so without a shop it is built anew;
    // otherwise only the dimmed background would remain.
    if (!shop) {
        showGameResults();
        return;
    }
    ++generation_;
    state_ = State::Shop;
    const std::weak_ptr<PostGameScreen> weak =
        std::static_pointer_cast<PostGameScreen>(shared_from_this());
    NavigationStack::addEventFor(*this, [weak] {
        if (const auto screen = weak.lock()) {
            screen->exitCurrentThen(&PostGameScreen::showGameResults);
        }
    });
    // The shop centres itself at the stage centre; its holder stays at the origin so the
    // shop's help, which it adds to its holder, covers the stage like it does elsewhere.
    auto screen = std::make_shared<OverlayScreen>(shop);
    place(*shop.view);
    screen->animateIn();
    addChild(screen);
    currentView_ = screen;
    currentMenu_ = screen.get();
}

void PostGameScreen::onRetry() {
    if (state_ != State::Results || isDisposed()) {
        return;
    }
    // Keeps this object alive to the end of the method, since the scene change may release the
    // scene that holds it.
    const auto self = shared_from_this();
    state_ = State::Gone;
    GameAudio::stopMusic();
    GameAudio::playSfxByName(SoundNames::sfx_scorePoint, 1);
    // The last event added is the first to be used: back goes to the main menu, and the event
    // below it exits the application.
    NavigationStack::clear();
    NavigationStack::addEvent(exitApplication);
    NavigationStack::addEvent(MainScene::showMainMenuSceneHandler());
    // Decided before the scene changes, so that the answer comes from the play that has just
    // ended.
    const bool toPlanets = retryLeadsToPlanetSelection();
    MainScene* holder = MainScene::instance();
    if (!holder) {
        return;
    }
    holder->showLoadGameScene();
    // Null if the current scene is of another type; the menu is then skipped, though the
    // instructions message is still shown on the way to the planets.
    const auto loading = std::dynamic_pointer_cast<GameLoadingScene>(MainScene::currentScene());
    if (toPlanets) {
        if (loading) {
            loading->showLevelMenu();
        }
        showInstructionsMessage<InstructionsPawTokensMessage>(
            std::static_pointer_cast<platform::DisplayObjectContainer>(holder->shared_from_this()));
    } else if (loading) {
        loading->showSubLevelMenu();
    }
}

void PostGameScreen::dispose() {
    if (isDisposed()) {
        return;
    }
    // Stops exit callbacks that are still to come. currentMenu_ is a plain pointer into the object
    // that currentView_ holds, so the two are cleared together.
    state_ = State::Gone;
    currentMenu_ = nullptr;
    currentView_.reset();
    DisplayObjectContainer::dispose();
}

} // namespace game
