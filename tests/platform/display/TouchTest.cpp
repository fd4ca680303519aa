/*
 * Checks which object a point on a small stage hits, and how touches travel from there. The hit
 * fixture builds a stage holding a layer with two overlapping quads and turns a hit into a name;
 * the dispatch fixture adds a log of who heard which phase. Tests feed fingers in through
 * processTouch, by id, phase and stage position, and compare what the listeners recorded with the
 * expected order. A finger has to begin before its later phases count, and its target stays the
 * object it began on unless another object claims it.
 */
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// A quad that answers touches over a larger area, as buttons with margins do.
class PaddedQuad : public Quad {
public:
    PaddedQuad() : Quad(10, 10) {}
    // Replaces the inherited test altogether, so it has to check visibility and touchability
    // itself before it looks at its own area.
    std::shared_ptr<DisplayObject> hitTest(Point local) override {
        if (!visible() || !touchable()) {
            return nullptr;
        }
        // In local units this spans -15 to 25 on both axes around a 10 x 10 quad. With the quad at
        // (300, 300) it answers from 285 up to 325 on the stage.
        const Rectangle area{-15, -15, 40, 40};
        return area.contains(local) ? shared_from_this() : nullptr;
    }
};

class HitTestTest : public ::testing::Test {
protected:
    // Tests that walk a table call this again by hand for each row, so it has to build a whole new
    // scene and leave nothing of the old one in the members. On the stage, back covers 100 to 200
    // and front 100 to 150 on both axes; front is added last and so lies on top.
    void SetUp() override {
        stage = std::make_shared<Stage>();
        layer = std::make_shared<DisplayObjectContainer>();
        back = std::make_shared<Quad>(100, 100);
        front = std::make_shared<Quad>(50, 50);
        back->setName("back");
        front->setName("front");
        stage->addChild(layer);
        layer->addChild(back);
        layer->addChild(front);
        layer->setPosition(100, 100);
    }
    std::string hitName(double x, double y) {
        auto hit = stage->hitTest({x, y});
        if (!hit) {
            return "none";
        }
        // The stage is recognised by pointer, because this fixture gives it no name.
        return hit.get() == stage.get() ? "stage" : hit->name();
    }

public:
    // These are public because the setup lambdas reach them through a HitTestTest reference.
    // Protected access from the test class derived from this one would not allow that.
    std::shared_ptr<Stage> stage;
    std::shared_ptr<DisplayObjectContainer> layer;
    std::shared_ptr<Quad> back, front;
};

TEST_F(HitTestTest, FrontToBackSkippingInvisibleAndUntouchable) {
    struct Case {
        const char* what;
        std::function<void(HitTestTest&)> setup;
        double x, y;
        const char* expected;
    };
    // Most rows probe (110, 110), which is (10, 10) in the layer and lies in both quads, so front
    // shows unless the setup takes it out. (180, 180) is (80, 80) there, past front's 50 but
    // inside back's 100. In the last row a quarter turn about (100, 100) brings the layer's (10,
    // 10) to (90, 110), a point that would miss the unturned layer.
    const std::vector<Case> cases = {
        {"front wins", [](HitTestTest&) {}, 110, 110, "front"},
        {"back outside front", [](HitTestTest&) {}, 180, 180, "back"},
        {"outside everything", [](HitTestTest&) {}, 10, 10, "stage"},
        {"outside the stage", [](HitTestTest&) {}, 900, 10, "none"},
        {"invisible front", [](HitTestTest& t) { t.front->setVisible(false); }, 110, 110, "back"},
        {"untouchable front", [](HitTestTest& t) { t.front->setTouchable(false); }, 110, 110,
         "back"},
        {"untouchable subtree", [](HitTestTest& t) { t.layer->setTouchable(false); }, 110, 110,
         "stage"},
        {"masked off", [](HitTestTest& t) { t.layer->setMask(std::make_shared<Quad>(20, 20)); },
         130, 130, "stage"},
        {"inside mask", [](HitTestTest& t) { t.layer->setMask(std::make_shared<Quad>(20, 20)); },
         110, 110, "front"},
        {"flattened front", [](HitTestTest& t) { t.front->setScaleX(0); }, 110, 110, "back"},
        {"transparent front still takes touches", [](HitTestTest& t) { t.front->setAlpha(0); }, 110,
         110, "front"},
        {"rotated layer", [](HitTestTest& t) { t.layer->setRotation(3.14159265358979 / 2); }, 90,
         110, "front"},
    };
    for (const Case& c : cases) {
        // Each row starts from a new scene, otherwise a hidden quad or a mask would carry over
        // into the rows after it.
        SetUp();
        c.setup(*this);
        EXPECT_EQ(hitName(c.x, c.y), c.expected) << c.what;
    }
}

