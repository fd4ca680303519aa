#pragma once

#include "platform/display/DisplayObject.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A display object that owns an ordered list of children; children are drawn in list
// order, so the last child is on top. Adding a child that has another parent takes it
// from there first. Objects coming onto the stage, and every descendant of theirs, get
// "addedToStage"; leaving objects get "removedFromStage" while they are still on it.
class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    // Returns the child. Adding a child already in this container moves it to the top.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // `index` is clamped to 0..numChildren.
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Nothing happens when `child` is not a child of this container.
    void removeChild(const std::shared_ptr<DisplayObject>& child, bool dispose = false);
    void removeChild(DisplayObject* child, bool dispose = false);
    // Returns the removed child (null for an index out of range).
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    // Removes children from `beginIndex` to `endIndex` inclusive (-1: the last child).
    void removeChildren(int beginIndex = 0, int endIndex = -1, bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    // Null for an index out of range; negative indexes count from the end.
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // The first direct child with that name, or null.
    std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    // -1 when `child` is not a child of this container.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const std::shared_ptr<DisplayObject>& child, int index);
    void swapChildren(const std::shared_ptr<DisplayObject>& a,
                      const std::shared_ptr<DisplayObject>& b);
    // True for this container itself and for every descendant.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    // Asks the children front to back; the container itself is hit only through them.
    std::shared_ptr<DisplayObject> hitTest(Point local) override;
    void render(Painter& painter) override;
    void dispose() override;

    // Dispatches the event on this container and on every descendant (no bubbling).
    void broadcastEvent(Event& event);
    void broadcastEventWith(const std::string& type);

protected:
    // Draws the children from `first` on; children held in a picture are left out.
    void renderChildren(Painter& painter, std::size_t first);

private:
    void collectSubtree(std::vector<std::shared_ptr<DisplayObject>>& out);

    std::vector<std::shared_ptr<DisplayObject>> children_;
};

} // namespace platform
