/*
 * Works out where a node of the display tree sits, how large it is and whether a point touches it,
 * and gives back what the node holds. The transform setters store plain components and mark the
 * cached matrix dirty; transformationMatrix() rebuilds it at the next read. Conversions between
 * spaces join these matrices along the parent chain, and bounds, sizes, hit tests and pivot
 * alignment build on them. Holds are released by dispose() or, failing that, by the destructor.
 */
#include "platform/display/DisplayObject.hpp"

#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Folds an angle into -pi..pi. fmod leaves a value between -2 pi and 2 pi with the sign of the
// input, so one turn added or taken away is enough: 3 pi / 2 becomes -pi / 2. Infinity and NaN
// become 0.
double normalizeAngle(double radians) {
    if (!std::isfinite(radians)) {
        return 0.0;
    }
    radians = std::fmod(radians, 2.0 * std::numbers::pi);
    if (radians < -std::numbers::pi) {
        radians += 2.0 * std::numbers::pi;
    } else if (radians > std::numbers::pi) {
        radians -= 2.0 * std::numbers::pi;
    }
    return radians;
}

// Last taken, first given back; a hold may take or give back others while it goes.
void releaseHolds(std::vector<std::shared_ptr<void>>& holds) {
    while (!holds.empty()) {
        // The token leaves the vector before it is released, so a destructor that touches the
        // holds meets a consistent list; empty() is asked anew each round.
        std::shared_ptr<void> last = std::move(holds.back());
        holds.pop_back();
        last.reset();
    }
}

} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    releaseHolds(holds_);
}

void DisplayObject::setX(double value) {
    x_ = value;
    matrixDirty_ = true;
}
void DisplayObject::setY(double value) {
    y_ = value;
    matrixDirty_ = true;
}
void DisplayObject::setPosition(double px, double py) {
    x_ = px;
    y_ = py;
    matrixDirty_ = true;
}
void DisplayObject::setPivotX(double value) {
    pivotX_ = value;
    matrixDirty_ = true;
}
void DisplayObject::setPivotY(double value) {
    pivotY_ = value;
    matrixDirty_ = true;
}
void DisplayObject::setPivot(double px, double py) {
    pivotX_ = px;
    pivotY_ = py;
    matrixDirty_ = true;
}
void DisplayObject::alignPivot(double fractionX, double fractionY) {
    const Rectangle local = getBounds(this);
    // Both pivots are mapped with the same matrix, before any field changes, and x and y take up
    // the difference. At scale 2 without rotation, moving the pivot from 0 to 50 adds 100 to x.
    const Point oldPivotInParent = transformationMatrix().transformPoint(pivotX_, pivotY_);
    const double newPivotX = local.x + local.width * fractionX;
    const double newPivotY = local.y + local.height * fractionY;
    const Point newPivotInParent = transformationMatrix().transformPoint(newPivotX, newPivotY);
    pivotX_ = newPivotX;
    pivotY_ = newPivotY;
    x_ += newPivotInParent.x - oldPivotInParent.x;
    y_ += newPivotInParent.y - oldPivotInParent.y;
    matrixDirty_ = true;
}

