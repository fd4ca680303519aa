/*
 * Checks that a token returned by subscribe owns its listener: the listener goes when the token is
 * destroyed, reset or assigned over, and stays when the token is released. The fixture supplies
 * one dispatcher, a counter and two helpers, so a test mostly varies what happens to the token
 * between calls to send. The later tests drop tokens, listeners or the dispatcher itself in the
 * middle of a dispatch. heldListenerSlots shows that storage is given back as well, which a silent
 * listener alone would not prove.
 */
#include "platform/display/ListenerToken.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Quad.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace platform;

namespace {

// GoogleTest builds a new fixture object for each test, so target and heard start fresh.
class ListenerTokenTest : public ::testing::Test {
protected:
    std::shared_ptr<Quad> target = std::make_shared<Quad>(1, 1);
    int heard = 0;

    // The caller has to keep the returned token; discarding it would remove the listener at once.
    ListenerToken listen() {
        return target->subscribe("e", [this](Event&) { ++heard; });
    }
    void send() { target->dispatchEventWith("e"); }
};

TEST_F(ListenerTokenTest, TheListenerGoesWithItsToken) {
    {
        const ListenerToken token = listen();
        EXPECT_TRUE(token.active());
        send();
    }
    // The token left its scope above, so this second event finds no listener and heard stays at 1.
    send();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(target->hasEventListener("e"));
    EXPECT_EQ(target->heldListenerSlots(), 0u);
}

TEST_F(ListenerTokenTest, MovingHandsTheListenerOverAndAssigningDropsTheOldOne) {
    ListenerToken first = listen();
    ListenerToken moved(std::move(first));
    EXPECT_FALSE(first.active());
    first.reset(); // a moved-from token holds nothing to remove
    send();
    EXPECT_EQ(heard, 1);

    int otherHeard = 0;
    ListenerToken other = target->subscribe("e", [&](Event&) { ++otherHeard; });
    moved = std::move(other); // the first listener goes, the other stays
    EXPECT_FALSE(other.active());
    send();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(otherHeard, 1);

    // The alias turns the next line into a move onto itself, which must not drop the listener the
    // token holds.
    ListenerToken& same = moved;
    moved = std::move(same);
    EXPECT_TRUE(moved.active());
}

TEST_F(ListenerTokenTest, ResetIsIdempotentAndReleaseLeavesTheListener) {
    ListenerToken token = listen();
    token.reset();
    token.reset();
    EXPECT_FALSE(token.active());
    EXPECT_FALSE(static_cast<bool>(token));
    send();
    EXPECT_EQ(heard, 0);

    ListenerId id = 0;
    {
        ListenerToken kept = listen();
        // After release the token's destructor removes nothing, so the returned id is the
        // remaining handle for taking the listener off by hand.
        id = kept.release();
        EXPECT_NE(id, 0u);
        EXPECT_FALSE(kept.active());
    }
    send();
    EXPECT_EQ(heard, 1);
    target->removeEventListener(id);
    send();
    EXPECT_EQ(heard, 1);
}

TEST_F(ListenerTokenTest, ATokenNeitherKeepsItsDispatcherNorMindsOutlivingIt) {
    ListenerToken token = listen();
    // A weak_ptr watches without owning, so it expires right after target.reset() unless the token
    // kept the object alive.
    const std::weak_ptr<Quad> watch = target;
    target.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(token.active());
    token.reset();
}

TEST_F(ListenerTokenTest, AListenerRemovedByItsDispatcherLeavesAnInactiveToken) {
    ListenerToken token = listen();
    target->removeEventListeners();
    EXPECT_FALSE(token.active());
    token.reset();
    EXPECT_EQ(target->heldListenerSlots(), 0u);
}

TEST_F(ListenerTokenTest, ListenersMayDropTokensWhileTheEventIsSent) {
    std::vector<int> calls;
    // Declared first so that the lambda below can capture it; it is filled in before the first
    // send.
    ListenerToken second;
    ListenerToken self = target->subscribe("e", [&](Event&) {
        calls.push_back(1);
        self.reset();   // itself, while it runs
        second.reset(); // and one not yet called
        calls.push_back(2);
    });
    second = target->subscribe("e", [&](Event&) { calls.push_back(3); });
    send();
    // Both listeners are gone by now. The 2 in the record shows that the first listener ran to its
    // end after removing itself.
    send();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(target->heldListenerSlots(), 0u);
}

// A listener whose captures hold the token of another listener of the same object.
TEST_F(ListenerTokenTest, DroppingAListenerThatHoldsAnotherTokenIsSafe) {
    auto inner = std::make_shared<ListenerToken>(listen());
    ListenerToken outer = target->subscribe("e", [inner](Event&) {});
    // This resets the shared_ptr, not the token, so the lambda's copy becomes the last owner and
    // heard must stay 0 once outer goes.
    inner.reset();
    outer.reset(); // destroys the captured token, which removes its listener in turn
    send();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(target->heldListenerSlots(), 0u);

    inner = std::make_shared<ListenerToken>(listen());
    target->addEventListener("f", [inner](Event&) {});
    inner.reset();
    // The same nesting through bulk removal: destroying the "f" listener destroys a token for an
    // "e" listener of the dispatcher that is being emptied.
    target->removeEventListeners();
    EXPECT_EQ(target->heldListenerSlots(), 0u);
}

TEST_F(ListenerTokenTest, AListenerMayReleaseItsDispatcherWhileTheEventIsSent) {
    // A plain dispatcher keeps nothing alive by itself while it sends.
    auto plain = std::make_unique<EventDispatcher>();
    std::vector<int> calls;
    ListenerToken later;
    ListenerToken first = plain->subscribe("e", [&](Event&) {
        calls.push_back(1);
        // Destroys the dispatcher inside its own dispatchEventWith. The loop must then stop
        // without touching the object, and later.reset() must cope with a dispatcher that no
        // longer exists.
        plain.reset();
        later.reset();
    });
    later = plain->subscribe("e", [&](Event&) { calls.push_back(2); });
    plain->dispatchEventWith("e");
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_FALSE(first.active());
}

} // namespace