TEST_F(HitTestTest, OverriddenHitTestTakesItsOwnArea) {
    auto padded = std::make_shared<PaddedQuad>();
    padded->setName("padded");
    padded->setPosition(300, 300);
    stage->addChild(padded);
    // 290 is -10 in the quad's own coordinates, outside its 10 x 10 but inside the wider area; 284
    // is -16, one unit past the area's edge at -15.
    EXPECT_EQ(hitName(290, 290), "padded");
    EXPECT_EQ(hitName(284, 300), "stage");
}

class TouchDispatchTest : public HitTestTest {
protected:
    static const char* phaseName(TouchPhase phase) {
        switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Stationary:
            return "stationary";
        case TouchPhase::Ended:
            return "ended";
        case TouchPhase::Cancelled:
            return "cancelled";
        }
        // Reached only by a value that is none of the enumerators; it also gives every path a
        // return value.
        return "?";
    }
    // Logs "who:phase" for the changed touch of every event `object` hears.
    void listen(EventDispatcher& object, const std::string& who) {
        // The name is copied into the listener, which outlives this call, while the log is reached
        // through the fixture.
        object.addEventListener(TouchEvent::TOUCH, [this, who](Event& e) {
            const auto& touch = static_cast<TouchEvent&>(e).touches().front();
            touchLog.push_back(who + ":" + phaseName(touch->phase()));
        });
    }

    std::vector<std::string> touchLog;
};

TEST_F(TouchDispatchTest, TargetIsFixedAtBeganAndEventsBubbleToTheStage) {
    std::vector<std::string> log;
    auto record = [&log](const std::string& who) {
        // The returned listener keeps its own copy of the name but shares the one log, so the
        // entries show the order across objects.
        return [&log, who](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            const auto& touch = te.touches().front();
            // Anything other than began and moved is written as "ended", which suffices here
            // because the test sends just these three phases.
            const char* phase = touch->phase() == TouchPhase::Began   ? "began"
                                : touch->phase() == TouchPhase::Moved ? "moved"
                                                                      : "ended";
            log.push_back(who + ":" + phase + ":" + touch->target()->name());
        };
    };
    stage->setName("stage");
    front->addEventListener(TouchEvent::TOUCH, record("front"));
    layer->addEventListener(TouchEvent::TOUCH, record("layer"));
    stage->addEventListener(TouchEvent::TOUCH, record("stage"));
    back->addEventListener(TouchEvent::TOUCH, record("back"));

    stage->processTouch(1, TouchPhase::Began, 110, 110);
    stage->processTouch(1, TouchPhase::Moved, 180, 180); // now over the back quad
    stage->processTouch(1, TouchPhase::Ended, 500, 400);
    // The move to (180, 180) is over back, yet back's listener adds no entry: the target was
    // settled at (110, 110). Each event goes from front through the layer to the stage.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "front:began:front", "layer:began:front", "stage:began:front",
                       "front:moved:front", "layer:moved:front", "stage:moved:front",
                       "front:ended:front", "layer:ended:front", "stage:ended:front"}));
    EXPECT_TRUE(stage->touches().empty());
}

