/*
 * Replaces what lies below a covering screen with one texture and redraws it only on a change.
 * Each tick of the frame clock runs refresh, which gathers the siblings below the screen, compares
 * them with those held, and then keeps the picture, drops it or takes a new one. Taking marks
 * every drawn object as held and releasing removes the mark, so the two must stay paired. The
 * screen is known only through a weak pointer, and the picture removes itself once that screen is
 * gone or has another parent.
 */
#include "scenes/StillPlayPicture.hpp"

#include "global/FrameClock.hpp"
#include "global/GlobalServices.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/render/RenderTexture.hpp"

namespace game {
namespace {

bool sameViewport(const platform::StageViewport& a, const platform::StageViewport& b) {
    return a.windowWidth == b.windowWidth && a.windowHeight == b.windowHeight &&
           a.scale == b.scale && a.offsetX == b.offsetX && a.offsetY == b.offsetY;
}

} // namespace

std::shared_ptr<StillPlayPicture>
StillPlayPicture::under(const std::shared_ptr<platform::DisplayObject>& screen,
                        const std::shared_ptr<platform::DisplayObject>& veil) {
    if (!screen || screen->parent() == nullptr) {
        return nullptr;
    }
    auto picture = std::make_shared<StillPlayPicture>(screen, veil);
    screen->parent()->addChildAt(picture, 0);
    // Not at once: the play may still take the rest of the frame it ended in.
    addAnimatable(picture);
    return picture;
}

void StillPlayPicture::prepare() {
    // Weak, so remembering the renderer does not keep it alive; a different renderer is prepared
    // afresh.
    static std::weak_ptr<platform::Renderer> prepared;
    const auto renderer = GlobalServices::renderer;
    if (!renderer || prepared.lock() == renderer) {
        return;
    }
    prepared = renderer;
    if (const auto texture = renderer->createWindowTexture()) {
        renderer->drawAsFrame(*texture, {});
    }
}

StillPlayPicture::StillPlayPicture(const std::shared_ptr<platform::DisplayObject>& screen,
                                   const std::shared_ptr<platform::DisplayObject>& veil)
    : platform::Image(nullptr), screen_(screen), veil_(veil) {
    setName("stillPlay");
    setTouchable(false);
    setVisible(false);
}

StillPlayPicture::~StillPlayPicture() {
    release();
}

void StillPlayPicture::advanceTime(double) {
    refresh();
}

void StillPlayPicture::dispose() {
    if (isDisposed()) {
        return;
    }
    // Objects still marked as held would stay out of the frames after the picture is gone, so they
    // are given back first.
    release();
    removeAnimateable(this);
    platform::Image::dispose();
}

void StillPlayPicture::refresh() {
    const auto screen = screen_.lock();
    platform::DisplayObjectContainer* parent = this->parent();
    if (!screen || screen->isDisposed() || parent == nullptr || screen->parent() != parent) {
        // The parent may own the last reference, so this one keeps the object alive until
        // removeFromParent returns.
        const auto self = shared_from_this();
        removeFromParent(true);
        return;
    }
    std::vector<std::shared_ptr<platform::DisplayObject>> below;
    const int screenIndex = parent->getChildIndex(screen.get());
    for (const auto& child : parent->children()) {
        if (child == screen) {
            // Children are stored bottom to top, so the screen itself and whatever lies over it
            // stay out of the picture.
            break;
        }
        // A help runs on the app's clock: what lies below still moves until it has gone.
        if (std::dynamic_pointer_cast<InstructionsMessageContainer>(child)) {
            // Nothing stays held during a help; refresh runs again each frame and takes the
            // picture once the help has gone.
            release();
            return;
        }
        if (child.get() != this && !standsAbove(*child, screenIndex)) {
            below.push_back(child);
        }
    }
    auto veil = veil_.lock();
    if (veil && veil->isDisposed()) {
        veil.reset();
    }
    const auto renderer = GlobalServices::renderer;
    if (!renderer || (below.empty() && !veil)) {
        release();
        return;
    }
    // Compares the same pointers in the same order, so adding, removing or reordering a sibling
    // forces a new picture, while a change inside a held object does not.
    if (holding_ && below == held_ && veil == heldVeil_ &&
        sameViewport(renderer->viewport(), heldViewport_)) {
        return;
    }
    // Must come before take, which overwrites the held list and would otherwise leave the earlier
    // objects marked for good.
    release();
    take(std::move(below), veil);
}

bool StillPlayPicture::standsAbove(const platform::DisplayObject& object, int screenIndex) const {
    // The picture of a screen above this one lies at the bottom too, but stands for more:
    // holding it would hold what holds this picture.
    const auto* other = dynamic_cast<const StillPlayPicture*>(&object);
    if (other == nullptr || parent() == nullptr) {
        return false;
    }
    const auto otherScreen = other->screen_.lock();
    // With screens at indexes 3 and 5, the picture for 3 skips the one for 5, since 5 > 3, while
    // the picture for 5 may include the one for 3. A picture whose screen has expired is skipped
    // as well.
    return !otherScreen || parent()->getChildIndex(otherScreen.get()) > screenIndex;
}

void StillPlayPicture::take(std::vector<std::shared_ptr<platform::DisplayObject>> below,
                            const std::shared_ptr<platform::DisplayObject>& veil) {
    const auto renderer = GlobalServices::renderer;
    platform::DisplayObjectContainer* parent = this->parent();
    if (!renderer || parent == nullptr) {
        return;
    }
    auto texture = renderer->createWindowTexture();
    if (!texture) {
        // Nothing is held yet, so the play goes on being drawn normally and the next frame tries
        // again.
        return;
    }
    std::vector<platform::DisplayObject*> objects;
    for (const auto& object : below) {
        objects.push_back(object.get());
    }
    // Added last so that it is drawn over everything below the screen.
    if (veil) {
        objects.push_back(veil.get());
    }
    // Drawn before the objects are marked as held, because held objects are left out of drawing.
    renderer->drawAsFrame(*texture, objects);
    setTexture(texture, true);
    // On the window's pixels, wherever the parent lies.
    const platform::Rectangle area = texture->stageArea();
    platform::Matrix placement{1, 0, 0, 1, area.x, area.y};
    // The inverse cancels the parent's own placement: with an unscaled parent at y = -40 and an
    // area starting at 0, the picture gets y = 40.
    placement.concat(parent->getTransformationMatrix(nullptr).inverted());
    setTransformationMatrix(placement);
    // Other children may have been inserted beneath since the last take. The picture is never part
    // of its own list, so this move does not cause another redraw.
    parent->setChildIndex(shared_from_this(), 0);
    setVisible(true);

    held_ = std::move(below);
    heldVeil_ = veil;
    for (const auto& object : held_) {
        object->holdInPicture();
    }
    if (heldVeil_) {
        heldVeil_->holdInPicture();
    }
    heldViewport_ = renderer->viewport();
    holding_ = true;
}

// Can be called repeatedly: with nothing held the loop does nothing and the picture merely stays
// hidden without a texture.
void StillPlayPicture::release() {
    for (const auto& object : held_) {
        object->releaseFromPicture();
    }
    if (heldVeil_) {
        heldVeil_->releaseFromPicture();
    }
    held_.clear();
    heldVeil_.reset();
    holding_ = false;
    setVisible(false);
    setTexture(nullptr);
}

} // namespace game
