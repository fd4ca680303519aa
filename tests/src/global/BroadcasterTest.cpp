/*
 * Exercises the dispatcher behind broadcaster(), which keeps listeners under an event name and an
 * id and calls them before dispatchBroadcastEvent returns. Handlers append to `calls`, so the
 * expected vector shows both who ran and in which order. The dispatcher is shared between tests,
 * so the fixture empties it on both sides of a test. The later tests change the listener list
 * while an event is being delivered, and tie a subscription's life to a token that may go before
 * or after its dispatcher.
 */
#include "global/Broadcaster.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

class BroadcasterTest : public ::testing::Test {
protected:
    // Clears listeners that earlier code in the same process may have left, as they would also
    // react to the events sent here.
    void SetUp() override { broadcaster().removeAllListeners(); }
    // Handlers capture the fixture or a test's locals by reference, so they must be gone before
    // another test dispatches.
    void TearDown() override { broadcaster().removeAllListeners(); }
    std::vector<std::string> calls;
};

TEST_F(BroadcasterTest, CallsListenersOfTheNameInRegistrationOrder) {
    broadcaster().addEventListener(ApplicationEvent::COINS_CHANGED,
                                   [&](auto&) { calls.push_back("a"); });
    // Registered between the two COINS_CHANGED listeners, so a delivery that ignored the name
    // would put "back" in the middle of the result.
    broadcaster().addEventListener(ApplicationEvent::BACK, [&](auto&) { calls.push_back("back"); });
    broadcaster().addEventListener(ApplicationEvent::COINS_CHANGED,
                                   [&](const ApplicationEvent& e) { calls.push_back(e.type()); });

    dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::COINS_CHANGED));

    EXPECT_EQ(calls, (std::vector<std::string>{"a", "ApplicationEvent:COINS_CHANGED"}));
}

TEST_F(BroadcasterTest, AnEventWithoutListenersIsDropped) {
    dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::HOME));
    // Dispatching must not leave an entry behind for a name nobody listens to.
    EXPECT_FALSE(broadcaster().hasEventListener(ApplicationEvent::HOME));
}

TEST_F(BroadcasterTest, RemovalNeedsTheSameNameAndId) {
    auto id = broadcaster().addEventListener(ApplicationEvent::ACTIVATE,
                                             [&](auto&) { calls.push_back("x"); });
    // The id is right but the name is not, so the listener stays and the next dispatch records
    // "x". The removal under ACTIVATE then works, and the second dispatch adds nothing: one call
    // in total.
    broadcaster().removeEventListener(ApplicationEvent::DEACTIVATE, id);
    dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::ACTIVATE));
    broadcaster().removeEventListener(ApplicationEvent::ACTIVATE, id);
    dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::ACTIVATE));
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(BroadcasterTest, ListenersMayChangeTheListDuringDelivery) {
    // Declared ahead of the first listener because that lambda captures it by reference. It is 0
    // at registration and holds the real id by the time the event is sent.
    BroadcastDispatcher::ListenerId second = 0;
    broadcaster().addEventListener(ApplicationEvent::BACK, [&](auto&) {
        calls.push_back("first");
        // Removes the next one before its turn, and adds a late one.
        broadcaster().removeEventListener(ApplicationEvent::BACK, second);
        broadcaster().addEventListener(ApplicationEvent::BACK,
                                       [&](auto&) { calls.push_back("late"); });
    });
    second = broadcaster().addEventListener(ApplicationEvent::BACK,
                                            [&](auto&) { calls.push_back("second"); });

    dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::BACK));
    // "second" was removed before its turn and is skipped. "late" joined during the delivery and
    // does not take part in it, so one dispatch leaves a single entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(BroadcasterTest, AListenerMayRemoveItselfWhileRunning) {
    BroadcastDispatcher::ListenerId self = 0;
    std::string captured = "kept alive";
    // `captured` is a copy stored inside the listener itself. If removal destroyed the running
    // listener at once, the push_back below would read a dead string.
    self = broadcaster().addEventListener(ApplicationEvent::HOME, [&, captured](auto&) {
        broadcaster().removeEventListener(ApplicationEvent::HOME, self);
        calls.push_back(captured); // reads its own capture after removal
    });
    dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::HOME));
    dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::HOME));
    EXPECT_EQ(calls, (std::vector<std::string>{"kept alive"}));
}

TEST_F(BroadcasterTest, ASubscriptionLastsAsLongAsItsToken) {
    {
        // The token holds the subscription: the inner scope ends with its destruction, and the
        // second dispatch then finds no listener.
        const platform::ListenerToken token = broadcaster().subscribe(
            ApplicationEvent::BACK, [&](auto&) { calls.push_back("back"); });
        dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::BACK));
        EXPECT_TRUE(token.active());
    }
    dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::BACK));
    EXPECT_EQ(calls, (std::vector<std::string>{"back"}));
    EXPECT_FALSE(broadcaster().hasEventListener(ApplicationEvent::BACK));
}

TEST_F(BroadcasterTest, TokensMayBeDroppedDuringDeliveryAndOutliveTheirDispatcher) {
    // A dispatcher of the test's own, since the shared one cannot be destroyed halfway through.
    auto bus = std::make_unique<BroadcastDispatcher>();
    platform::ListenerToken second;
    // Both tokens are captured by reference and read at dispatch time, when `second` has been
    // filled in. Resetting them drops the running listener and the one still waiting.
    platform::ListenerToken first = bus->subscribe(ApplicationEvent::HOME, [&](auto&) {
        calls.push_back("first");
        first.reset();
        second.reset();
    });
    second = bus->subscribe(ApplicationEvent::HOME, [&](auto&) { calls.push_back("second"); });
    bus->dispatchEvent(ApplicationEvent(ApplicationEvent::HOME));
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(bus->listenerCount(ApplicationEvent::HOME), 0u);

    platform::ListenerToken outliving = bus->subscribe(ApplicationEvent::HOME, [](auto&) {});
    bus.reset();
    // A token notices that its dispatcher is gone, and resetting it afterwards must not touch the
    // destroyed object.
    EXPECT_FALSE(outliving.active());
    outliving.reset();
}

TEST_F(BroadcasterTest, ClearingListenersThatHoldTokensOfTheSameBusIsSafe) {
    auto inner = std::make_shared<platform::ListenerToken>(
        broadcaster().subscribe(ApplicationEvent::BACK, [](auto&) {}));
    broadcaster().addEventListener(ApplicationEvent::HOME, [inner](auto&) {});
    // From here the HOME listener's capture is the last owner of the BACK token. Clearing the list
    // destroys that listener and with it the token, so a subscription is released while its own
    // dispatcher is being cleared.
    inner.reset();
    broadcaster().removeAllListeners();
    EXPECT_FALSE(broadcaster().hasEventListener(ApplicationEvent::BACK));
    EXPECT_FALSE(broadcaster().hasEventListener(ApplicationEvent::HOME));
}

TEST(ApplicationEventTest, NamesArePrefixedAndFlagsDefaultToFalse) {
    ApplicationEvent event(ApplicationEvent::PLANET_UNLOCKED);
    EXPECT_EQ(event.type(), "ApplicationEvent:PLANET_UNLOCKED");
    EXPECT_FALSE(event.bubbles());
    EXPECT_FALSE(event.cancelable());
    EXPECT_STREQ(ApplicationEvent::PAW_TOKENS_CHANGED, "ApplicationEvent:PAW_TOKENS_CHANGED");
    EXPECT_STREQ(ApplicationEvent::DATA_SAVED, "ApplicationEvent:DATA_SAVED");
}

} // namespace
} // namespace game