TEST_F(TouchDispatchTest, TouchRecordFollowsTheFinger) {
    // Holds on to the record itself, so that the test can see the same object change with the next
    // move.
    std::shared_ptr<Touch> kept;
    front->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        // The phase narrows the search, so this is null for the later move and the record is kept
        // once.
        if (auto began = te.getTouch(*front, TouchPhase::Began)) {
            kept = began;
        }
        // An object finds a touch if it is the target or an ancestor of it: the layer holds front
        // and does, back is merely a sibling and does not.
        EXPECT_EQ(te.getTouch(*back), nullptr);
        EXPECT_NE(te.getTouch(*layer), nullptr);
    });
    stage->processTouch(7, TouchPhase::Began, 110, 120);
    ASSERT_NE(kept, nullptr);
    stage->processTouch(7, TouchPhase::Moved, 130, 125);
    EXPECT_EQ(kept->id(), 7);
    EXPECT_DOUBLE_EQ(kept->globalX(), 130);
    EXPECT_DOUBLE_EQ(kept->previousGlobalX(), 110);
    EXPECT_EQ(kept->phase(), TouchPhase::Moved);
    // The stage point (130, 125) less the layer's (100, 100) is (30, 25), front itself lying at
    // the layer's origin.
    const Point local = kept->getLocation(*front);
    EXPECT_DOUBLE_EQ(local.x, 30);
    EXPECT_DOUBLE_EQ(local.y, 25);
}

TEST_F(TouchDispatchTest, OtherFingersAreStationaryInTheEvent) {
    std::vector<TouchPhase> phases;
    stage->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        // Cleared for each event, so the checks below see the phases of the latest one alone.
        phases.clear();
        for (const auto& t : static_cast<TouchEvent&>(e).touches()) {
            phases.push_back(t->phase());
        }
    });
    stage->processTouch(1, TouchPhase::Began, 110, 110);
    stage->processTouch(2, TouchPhase::Began, 10, 10);
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary}));
    // The touch that changed comes first in the list, so the same two fingers now appear in the
    // other order.
    stage->processTouch(1, TouchPhase::Moved, 111, 111);
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Moved, TouchPhase::Stationary}));
}

TEST_F(TouchDispatchTest, UnknownTouchesAreIgnoredAndTargetsMayLeave) {
    int heard = 0;
    stage->addEventListener(TouchEvent::TOUCH, [&](Event&) { ++heard; });
    stage->processTouch(5, TouchPhase::Moved, 1, 1);
    stage->processTouch(5, TouchPhase::Ended, 1, 1);
    EXPECT_EQ(heard, 0);

    // The listener takes the target off the stage in the middle of its own event. The fixture's
    // pointer keeps front alive meanwhile.
    front->addEventListener(TouchEvent::TOUCH, [&](Event&) { front->removeFromParent(true); });
    stage->processTouch(1, TouchPhase::Began, 110, 110);
    stage->processTouch(1, TouchPhase::Ended, 110, 110); // the target is gone: no crash
    // One event for the two calls, where a target still on the stage would have given two.
    EXPECT_EQ(heard, 1);
}

// The app losing its touches ends each where it is, cancelled, and forgets it: its later
// phases from the platform are ignored. A finger that begins again under a live id, its
// end never seen, cancels the old touch too.
TEST_F(TouchDispatchTest, CancelledTouchesEndWhereTheyAreAndAreForgotten) {
    listen(*front, "front");
    listen(*back, "back");
    stage->processTouch(1, TouchPhase::Began, 110, 110); // front
    stage->processTouch(2, TouchPhase::Began, 180, 180); // back
    stage->cancelTouches();
    EXPECT_EQ(touchLog, (std::vector<std::string>{"front:began", "back:began", "front:cancelled",
                                                  "back:cancelled"}));
    EXPECT_TRUE(stage->touches().empty());
    touchLog.clear();
    // Both ids were forgotten by the cancelling, so a move, an end and even a cancel for them
    // reach nobody.
    stage->processTouch(1, TouchPhase::Moved, 111, 111);
    stage->processTouch(1, TouchPhase::Ended, 111, 111);
    stage->processTouch(2, TouchPhase::Cancelled, 180, 180);
    EXPECT_TRUE(touchLog.empty());

    stage->processTouch(3, TouchPhase::Began, 110, 110);
    stage->processTouch(3, TouchPhase::Began, 180, 180);
    EXPECT_EQ(touchLog, (std::vector<std::string>{"front:began", "front:cancelled", "back:began"}));
    ASSERT_EQ(stage->touches().size(), 1u);
    // The one live touch is the second one, which began at 180 on back.
    EXPECT_DOUBLE_EQ(stage->touches().front()->globalX(), 180);
}

