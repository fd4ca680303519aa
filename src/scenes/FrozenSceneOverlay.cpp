/*
 * Ties the life of a frozen scene to an overlay. Opening freezes the scene and hands a guard
 * object to the overlay; the guard's destructor undoes the opening, so closing only has to remove
 * and dispose the overlay.
 */
#include "scenes/FrozenSceneOverlay.hpp"

#include "scenes/MainScene.hpp"
#include "utils/NavigationStack.hpp"

namespace game {

FrozenSceneOverlay::FrozenSceneOverlay(std::weak_ptr<IGameScene> scene,
                                       std::shared_ptr<platform::DisplayObject> content)
    : scene_(std::move(scene)), content_(std::move(content)) {
    // Must run before open detaches the content, as the parent is the place it returns to.
    if (content_ && content_->parent()) {
        contentParent_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            content_->parent()->shared_from_this());
    }
}

FrozenSceneOverlay::~FrozenSceneOverlay() {
    closeEntry_.reset();
    const auto scene = scene_.lock();
    // A scene on its way out (a scene change, Home) takes its snapshot with it.
    const bool sceneStays = scene && scene == MainScene::currentScene();
    if (sceneStays) {
        scene->unfreeze();
    }
    if (!content_) {
        return;
    }
    if (content_->isDisposed()) {
        return;
    }
    const auto parent = contentParent_.lock();
    if (sceneStays && parent && !parent->isDisposed()) {
        parent->addChild(content_);
    } else if (!content_->parent()) {
        // Its place went with the scene: it goes too.
        content_->dispose();
    }
}

std::function<void()> FrozenSceneOverlay::open(std::shared_ptr<platform::DisplayObject> overlay,
                                               std::shared_ptr<platform::DisplayObject> content,
                                               std::function<void()> animateIn,
                                               AnimateOut animateOut) {
    auto scene = MainScene::currentScene();
    if (!scene || !overlay) {
        return [] {};
    }
    // Freezing comes before the overlay is added and the content removed, so the snapshot shows
    // the content without the overlay.
    scene->freeze();
    std::shared_ptr<FrozenSceneOverlay> held(new FrozenSceneOverlay(scene, content));

    // The guard held by the overlay owns the stack entry for this step, so a strong pointer here
    // could keep the overlay alive through its own closing step.
    const std::weak_ptr<platform::DisplayObject> weakOverlay = overlay;
    // Shared by every copy of the step, so calling both the returned one and the one on the stack
    // closes once.
    auto closed = std::make_shared<bool>(false);
    std::function<void()> close = [weakOverlay, closed, animateOut] {
        if (*closed) {
            return;
        }
        *closed = true;
        Done finish = [weakOverlay] {
            if (const auto gone = weakOverlay.lock()) {
                // Its dispose gives back what the opening took.
                gone->removeFromParent(true);
                gone->dispose();
            }
        };
        if (animateOut && !weakOverlay.expired()) {
            animateOut(finish);
        } else {
            finish();
        }
    };
    held->closeEntry_ = NavigationStack::push(close);
    overlay->keepUntilDisposed(held);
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
