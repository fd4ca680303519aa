#pragma once

#include "platform/display/BlendMode.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Geometry.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class ColorMatrixFilter;
class DisplayObjectContainer;
class Painter;
class Stage;

// A node of the display tree. Held by std::shared_ptr (parents own their children);
// the parent reference is a plain back pointer that the parent clears on removal.
//
// Transform order: the pivot moves to the origin, then scale, skew and rotation, then
// the translation to (x, y). The pivot is in local units, so (x, y) is where the pivot
// lands in the parent.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return x_; }
    void setX(double value);
    double y() const { return y_; }
    void setY(double value);
    void setPosition(double px, double py);
    double pivotX() const { return pivotX_; }
    void setPivotX(double value);
    double pivotY() const { return pivotY_; }
    void setPivotY(double value);
    void setPivot(double px, double py);
    // Puts the pivot on a point of the local bounds (the centre by default), moving the
    // object so that it stays where it was drawn.
    void alignPivot(double fractionX = 0.5, double fractionY = 0.5);
    double scaleX() const { return scaleX_; }
    void setScaleX(double value);
    double scaleY() const { return scaleY_; }
    void setScaleY(double value);
    // Both scales at once.
    void setScale(double value);
    double skewX() const { return skewX_; }
    void setSkewX(double radians);
    double skewY() const { return skewY_; }
    void setSkewY(double radians);
    // Radians, kept within -pi..pi.
    double rotation() const { return rotation_; }
    void setRotation(double radians);
    double alpha() const { return alpha_; }
    // Clamped to 0..1.
    void setAlpha(double value);
    bool visible() const { return visible_; }
    void setVisible(bool value) { visible_ = value; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool value) { touchable_ = value; }
    const std::string& name() const { return name_; }
    void setName(std::string value) { name_ = std::move(value); }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }

    // Size of the bounds in the parent's space. Setting one changes the scale on that
    // axis so the bounds take the size.
    double width() const;
    virtual void setWidth(double value);
    double height() const;
    virtual void setHeight(double value);

    DisplayObjectContainer* parent() const { return parent_; }
    // The topmost ancestor (this object when it has no parent).
    DisplayObject* root();
    // The stage this object is on, or null.
    Stage* stage();
    bool isOnStage() { return stage() != nullptr; }

    // Transform from local space into the parent's space.
    const Matrix& transformationMatrix() const;
    // Takes a matrix apart into position, scale, skew and rotation, keeping the pivot.
    void setTransformationMatrix(const Matrix& matrix);
    // Transform from local space into `targetSpace` (null: the root's space).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;

    // Axis-aligned bounds in `targetSpace` (null: the root's space).
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
    // Bounds in the parent's space.
    Rectangle bounds() const;

    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The topmost object under `local` (a point in this object's space), or null.
    // Invisible and untouchable objects answer null, so do points outside the mask.
    // Subclasses override it to take touches as one unit or to enlarge their area.
    virtual std::shared_ptr<DisplayObject> hitTest(Point local);
    // Whether `local` lies inside the mask (true when there is none).
    bool hitTestMask(Point local) const;

    // A rectangular mask in this object's space: the bounds of `mask` in its own
    // parent space, the masked object's space. The mask is not part of the tree.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask) { mask_ = std::move(mask); }

    // A colour filter applied to this object and its descendants.
    const std::shared_ptr<ColorMatrixFilter>& filter() const { return filter_; }
    void setFilter(std::shared_ptr<ColorMatrixFilter> filter) { filter_ = std::move(filter); }

    void removeFromParent(bool dispose = false);

    // Drops listeners, filter and mask; containers dispose their children. Calling it
    // again does nothing. The object stays usable as memory until its last owner goes.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }

    // Keeps `hold` (a token that gives something back when it goes) until this object is
    // disposed or destroyed, however that comes about; holds go last taken, first given
    // back. Given to an object already disposed, the hold goes at once.
    void keepUntilDisposed(std::shared_ptr<void> hold);

    // Emits this object's own quads; the painter already holds this object's state.
    virtual void render(Painter& painter) {}
    // A picture drawn of this object stands in for it (a still of a stopped scene): while
    // any holds it, frames neither traverse nor draw it. Hit tests, bounds and drawing
    // the object on its own see it as ever. Holds count, so two pictures may hold it.
    void holdInPicture() { ++pictureHolds_; }
    void releaseFromPicture() {
        if (pictureHolds_ > 0) {
            --pictureHolds_;
        }
    }
    bool heldInPicture() const { return pictureHolds_ > 0; }
    bool hasVisibleArea() const {
        return visible_ && alpha_ > 0.0 && scaleX_ != 0.0 && scaleY_ != 0.0;
    }

    // shared_from_this() cast to a subclass or interface (null when it is not one).
    template <class T> std::shared_ptr<T> sharedAs() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

protected:
    EventDispatcher* bubbleParent() const override;
    std::shared_ptr<const void> keepAlive() const override;
    void markTransformChanged() { matrixDirty_ = true; }

private:
    friend class DisplayObjectContainer;
    friend class Stage;

    double x_ = 0.0, y_ = 0.0;
    double pivotX_ = 0.0, pivotY_ = 0.0;
    double scaleX_ = 1.0, scaleY_ = 1.0;
    double skewX_ = 0.0, skewY_ = 0.0;
    double rotation_ = 0.0;
    double alpha_ = 1.0;
    bool visible_ = true;
    bool touchable_ = true;
    bool disposed_ = false;
    bool isStage_ = false;
    BlendMode blendMode_ = BlendMode::Auto;
    int pictureHolds_ = 0;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    std::shared_ptr<DisplayObject> mask_;
    std::shared_ptr<ColorMatrixFilter> filter_;
    std::vector<std::shared_ptr<void>> holds_;
    mutable Matrix matrix_;
    mutable bool matrixDirty_ = true;
};

} // namespace platform
