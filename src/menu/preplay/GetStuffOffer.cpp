#include "menu/preplay/GetStuffOffer.hpp"

#include "Application.hpp"
#include "interfaces/IGameScene.hpp"
#include "menu/MenuHooks.hpp"
#include "scenes/MainScene.hpp"
#include "utils/NavigationStack.hpp"

namespace game {

void GetStuffOffer::countRefusal() {
    ++Application::sessionCanNotAffordCount;
}

bool GetStuffOffer::hintDue() {
    return !Application::tutGetStuff || Application::sessionCanNotAffordCount % 3 == 0;
}

void GetStuffOffer::showHint(const MenuHooks& hooks, std::function<void(int hintDepth)> onBuy,
                             platform::DisplayObjectContainer* fallback) {
    const auto hintDepth = std::make_shared<int>(0);
    const MenuOverlay hint = hooks.createGetStuffHint([onBuy = std::move(onBuy), hintDepth] {
        if (onBuy) {
            onBuy(*hintDepth);
        }
    });
    if (!hint) {
        return;
    }
    *hintDepth = NavigationStack::getLength();
    hint.playIn();
    if (auto scene = MainScene::currentScene()) {
        scene->addChild(hint.view);
    } else if (fallback) {
        fallback->addChild(hint.view);
    }
    Application::tutGetStuff = true;
}

void GetStuffOffer::openRewards(const MenuHooks& hooks, int hintDepth,
                                std::shared_ptr<platform::DisplayObject> frame) {
    // The screen underneath stays live under the snapshot.
    const std::shared_ptr<IGameScene> scene = MainScene::currentScene();
    if (scene) {
        scene->freeze();
    }
    const MenuOverlay rewards = hooks.createBuyStuffMenu();
    if (!rewards) {
        if (scene) {
            scene->unfreeze();
        }
        return;
    }
    const std::weak_ptr<IGameScene> weakScene = scene;
    NavigationStack::addEvent([rewards, weakScene, frame, hintDepth] {
        rewards.playOut([rewards, weakScene, frame, hintDepth] {
            rewards.view->removeFromParent(true);
            if (const auto frozen = weakScene.lock()) {
                frozen->unfreeze();
                if (frame && !frame->isDisposed()) {
                    frozen->addChild(frame);
                }
            }
            // The hint closes with the rewards screen, unless the back key closed it.
            if (hintDepth > 0 && NavigationStack::getLength() == hintDepth) {
                NavigationStack::triggerLast();
            }
        });
    });
    rewards.playIn();
    if (scene) {
        scene->addChild(rewards.view);
    }
    if (frame) {
        frame->removeFromParent();
    }
}

} // namespace game