// A claimant takes a live touch over: what lies below it on the way up hears the touch
// cancelled, and the claimant and its ancestors hear the rest of the touch as usual.
TEST_F(TouchDispatchTest, AClaimedTouchIsCancelledBelowTheClaimantAndGoesOnToIt) {
    struct Case {
        const char* name;
        bool claimantHoldsTheTarget;
        std::vector<std::string> expected;
    };
    // In the first row the claim is made while the layer handles the move, so front's cancel is
    // logged between the layer's move and the stage's. In the second row the cancel climbs the
    // whole old path, the stage included, before the interrupted move goes on to the stage; from
    // the next move on the path is other and the stage.
    const Case cases[] = {
        {"the claimant holds the target",
         true,
         {"front:began", "layer:began", "stage:began", "front:moved", "layer:moved",
          "front:cancelled", "stage:moved", "layer:moved", "stage:moved", "layer:ended",
          "stage:ended"}},
        // A list that scrolls at any drag on the stage claims touches beside it.
        {"the claimant lies elsewhere",
         false,
         {"front:began", "layer:began", "stage:began", "front:moved", "layer:moved",
          "front:cancelled", "layer:cancelled", "stage:cancelled", "stage:moved", "other:moved",
          "stage:moved", "other:ended", "stage:ended"}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        SetUp();
        auto other = std::make_shared<Quad>(10, 10);
        other->setPosition(600, 400);
        stage->addChild(other);
        // The cast gives both branches of the conditional a common type; a container pointer and a
        // quad pointer alone have none.
        const std::shared_ptr<DisplayObject> claimant =
            row.claimantHoldsTheTarget ? std::static_pointer_cast<DisplayObject>(layer) : other;
        // The logging listeners are added ahead of the claiming ones, so an object's own move is
        // in the log before the cancels its claim sets off.
        listen(*front, "front");
        listen(*layer, "layer");
        listen(*other, "other");
        // The claim comes from a listener, part-way through the move that makes the drag,
        // as a swipe's does; the stage hears the claimed touch after it.
        bool claimed = false;
        claimant->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
            const auto& touch = static_cast<TouchEvent&>(e).touches().front();
            // The flag lets one move make the claim; the second move then passes through as an
            // ordinary event.
            if (!claimed && touch->phase() == TouchPhase::Moved) {
                claimed = true;
                stage->claimTouch(*touch, claimant);
            }
        });
        // A claimant lying elsewhere hears nothing of the touch before it is claimed, so the
        // layer's listener makes the claim on its behalf.
        if (!row.claimantHoldsTheTarget) {
            layer->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
                const auto& touch = static_cast<TouchEvent&>(e).touches().front();
                if (!claimed && touch->phase() == TouchPhase::Moved) {
                    claimed = true;
                    stage->claimTouch(*touch, claimant);
                }
            });
        }
        listen(*stage, "stage");
        // SetUp renews the scene but leaves the log alone, so the previous row's entries have to
        // go here.
        touchLog.clear();
        stage->processTouch(1, TouchPhase::Began, 110, 110);
        stage->processTouch(1, TouchPhase::Moved, 130, 110);
        ASSERT_TRUE(claimed);
        ASSERT_EQ(stage->touches().size(), 1u);
        EXPECT_EQ(stage->touches().front()->phase(), TouchPhase::Moved)
            << "the touch lives on after its claim";
        stage->processTouch(1, TouchPhase::Moved, 140, 110);
        stage->processTouch(1, TouchPhase::Ended, 140, 110);
        EXPECT_EQ(touchLog, row.expected);
        EXPECT_TRUE(stage->touches().empty());
    }
}

} // namespace
