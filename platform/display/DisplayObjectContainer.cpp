/*
 * Keeps an ordered child list in step with each child's parent pointer, and carries bounds, hit
 * tests, drawing, disposal and events down the tree. Adding links the child before its events go
 * out, while removal sends the events first and unlinks afterwards, so listeners are called with
 * the child still in the tree. Listeners may change the tree as they run: adding and removing
 * therefore check the state again after a dispatch, and hit tests, disposal and broadcasts walk
 * copies of the list.
 */
#include "platform/display/DisplayObjectContainer.hpp"

#include "platform/display/Stage.hpp"
#include "platform/render/Painter.hpp"

#include <algorithm>

namespace platform {

namespace {

// Sends a stage event to `object` and every descendant. The receivers are fixed before
// the first listener runs; one that a listener took off (or put on) the stage in the
// meantime is skipped, so nothing hears "addedToStage" while it is off the stage.
void broadcastStageEvent(const std::shared_ptr<DisplayObject>& object, const char* type) {
    // Parents before children, in child order.
    std::vector<std::shared_ptr<DisplayObject>> ordered;
    // A lambda cannot name itself, so it receives itself as `self` to recurse.
    auto visit = [&ordered](auto&& self, const std::shared_ptr<DisplayObject>& node) -> void {
        ordered.push_back(node);
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(node.get())) {
            for (const auto& child : container->children()) {
                self(self, child);
            }
        }
    };
    visit(visit, object);
    // The list owns its receivers, so one that a listener drops stays alive until its turn has
    // passed.
    for (const auto& receiver : ordered) {
        if (receiver->stage() != nullptr) {
            receiver->dispatchEventWith(type);
        }
    }
}

} // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() {
    for (auto& child : children_) {
        // Children may live on through other owners and must not keep a pointer to a destroyed
        // parent.
        child->parent_ = nullptr;
    }
}

std::shared_ptr<DisplayObject>
DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

std::shared_ptr<DisplayObject>
DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child || child.get() == this) {
        return child;
    }
    // A container may not become its own descendant.
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
        asContainer != nullptr && asContainer->contains(this)) {
        // Accepting it would close a loop in the parent chain, and root() would never end.
        return child;
    }
    if (child->parent_ == this) {
        // The list does not grow here, so the last valid position is numChildren() - 1; addChild()
        // passes numChildren() and lands there. The child neither joins nor leaves, so no events
        // are sent.
        setChildIndex(child, std::min(index, numChildren() - 1));
        return child;
    }
    if (child->parent_ != nullptr) {
        child->parent_->removeChild(child, false);
    }
    // Clamped only now, because listeners called by the removal above may have changed this list.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    child->dispatchEventWith(Event::ADDED, true);
    // An ADDED listener may have taken the child away again; then the stage event is left out.
    if (child->parent_ == this && stage() != nullptr) {
        broadcastStageEvent(child, Event::ADDED_TO_STAGE);
    }
    return child;
}

void DisplayObjectContainer::removeChild(const std::shared_ptr<DisplayObject>& child,
                                         bool dispose) {
    removeChild(child.get(), dispose);
}

void DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    const int index = getChildIndex(child);
    if (index >= 0) {
        removeChildAt(index, dispose);
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    // This copy keeps the child alive through the listeners, the erase and the disposal.
    std::shared_ptr<DisplayObject> child = children_[static_cast<std::size_t>(index)];
    // Sent while parent_ is still set: the event bubbles through it, and the stage broadcast skips
    // receivers that no longer reach a stage.
    child->dispatchEventWith(Event::REMOVED, true);
    if (stage() != nullptr) {
        broadcastStageEvent(child, Event::REMOVED_FROM_STAGE);
    }
    // Listeners may have moved things; find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    // If the child is gone, a listener has already removed it, and parent_ may by now name another
    // container, so it is left untouched.
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
    }
    if (dispose) {
        child->dispose();
    }
    return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex, bool dispose) {
    if (endIndex < 0 || endIndex >= numChildren()) {
        endIndex = numChildren() - 1;
    }
    beginIndex = std::max(beginIndex, 0);
    // Each removal shifts the rest down, so the same index is removed again while i only counts.
    // With five children, 1 to 3 removes index 1 three times and leaves the first and the last.
    // The second condition ends the loop if listeners have shortened the list.
    for (int i = beginIndex; i <= endIndex && beginIndex < numChildren(); ++i) {
        removeChildAt(beginIndex, dispose);
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0) {
        // With three children, -1 becomes 2, the last one; -4 becomes -1 and gives null.
        index += numChildren();
    }
    if (index < 0 || index >= numChildren()) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

std::shared_ptr<DisplayObject>
DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

// Compares addresses only and does not follow the pointer, so null or a foreign object gives -1.
int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void DisplayObjectContainer::setChildIndex(const std::shared_ptr<DisplayObject>& child, int index) {
    const int old = getChildIndex(child.get());
    if (old < 0) {
        return;
    }
    index = std::clamp(index, 0, numChildren() - 1);
    if (old == index) {
        return;
    }
    // `child` may refer to a slot of children_ itself, which the erase changes, so a separate copy
    // is put back.
    std::shared_ptr<DisplayObject> held = children_[static_cast<std::size_t>(old)];
    children_.erase(children_.begin() + old);
    // `index` is the final position, counted after the erase: moving A in A, B, C to 2 gives B, C,
    // A.
    children_.insert(children_.begin() + index, held);
}

void DisplayObjectContainer::swapChildren(const std::shared_ptr<DisplayObject>& a,
                                          const std::shared_ptr<DisplayObject>& b) {
    const int ia = getChildIndex(a.get());
    const int ib = getChildIndex(b.get());
    // Unless both are children, nothing moves. Only the drawing order changes, so parents stay and
    // no events go out.
    if (ia >= 0 && ib >= 0) {
        std::swap(children_[static_cast<std::size_t>(ia)], children_[static_cast<std::size_t>(ib)]);
    }
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // Climbs from the object to its root, so the cost depends on depth and not on the size of this
    // subtree; null gives false.
    for (const DisplayObject* current = object; current != nullptr; current = current->parent()) {
        if (current == this) {
            return true;
        }
    }
    return false;
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    if (children_.empty()) {
        // Without children the base class answers with a point at this container's origin.
        return DisplayObject::getBounds(targetSpace);
    }
    bool first = true;
    Rectangle result;
    for (const auto& child : children_) {
        const Rectangle r = child->getBounds(targetSpace);
        // The first rectangle is taken as it is, so the initial value of `result` does not stretch
        // the union. Invisible children count too, since visibility is not checked.
        result = first ? r : result.united(r);
        first = false;
    }
    return result;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable() || !hitTestMask(local)) {
        return nullptr;
    }
    // Walk a copy, so an override that reshuffles children cannot break the loop.
    const auto snapshot = children_;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const auto& child = *it;
        const Matrix& m = child->transformationMatrix();
        if (m.a * m.d - m.b * m.c == 0.0) {
            continue; // flattened to a line or a point: nothing to touch
        }
        // Each level undoes one matrix, so the child gets the point in its own space, as its
        // hitTest() expects.
        const Point inChild = m.inverted().transformPoint(local);
        if (auto hit = child->hitTest(inChild)) {
            return hit;
        }
    }
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter) {
    renderChildren(painter, 0);
}

void DisplayObjectContainer::renderChildren(Painter& painter, std::size_t first) {
    for (std::size_t i = first; i < children_.size(); ++i) {
        DisplayObject& child = *children_[i];
        // Skipping a child here skips its whole subtree, before any painter state is pushed for
        // it.
        if (!child.hasVisibleArea() || child.heldInPicture()) {
            continue;
        }
        // render() expects the child's state on the painter; the matching popState() lets the next
        // sibling start from this container's state again.
        painter.pushState(child);
        child.render(painter);
        painter.popState();
    }
}

void DisplayObjectContainer::dispose() {
    if (isDisposed()) {
        return;
    }
    // Children first, each held while it disposes so callbacks may release it.
    const auto snapshot = children_;
    for (const auto& child : snapshot) {
        child->dispose();
    }
    // Marks this container disposed only after its children. They stay in the list with their
    // parent pointers set.
    DisplayObject::dispose();
}

// Appends descendants depth first, each parent before its children, and leaves this container
// itself out.
void DisplayObjectContainer::collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& out) {
    for (const auto& child : children_) {
        out.push_back(child);
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get())) {
            container->collectSubtree(out);
        }
    }
}

void DisplayObjectContainer::broadcastEvent(Event& event) {
    std::vector<std::shared_ptr<DisplayObject>> receivers;
    if (auto self = weak_from_this().lock()) {
        receivers.push_back(self);
    }
    collectSubtree(receivers);
    // A container that no shared_ptr owns could not be put in the list, so it gets the event
    // directly, before its descendants.
    if (receivers.empty() || receivers.front().get() != this) {
        dispatchEvent(event);
    }
    for (const auto& receiver : receivers) {
        // Every receiver gets a fresh event, so what one dispatch leaves in it does not reach the
        // next. Bubbling is off, or ancestors would hear the event again for each descendant.
        // Unlike the stage broadcast, this also reaches receivers taken out of the tree meanwhile.
        Event copy(event.type(), false, event.data());
        receiver->dispatchEvent(copy);
    }
}

void DisplayObjectContainer::broadcastEventWith(const std::string& type) {
    Event event(type);
    broadcastEvent(event);
}

} // namespace platform
