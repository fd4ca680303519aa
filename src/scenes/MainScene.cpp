/*
 * Swaps the current scene on request: the factory makes the new one, the old one leaves the
 * display and is destroyed, then the new one is attached and its page is tracked. The static
 * accessors all go through one process-wide pointer to the holder. The latest holder constructed
 * sets that pointer, and clears it again when it is disposed or destroyed.
 */
#include "scenes/MainScene.hpp"

#include "global/InPlayFlag.hpp"

#include "constants/TrackingNames.hpp"
#include "platform/runtime/MemoryHints.hpp"
#include "utils/Tracker.hpp"

namespace game {
namespace {

MainScene*& holder() {
    static MainScene* current = nullptr;
    return current;
}

} // namespace

MainScene::MainScene(Factories factories) : factories_(std::move(factories)) {
    holder() = this;
}

MainScene::~MainScene() {
    if (holder() == this) {
        holder() = nullptr;
    }
}

MainScene* MainScene::instance() {
    return holder();
}

std::shared_ptr<IGameScene> MainScene::currentScene() {
    return holder() ? holder()->currentScene_ : nullptr;
}

std::function<void()> MainScene::showMainMenuSceneHandler() {
    std::weak_ptr<MainScene> weak;
    if (holder()) {
        // Without a holder at this moment the weak pointer stays empty, and the returned handler
        // does nothing even if a holder is made later.
        weak = holder()->sharedAs<MainScene>();
    }
    return [weak] {
        if (auto scene = weak.lock(); scene && !scene->isDisposed()) {
            scene->showMainMenuScene();
        }
    };
}

void MainScene::setScene(std::shared_ptr<IGameScene> scene) {
    removeCurrentScene();
    currentScene_ = std::move(scene);
    if (!currentScene_) {
        return;
    }
    currentScene_->setDisplayContainer(sharedAs<platform::DisplayObjectContainer>());
    currentScene_->addToDisplay();
}

void MainScene::removeScene(const std::shared_ptr<IGameScene>& scene) {
    if (!scene) {
        return;
    }
    scene->removeFromDisplay();
    scene->destroy();
}

void MainScene::removeCurrentScene() {
    if (!currentScene_) {
        return;
    }
    // Kept until destroy returns: the scene may be holding the last reference to itself.
    auto old = std::move(currentScene_);
    // While the old scene is torn down, currentScene() answers null and a nested removal returns
    // early.
    currentScene_.reset();
    removeScene(old);
}

void MainScene::show(const SceneFactory& factory, const char* screenName) {
    // An empty factory leaves the current scene showing and tracks no page.
    if (!factory) {
        return;
    }
    // A pause flip still waiting belongs to the scene that goes.
    InPlayFlag::cancelPending();
    // Made before the old scene goes: its constructor runs while the old one still shows.
    auto scene = factory();
    setScene(std::move(scene));
    platform::MemoryHints::collectNow();
    Tracker::sendPage(screenName);
}

void MainScene::showMainMenuScene() {
    show(factories_.mainMenu, TrackingNames::SCREEN_MAIN_MENU);
}

void MainScene::showLoadGameScene() {
    show(factories_.loading, TrackingNames::SCREEN_GAME_LOADING);
}

void MainScene::showGameScene() {
    show(factories_.game, TrackingNames::SCREEN_GAME);
}

void MainScene::removePanels() {
    auto* current = dynamic_cast<platform::DisplayObject*>(currentScene_.get());
    // Counts down, because a removal then shifts only children that were already visited.
    for (int i = numChildren() - 1; i >= 0; --i) {
        auto child = getChildAt(i);
        if (child && child.get() != current) {
            removeChild(child, true);
        }
    }
}

void MainScene::dispose() {
    if (isDisposed()) {
        return;
    }
    // Done while the holder pointer is still set, so a scene being destroyed can still reach
    // instance().
    removeCurrentScene();
    DisplayObjectContainer::dispose();
    if (holder() == this) {
        holder() = nullptr;
    }
}

} // namespace game
