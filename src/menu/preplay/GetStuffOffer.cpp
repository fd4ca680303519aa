/*
 * Decides when a player short of currency sees a hint, and links that hint to the rewards screen.
 * The refusal count and the tutorial flag in Application drive the decision. showHint() passes the
 * hint's navigation depth to its buy callback, and openRewards() uses such a depth to close the
 * hint after the rewards screen has played out.
 */
#include "menu/preplay/GetStuffOffer.hpp"

#include "Application.hpp"
#include "interfaces/IGameScene.hpp"
#include "menu/MenuHooks.hpp"
#include "scenes/FrozenSceneOverlay.hpp"
#include "scenes/MainScene.hpp"
#include "utils/NavigationStack.hpp"

namespace game {

void GetStuffOffer::countRefusal() {
    ++Application::sessionCanNotAffordCount;
}

bool GetStuffOffer::hintDue() {
    // Once the hint has been shown, counts 3, 6, 9 and so on are due. Count the refusal before
    // asking, because a count of 0 also passes the modulo test.
    return !Application::tutGetStuff || Application::sessionCanNotAffordCount % 3 == 0;
}

void GetStuffOffer::showHint(const MenuHooks& hooks, std::function<void(int hintDepth)> onBuy,
                             platform::DisplayObjectContainer* fallback) {
    // The callback is created before the hint exists, while the depth is read only after the hint
    // is built. The shared integer lets the callback see the value filled in later.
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
    // Reached only when a hint was built; if the hook returns none, the first showing remains due.
    Application::tutGetStuff = true;
}

void GetStuffOffer::openRewards(const MenuHooks& hooks, int hintDepth,
                                std::shared_ptr<platform::DisplayObject> frame) {
    if (!MainScene::currentScene()) {
        return;
    }
    const MenuOverlay rewards = hooks.createBuyStuffMenu();
    if (!rewards) {
        return;
    }
    // The screen underneath stays live under the snapshot.
    FrozenSceneOverlay::open(
        rewards.view, std::move(frame), [rewards] { rewards.playIn(); },
        [rewards, hintDepth](FrozenSceneOverlay::Done done) {
            // The overlay's done callback waits for the exit animation, and the stack is checked
            // after it. With a hint depth of 3, a length of 3 means the hint's entry is on top and
            // is triggered; a length of 2 means it has already gone, so no other entry is
            // triggered by mistake.
            rewards.playOut([done, hintDepth] {
                if (done) {
                    done();
                }
                // The hint closes with the rewards screen, unless the back key closed it.
                if (hintDepth > 0 && NavigationStack::getLength() == hintDepth) {
                    NavigationStack::triggerLast();
                }
            });
        });
}

} // namespace game