void DisplayObject::setScaleX(double value) {
    scaleX_ = value;
    matrixDirty_ = true;
}
void DisplayObject::setScaleY(double value) {
    scaleY_ = value;
    matrixDirty_ = true;
}
void DisplayObject::setScale(double value) {
    scaleX_ = scaleY_ = value;
    matrixDirty_ = true;
}
void DisplayObject::setSkewX(double radians) {
    skewX_ = normalizeAngle(radians);
    matrixDirty_ = true;
}
void DisplayObject::setSkewY(double radians) {
    skewY_ = normalizeAngle(radians);
    matrixDirty_ = true;
}
void DisplayObject::setRotation(double radians) {
    rotation_ = normalizeAngle(radians);
    matrixDirty_ = true;
}
void DisplayObject::setAlpha(double value) {
    // std::clamp would return NaN unchanged, so it is replaced first.
    alpha_ = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

double DisplayObject::width() const {
    // With no parent the target is null, and the object's own matrix is still applied, so its
    // scale counts in the size.
    return getBounds(parent_).width;
}
double DisplayObject::height() const {
    return getBounds(parent_).height;
}

void DisplayObject::setWidth(double value) {
    // A scale of 0 cannot be multiplied back to a size, so it restarts from 1 before measuring.
    if (scaleX_ == 0.0) {
        setScaleX(1.0);
    }
    const double actual = width();
    if (actual != 0.0) {
        // Corrects the scale in proportion to the measured width: at scale 2 and width 100, asking
        // for 50 gives scale 1. A measured width of 0 leaves the scale alone, which avoids a
        // division by zero.
        setScaleX(scaleX_ * value / actual);
    }
}

void DisplayObject::setHeight(double value) {
    if (scaleY_ == 0.0) {
        setScaleY(1.0);
    }
    const double actual = height();
    if (actual != 0.0) {
        setScaleY(scaleY_ * value / actual);
    }
}

DisplayObject* DisplayObject::root() {
    DisplayObject* current = this;
    while (current->parent_ != nullptr) {
        current = current->parent_;
    }
    return current;
}

Stage* DisplayObject::stage() {
    DisplayObject* top = root();
    // The cast relies on isStage_ being true for Stage objects only.
    return top->isStage_ ? static_cast<Stage*>(top) : nullptr;
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (matrixDirty_) {
        matrixDirty_ = false;
        Matrix& m = matrix_;
        if (skewX_ == 0.0 && skewY_ == 0.0) {
            if (rotation_ == 0.0) {
                // Upright objects need no cos or sin. With x 100, pivot 10 and scale 2, tx is 80,
                // so the local point 10 lands on 2 * 10 + 80 = 100.
                m = {scaleX_, 0.0, 0.0, scaleY_, x_ - pivotX_ * scaleX_, y_ - pivotY_ * scaleY_};
                return m;
            }
            const double cs = std::cos(rotation_);
            const double sn = std::sin(rotation_);
            m.a = scaleX_ * cs;
            m.b = scaleX_ * sn;
            m.c = -scaleY_ * sn;
            m.d = scaleY_ * cs;
        } else {
            // The x axis turns by rotation plus skewY, the y axis by rotation plus skewX, so equal
            // skews act like a rotation.
            m.a = scaleX_ * std::cos(rotation_ + skewY_);
            m.b = scaleX_ * std::sin(rotation_ + skewY_);
            m.c = -scaleY_ * std::sin(rotation_ + skewX_);
            m.d = scaleY_ * std::cos(rotation_ + skewX_);
        }
        m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
        m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
    }
    return matrix_;
}

void DisplayObject::setTransformationMatrix(const Matrix& m) {
    constexpr double quarter = std::numbers::pi / 4.0;
    // Angles of the two axes; atan keeps a mirrored axis as a negative scale.
    double angleX = std::atan(-m.c / m.d);
    double angleY = std::atan(m.b / m.a);
    // NaN comes from 0 / 0, an axis of no length; angle 0 then gives it scale 0. A zero divisor
    // alone gives infinity, which atan turns into a quarter turn.
    if (std::isnan(angleX)) {
        angleX = 0.0;
    }
    if (std::isnan(angleY)) {
        angleY = 0.0;
    }
    // Divides by the larger of cos and sin, so the divisor stays at about 0.7 or more; near 90
    // degrees the cosine would be almost 0.
    scaleY_ =
        (angleX > -quarter && angleX < quarter) ? m.d / std::cos(angleX) : -m.c / std::sin(angleX);
    scaleX_ =
        (angleY > -quarter && angleY < quarter) ? m.a / std::cos(angleY) : m.b / std::sin(angleY);
    // Equal angles are a plain rotation; otherwise the skews carry both. The components may differ
    // from those that built the matrix: a half turn (a and d both -1) comes back as two scales of
    // -1 and rotation 0.
    if (std::abs(angleX - angleY) < 1e-9) {
        rotation_ = normalizeAngle(angleY);
        skewX_ = skewY_ = 0.0;
    } else {
        rotation_ = 0.0;
        skewX_ = normalizeAngle(angleX);
        skewY_ = normalizeAngle(angleY);
    }
    // The pivot lands at (x, y), so undo its share of the translation.
    x_ = m.tx + m.a * pivotX_ + m.c * pivotY_;
    y_ = m.ty + m.b * pivotX_ + m.d * pivotY_;
    matrixDirty_ = true;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) {
        return {};
    }
    if (targetSpace == parent_ && parent_ != nullptr) {
        return transformationMatrix();
    }
    // Walk up towards the target; this covers ancestors and the root's space.
    Matrix result;
    const DisplayObject* current = this;
    while (current != nullptr && current != targetSpace) {
        result.concat(current->transformationMatrix());
        current = current->parent_;
    }
    // A null target matches here once the walk has passed the root, so the root's own matrix is
    // part of the result.
    if (current == targetSpace) {
        return result;
    }
    // The target lies elsewhere: go through the root's space.
    Matrix targetToRoot;
    for (const DisplayObject* t = targetSpace; t != nullptr; t = t->parent_) {
        targetToRoot.concat(t->transformationMatrix());
    }
    // targetToRoot leads from the target up past its root; inverted, it leads back down from
    // there, which is the second half of the way.
    targetToRoot.invert();
    result.concat(targetToRoot);
    return result;
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    // The base class has no extent of its own: a point at the local origin, with width and height
    // 0.
    const Point origin = getTransformationMatrix(targetSpace).transformPoint(0.0, 0.0);
    return {origin.x, origin.y, 0.0, 0.0};
}

