/*
 * Checks the display tree in two respects, geometry and ownership. The first tests set position,
 * pivot, scale, rotation and skew and compare bounds, matrices and converted points with the
 * expected values. The container tests follow children as they are added, moved, removed and
 * disposed, with shared pointers as owners. The last ones use holds that write their name into a
 * list when released, to show when and in what order an object gives back what it keeps.
 */
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr double pi = std::numbers::pi;

void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

struct BoundsCase {
    const char* name;
    double x, y, pivotX, pivotY, scaleX, scaleY, rotation;
    Rectangle expected;
};

void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.name;
}

class QuadBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(QuadBoundsTest, BoundsInParentSpace) {
    const BoundsCase& c = GetParam();
    auto parent = std::make_shared<DisplayObjectContainer>();
    auto quad = std::make_shared<Quad>(100, 50);
    quad->setPosition(c.x, c.y);
    quad->setPivot(c.pivotX, c.pivotY);
    quad->setScaleX(c.scaleX);
    quad->setScaleY(c.scaleY);
    quad->setRotation(c.rotation);
    parent->addChild(quad);
    expectRect(quad->bounds(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    // width() and height() are those of the bounds in the parent, not the quad's own size: a
    // quarter turn makes them 50 and 100.
    EXPECT_NEAR(quad->width(), c.expected.width, 1e-9);
    EXPECT_NEAR(quad->height(), c.expected.height, 1e-9);
}

// A point has the pivot subtracted, is scaled, then turned, then moved. pivotAtCentre puts the top
// left corner at 10 - 50 and 20 - 25. A quarter turn takes (x, y) to (-y, x), so the corner (0,
// 50) lands at (-50, 0) and the box spans -50 to 0 across and 0 to 100 down.
INSTANTIATE_TEST_SUITE_P(
    Table, QuadBoundsTest,
    ::testing::Values(
        BoundsCase{"plain", 10, 20, 0, 0, 1, 1, 0, {10, 20, 100, 50}},
        BoundsCase{"pivotAtCentre", 10, 20, 50, 25, 1, 1, 0, {-40, -5, 100, 50}},
        BoundsCase{"scaled", 0, 0, 0, 0, 2, 0.5, 0, {0, 0, 200, 25}},
        BoundsCase{"mirrored", 0, 0, 0, 0, -1, 1, 0, {-100, 0, 100, 50}},
        BoundsCase{"quarterTurn", 0, 0, 0, 0, 1, 1, pi / 2, {-50, 0, 50, 100}},
        BoundsCase{"quarterTurnAroundCentre", 100, 100, 50, 25, 1, 1, pi / 2, {75, 50, 50, 100}},
        BoundsCase{"halfTurnScaled", 0, 0, 0, 0, 2, 2, pi, {-200, -100, 200, 100}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DisplayObjectTest, BoundsInAnyTargetSpace) {
    auto root = std::make_shared<DisplayObjectContainer>();
    auto a = std::make_shared<DisplayObjectContainer>();
    auto b = std::make_shared<DisplayObjectContainer>();
    auto quad = std::make_shared<Quad>(10, 10);
    root->addChild(a);
    root->addChild(b);
    a->addChild(quad);
    a->setPosition(100, 0);
    a->setScale(2);
    b->setPosition(0, 50);
    expectRect(quad->getBounds(quad.get()), 0, 0, 10, 10);
    expectRect(quad->getBounds(a.get()), 0, 0, 10, 10);
    expectRect(quad->getBounds(root.get()), 100, 0, 20, 20);
    // a and b are siblings, so the rectangle goes through their common parent: 100, 0 in root less
    // b's position 0, 50 gives 100, -50.
    expectRect(quad->getBounds(b.get()), 100, -50, 20, 20);
    expectRect(a->getBounds(root.get()), 100, 0, 20, 20);
    // An empty container has a point at its origin as bounds.
    expectRect(b->getBounds(root.get()), 0, 50, 0, 0);
}

struct MatrixCase {
    const char* name;
    double pivotX, pivotY;
    double x, y, scaleX, scaleY, rotation, skewX, skewY;
};

void PrintTo(const MatrixCase& c, std::ostream* os) {
    *os << c.name;
}

class MatrixRoundTripTest : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(MatrixRoundTripTest, SetMatrixReadsBackTheSameTransform) {
    const MatrixCase& c = GetParam();
    Quad source(10, 10);
    source.setPivot(c.pivotX, c.pivotY);
    source.setPosition(c.x, c.y);
    source.setScaleX(c.scaleX);
    source.setScaleY(c.scaleY);
    source.setRotation(c.rotation);
    source.setSkewX(c.skewX);
    source.setSkewY(c.skewY);
    const Matrix m = source.transformationMatrix();

    Quad target(10, 10);
    // The pivot has to be in place first, because the position is worked out from the matrix and
    // the pivot. In the mirrored case tx is 10 + 8 * 5 = 50, and the pivot's x of 5 maps back to
    // -8 * 5 + 50 = 10.
    target.setPivot(c.pivotX, c.pivotY);
    target.setTransformationMatrix(m);
    const Matrix back = target.transformationMatrix();
    // The matrices are compared, not scale and rotation, since several sets of values give one
    // matrix: scaleX -1 equals a half turn with scaleY -1.
    EXPECT_NEAR(back.a, m.a, 1e-9);
    EXPECT_NEAR(back.b, m.b, 1e-9);
    EXPECT_NEAR(back.c, m.c, 1e-9);
    EXPECT_NEAR(back.d, m.d, 1e-9);
    EXPECT_NEAR(back.tx, m.tx, 1e-9);
    EXPECT_NEAR(back.ty, m.ty, 1e-9);
    // The pivot is kept, so the position is where the pivot lands.
    EXPECT_NEAR(target.x(), c.x, 1e-9);
    EXPECT_NEAR(target.y(), c.y, 1e-9);
    EXPECT_NEAR(target.pivotX(), c.pivotX, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MatrixRoundTripTest,
    ::testing::Values(MatrixCase{"identity", 0, 0, 0, 0, 1, 1, 0, 0, 0},
                      MatrixCase{"translated", 0, 0, 12, -7, 1, 1, 0, 0, 0},
                      MatrixCase{"scaledRotated", 0, 0, 3, 4, 2, 3, 0.5, 0, 0},
                      MatrixCase{"withPivot", 36, 80, 100, 200, 1.5, 1.5, -0.3, 0, 0},
                      MatrixCase{"mirrored", 5, 5, 10, 10, -8, 1, 0, 0, 0},
                      MatrixCase{"skewed", 2, 3, 1, 1, 1, 1, 0, 0.2, -0.1},
                      MatrixCase{"steepRotation", 0, 0, 0, 0, 1, 2, 2.5, 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DisplayObjectTest, DecomposesARotationMatrix) {
    Quad quad(10, 10);
    Matrix m;
    // Each call acts after what the matrix already does, so the shift by 5, 6 is neither scaled
    // nor turned and comes back as the position.
    m.scale(2, 3);
    m.rotate(0.25);
    m.translate(5, 6);
    quad.setTransformationMatrix(m);
    EXPECT_NEAR(quad.scaleX(), 2, 1e-9);
    EXPECT_NEAR(quad.scaleY(), 3, 1e-9);
    EXPECT_NEAR(quad.rotation(), 0.25, 1e-9);
    EXPECT_NEAR(quad.skewX(), 0, 1e-12);
    EXPECT_NEAR(quad.x(), 5, 1e-9);
}

TEST(DisplayObjectTest, LocalToGlobalAndBack) {
    auto stage = std::make_shared<Stage>();
    auto layer = std::make_shared<DisplayObjectContainer>();
    auto quad = std::make_shared<Quad>(10, 10);
    stage->addChild(layer);
    layer->addChild(quad);
    layer->setPosition(100, 50);
    layer->setRotation(pi / 2);
    quad->setPosition(10, 0);
    // (1, 0) moves by the quad's 10 to (11, 0), the layer's quarter turn makes it (0, 11), and the
    // layer's position brings it to (100, 61).
    const Point global = quad->localToGlobal({1, 0});
    EXPECT_NEAR(global.x, 100, 1e-9);
    EXPECT_NEAR(global.y, 61, 1e-9);
    const Point local = quad->globalToLocal(global);
    EXPECT_NEAR(local.x, 1, 1e-9);
    EXPECT_NEAR(local.y, 0, 1e-9);
}

TEST(DisplayObjectTest, SettingWidthAndHeightScales) {
    auto parent = std::make_shared<DisplayObjectContainer>();
    auto quad = std::make_shared<Quad>(100, 50);
    parent->addChild(quad);
    quad->setWidth(250);
    quad->setHeight(25);
    EXPECT_NEAR(quad->scaleX(), 2.5, 1e-12);
    EXPECT_NEAR(quad->scaleY(), 0.5, 1e-12);
    // At scale 0 the width is 0, so the new scale cannot come from the current width. It must come
    // from the unscaled width: 50 / 100.
    quad->setScaleX(0);
    quad->setWidth(50);
    EXPECT_NEAR(quad->scaleX(), 0.5, 1e-12);
}

TEST(DisplayObjectTest, AlignPivotKeepsTheObjectInPlace) {
    auto parent = std::make_shared<DisplayObjectContainer>();
    auto quad = std::make_shared<Quad>(40, 20);
    parent->addChild(quad);
    quad->setPosition(100, 100);
    quad->setScale(2);
    quad->setRotation(0.5);
    const Rectangle before = quad->bounds();
    // The pivot moves from the corner to (20, 10), and the position has to move by that offset,
    // scaled by 2 and turned by 0.5, or the quad would jump.
    quad->alignPivot();
    EXPECT_DOUBLE_EQ(quad->pivotX(), 20);
    EXPECT_DOUBLE_EQ(quad->pivotY(), 10);
    expectRect(quad->bounds(), before.x, before.y, before.width, before.height);
    // The position is now the centre.
    const Point centre = quad->localToGlobal({20, 10});
    EXPECT_NEAR(centre.x, quad->x(), 1e-9);
    EXPECT_NEAR(centre.y, quad->y(), 1e-9);
}

TEST(DisplayObjectTest, RotationStaysWithinHalfTurn) {
    Quad quad(1, 1);
    // Whole turns are added or taken off: 3 pi / 2 less 2 pi, and -5 pi / 2 plus 2 pi, are both
    // -pi / 2.
    quad.setRotation(3 * pi / 2);
    EXPECT_NEAR(quad.rotation(), -pi / 2, 1e-12);
    quad.setRotation(-5 * pi / 2);
    EXPECT_NEAR(quad.rotation(), -pi / 2, 1e-12);
}

TEST(ContainerTest, ChildListOperations) {
    auto parent = std::make_shared<DisplayObjectContainer>();
    auto a = std::make_shared<Quad>(1, 1);
    auto b = std::make_shared<Quad>(1, 1);
    auto c = std::make_shared<Quad>(1, 1);
    a->setName("a");
    b->setName("b");
    c->setName("c");
    parent->addChild(a);
    parent->addChild(c);
    parent->addChildAt(b, 1);
    ASSERT_EQ(parent->numChildren(), 3);
    EXPECT_EQ(parent->getChildAt(1), b);
    EXPECT_EQ(parent->getChildAt(-1), c);
    EXPECT_EQ(parent->getChildAt(3), nullptr);
    EXPECT_EQ(parent->getChildByName("c"), c);
    EXPECT_EQ(parent->getChildByName("zz"), nullptr);
    EXPECT_EQ(b->parent(), parent.get());

    // The order becomes b, c, a, and adding b again below makes it c, a, b.
    parent->setChildIndex(a, 2);
    EXPECT_EQ(parent->getChildIndex(a.get()), 2);
    EXPECT_EQ(parent->getChildIndex(b.get()), 0);
    // Adding a present child again moves it to the top.
    parent->addChild(b);
    EXPECT_EQ(parent->getChildIndex(b.get()), 2);

    EXPECT_TRUE(parent->contains(parent.get()));
    EXPECT_TRUE(parent->contains(a.get()));
    parent->removeChild(a);
    EXPECT_FALSE(parent->contains(a.get()));
    EXPECT_EQ(a->parent(), nullptr);
    // Removing what is not a child does nothing.
    parent->removeChild(a);
    EXPECT_EQ(parent->removeChildAt(7), nullptr);
    EXPECT_EQ(parent->numChildren(), 2);
}

TEST(ContainerTest, AddingToAnotherParentMovesTheChild) {
    auto first = std::make_shared<DisplayObjectContainer>();
    auto second = std::make_shared<DisplayObjectContainer>();
    auto child = std::make_shared<Quad>(1, 1);
    first->addChild(child);
    second->addChild(child);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(child->parent(), second.get());
}

TEST(ContainerTest, RefusesToBecomeItsOwnDescendant) {
    auto outer = std::make_shared<DisplayObjectContainer>();
    auto inner = std::make_shared<DisplayObjectContainer>();
    outer->addChild(inner);
    // This would close a ring of parents, and a walk up or down the tree would not end. The call
    // is refused without an exception and outer keeps no parent.
    inner->addChild(outer);
    EXPECT_EQ(outer->parent(), nullptr);
    inner->addChild(inner);
    EXPECT_EQ(inner->numChildren(), 0);
}

TEST(ContainerTest, RemoveFromParentWithAndWithoutDispose) {
    auto parent = std::make_shared<DisplayObjectContainer>();
    auto kept = std::make_shared<Quad>(1, 1);
    auto dropped = std::make_shared<Quad>(1, 1);
    parent->addChild(kept);
    parent->addChild(dropped);
    kept->removeFromParent();
    dropped->removeFromParent(true);
    EXPECT_FALSE(kept->isDisposed());
    EXPECT_TRUE(dropped->isDisposed());
    EXPECT_EQ(parent->numChildren(), 0);
    dropped->dispose(); // again: nothing happens
    EXPECT_TRUE(dropped->isDisposed());
}

TEST(ContainerTest, DisposeReachesChildrenAndDropsListeners) {
    auto parent = std::make_shared<DisplayObjectContainer>();
    auto child = std::make_shared<Quad>(1, 1);
    parent->addChild(child);
    int heard = 0;
    child->addEventListener("ping", [&](Event&) { ++heard; });
    parent->dispose();
    EXPECT_TRUE(child->isDisposed());
    child->dispatchEventWith("ping");
    EXPECT_EQ(heard, 0);
}

TEST(ContainerTest, ChildMayReleaseItselfInsideItsOwnListener) {
    auto parent = std::make_shared<DisplayObjectContainer>();
    std::weak_ptr<Quad> weak;
    {
        // This owner ends with the block, after which only the parent holds the quad.
        auto child = std::make_shared<Quad>(1, 1);
        weak = child;
        parent->addChild(child);
        child->addEventListener("die", [&](Event& e) {
            auto* self = static_cast<DisplayObject*>(e.currentTarget());
            self->removeFromParent(true);
            EXPECT_TRUE(self->isDisposed()); // still valid memory here
        });
    }
    // The pointer from lock() lives until the end of the statement. It holds the quad through the
    // dispatch, and its end frees it, so weak has expired on the next line.
    weak.lock()->dispatchEventWith("die");
    EXPECT_TRUE(weak.expired());
}

} // namespace

namespace {

// A hold that writes its name when it goes.
std::shared_ptr<void> noteWhenGone(std::vector<std::string>& gone, std::string name) {
    struct Hold {
        Hold(std::vector<std::string>& list, std::string what)
            : gone(list), name(std::move(what)) {}
        // Runs when the last owner lets go, so the order in the list is the order of release.
        ~Hold() { gone.push_back(name); }
        // Refers to the test's own list, which must outlive the holds; the tests declare it first,
        // so it is destroyed last.
        std::vector<std::string>& gone;
        std::string name;
    };
    // The pointer to void still runs Hold's destructor, because the deleter is fixed when the
    // object is made.
    return std::make_shared<Hold>(gone, std::move(name));
}

// end takes the test's pointer by reference, so an ending can also reset it and leave it null.
struct HoldEnding {
    const char* name;
    std::function<void(std::shared_ptr<DisplayObjectContainer>&, DisplayObjectContainer&)> end;
};

class HeldUntilDisposed : public ::testing::TestWithParam<HoldEnding> {};

// However the object goes, what it keeps is given back once, last taken first.
TEST_P(HeldUntilDisposed, HoldsGoBackOnceWhateverEndsTheObject) {
    std::vector<std::string> gone;
    auto parent = std::make_shared<DisplayObjectContainer>();
    auto object = std::make_shared<DisplayObjectContainer>();
    parent->addChild(object);
    object->keepUntilDisposed(noteWhenGone(gone, "first"));
    object->keepUntilDisposed(noteWhenGone(gone, "second"));
    EXPECT_TRUE(gone.empty());
    GetParam().end(object, *parent);
    EXPECT_EQ(gone, (std::vector<std::string>{"second", "first"}));
    // Null after DroppedWithoutDispose. Otherwise disposing again, here and through the parent,
    // must not release anything twice.
    if (object) {
        object->dispose();
    }
    parent->dispose();
    EXPECT_EQ(gone.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, HeldUntilDisposed,
    ::testing::Values(HoldEnding{"Disposed", [](auto& object, auto&) { object->dispose(); }},
                      HoldEnding{"RemovedAndDisposed",
                                 [](auto& object, auto&) { object->removeFromParent(true); }},
                      HoldEnding{"WithItsParent", [](auto&, auto& parent) { parent.dispose(); }},
                      HoldEnding{"DroppedWithoutDispose",
                                 [](auto& object, auto&) {
                                     // Both the parent and the test own the object, so both must
                                     // let go before its destructor runs and releases the holds.
                                     object->removeFromParent(false);
                                     object.reset();
                                 }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(HeldUntilDisposedTest, AHoldGivenToADisposedObjectGoesAtOnce) {
    std::vector<std::string> gone;
    auto object = std::make_shared<Quad>(10, 10);
    object->dispose();
    // No later dispose is coming to release it, so the hold is not kept at all.
    object->keepUntilDisposed(noteWhenGone(gone, "late"));
    EXPECT_EQ(gone, (std::vector<std::string>{"late"}));
}

TEST(HeldUntilDisposedTest, RemovalWithoutDisposeKeepsTheHolds) {
    std::vector<std::string> gone;
    auto parent = std::make_shared<DisplayObjectContainer>();
    auto object = std::make_shared<Quad>(10, 10);
    parent->addChild(object);
    object->keepUntilDisposed(noteWhenGone(gone, "kept"));
    // The test still owns the object, so it only leaves the tree and can be added again with its
    // holds.
    object->removeFromParent(false);
    parent->addChild(object);
    EXPECT_TRUE(gone.empty()) << "taken out for a while is not gone";
}

} // namespace
