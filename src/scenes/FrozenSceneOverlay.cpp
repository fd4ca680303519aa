#include "scenes/FrozenSceneOverlay.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "scenes/MainScene.hpp"
#include "utils/NavigationStack.hpp"

namespace game {

std::function<void()> FrozenSceneOverlay::open(std::shared_ptr<platform::DisplayObject> overlay,
                                               std::shared_ptr<platform::DisplayObject> content,
                                               std::function<void()> animateIn,
                                               AnimateOut animateOut) {
    auto scene = MainScene::currentScene();
    if (!scene || !overlay) {
        return [] {};
    }
    scene->freeze();

    std::weak_ptr<platform::DisplayObjectContainer> contentParent;
    if (content && content->parent()) {
        contentParent = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            content->parent()->shared_from_this());
    }
    std::weak_ptr<IGameScene> weakScene = scene;
    auto closed = std::make_shared<bool>(false);
    std::function<void()> close = [overlay, content, contentParent, weakScene, closed, animateOut] {
        if (*closed) {
            return;
        }
        *closed = true;
        Done finish = [overlay, content, contentParent, weakScene] {
            overlay->removeFromParent(true);
            if (auto liveScene = weakScene.lock()) {
                liveScene->unfreeze();
            }
            auto parent = contentParent.lock();
            if (content && parent && !parent->isDisposed()) {
                parent->addChild(content);
            }
        };
        if (animateOut) {
            animateOut(finish);
        } else {
            finish();
        }
    };
    NavigationStack::addEvent(close, overlay);
    if (animateIn) {
        animateIn();
    }
    scene->addChild(overlay);
    if (content) {
        content->removeFromParent(false);
    }
    return close;
}

} // namespace game