Rectangle DisplayObject::bounds() const {
    return getBounds(parent_);
}

Point DisplayObject::localToGlobal(Point local) const {
    return getTransformationMatrix(nullptr).transformPoint(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return getTransformationMatrix(nullptr).inverted().transformPoint(global);
}

std::shared_ptr<DisplayObject> DisplayObject::hitTest(Point local) {
    if (!visible_ || !touchable_ || !hitTestMask(local)) {
        return nullptr;
    }
    if (getBounds(this).contains(local)) {
        // shared_from_this() requires that a shared_ptr owns the object.
        return shared_from_this();
    }
    return nullptr;
}

bool DisplayObject::hitTestMask(Point local) const {
    if (!mask_) {
        return true;
    }
    if (mask_->parent_ != nullptr) {
        return mask_->getBounds(this).contains(local);
    }
    // A mask without a parent lies directly in this object's space, so its inverted matrix takes
    // the point into the mask's own space.
    const Point inMask = mask_->transformationMatrix().inverted().transformPoint(local);
    return mask_->getBounds(mask_.get()).contains(inMask);
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_ != nullptr) {
        // The temporary shared pointer keeps this object alive through the call, even if the
        // parent was its last owner.
        parent_->removeChild(shared_from_this(), dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    if (disposed_) {
        return;
    }
    // Set before anything is released, so a nested dispose() returns at once and a hold handed
    // over meanwhile is let go instead of stored.
    disposed_ = true;
    removeEventListeners();
    mask_.reset();
    filter_.reset();
    releaseHolds(holds_);
}

void DisplayObject::keepUntilDisposed(std::shared_ptr<void> hold) {
    if (!hold) {
        return;
    }
    if (disposed_) {
        hold.reset();
        return;
    }
    holds_.push_back(std::move(hold));
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

std::shared_ptr<const void> DisplayObject::keepAlive() const {
    // lock() gives null when no shared_ptr owns the object, where shared_from_this() would throw.
    return weak_from_this().lock();
}

} // namespace platform
