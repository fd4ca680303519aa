/*
 * Calls the hooks that makeMenuHooks builds and checks the real views they return. A hint comes
 * back as a MenuOverlay, a view with closures that bring it in and send it out: the caller adds
 * the view to the scene, runs animateIn, and later closes it through animateOut with a completion
 * callback. The shop button comes back as a slot that pairs the button with a closure hiding its
 * exclamation point.
 */
#include "src/messages/MessageFixture.hpp"

#include "menu/MenuHooks.hpp"
#include "menu/widgets/ShopButton.hpp"
#include "messages/InstructionsDistanceGoalUnlockSubLevelsMessage.hpp"
#include "messages/InstructionsGetStuffMessage.hpp"
#include "messages/InstructionsRateUsMessage.hpp"
#include "wiring/MenuWiring.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using game::MenuHooks;
using game::MenuOverlay;

class MenuWiringTest : public MessageFixture {
protected:
    void SetUp() override {
        MessageFixture::SetUp();
        for (const char* name : {"messageBuyButton", "messageNoButton", "messageYesButton",
                                 "shopButton", "shopExclamationPoint"}) {
            addTexture(name);
        }
    }

    // Made while the fixture is constructed, before SetUp adds the textures; tests ask it for
    // views only after that.
    game::MenuHooksPtr hooks = game::MenuWiring::makeMenuHooks();
};

struct HintCase {
    const char* name;
    std::function<MenuOverlay()> make;
    std::function<bool(const std::shared_ptr<platform::DisplayObject>&)> isRightKind;
};

// The cast gives null both for a view of another class and for a null view, so either one counts
// as the wrong kind.
template <class T> bool isA(const std::shared_ptr<platform::DisplayObject>& view) {
    return std::dynamic_pointer_cast<T>(view) != nullptr;
}

TEST_F(MenuWiringTest, EachHintIsItsOwnMessageAndComesInAndGoesOut) {
    // The messages share the InstructionsMessageContainer base, so each row names the concrete
    // class; a hook wired to another row's message fails on the kind check.
    const HintCase cases[] = {
        {"getStuff", [this] { return hooks->createGetStuffHint([] {}); },
         isA<game::InstructionsGetStuffMessage>},
        {"unlockSubLevels", [this] { return hooks->createUnlockSubLevelsHint(); },
         isA<game::InstructionsDistanceGoalUnlockSubLevelsMessage>},
        {"rateUs", [this] { return hooks->createRateUsPrompt(); },
         isA<game::InstructionsRateUsMessage>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MenuOverlay overlay = c.make();
        ASSERT_NE(overlay.view, nullptr);
        EXPECT_TRUE(c.isRightKind(overlay.view));
        ASSERT_TRUE(overlay.animateIn);
        ASSERT_TRUE(overlay.animateOut);
        scene->addChild(overlay.view);
        overlay.animateIn();
        seconds(0.6);
        int done = 0;
        overlay.animateOut([&] { ++done; });
        // No time passes between the call and this check: completion is reported at once, while
        // the message is still on its way out. The callback therefore does not mean that the view
        // has gone.
        EXPECT_EQ(done, 1);
        auto message = std::dynamic_pointer_cast<game::InstructionsMessageContainer>(overlay.view);
        ASSERT_NE(message, nullptr);
        EXPECT_TRUE(message->isAnimatingOut());
        // A second close while it leaves still reports completion.
        overlay.animateOut([&] { ++done; });
        EXPECT_EQ(done, 2);
        seconds(1);
        overlay.view->removeFromParent(true);
        // The navigation stack is static, so entries left by one case would carry over into the
        // next.
        game::NavigationStack::clear();
    }
}

TEST_F(MenuWiringTest, TheGetStuffHintsBuyButtonCallsOnBuy) {
    int buys = 0;
    MenuOverlay overlay = hooks->createGetStuffHint([&] { ++buys; });
    auto hint = std::dynamic_pointer_cast<game::InstructionsGetStuffMessage>(overlay.view);
    ASSERT_NE(hint, nullptr);
    scene->addChild(hint);
    overlay.animateIn();
    seconds(0.6);
    tapOn(*hint->buyButton);
    EXPECT_EQ(buys, 1);
}

TEST_F(MenuWiringTest, AClosedOverlayOutlivingItsMessageStillCompletes) {
    MenuOverlay overlay = hooks->createRateUsPrompt();
    // Lets go of the view before either closure runs. A caller waiting for completion must still
    // get its one callback.
    overlay.view.reset();
    int done = 0;
    overlay.animateIn();
    overlay.animateOut([&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(MenuWiringTest, TheShopButtonSlotHidesItsOwnMark) {
    game::Application::tut4 = false;
    const game::ShopButtonSlot slot = hooks->makeShopButton();
    auto button = std::dynamic_pointer_cast<game::ShopButton>(slot.button);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->exclamationPoint, nullptr);
    ASSERT_TRUE(slot.hideExclamationPoint);
    const game::ShopButtonSlot other = hooks->makeShopButton();
    auto otherButton = std::dynamic_pointer_cast<game::ShopButton>(other.button);
    ASSERT_NE(otherButton, nullptr);
    EXPECT_TRUE(button->exclamationPoint->visible());
    // Recorded rather than assumed, because the check below is that hiding one button's mark
    // leaves the other's as it was.
    const bool otherShown = otherButton->exclamationPoint->visible();

    slot.hideExclamationPoint();
    EXPECT_FALSE(button->exclamationPoint->visible());
    EXPECT_EQ(otherButton->exclamationPoint->visible(), otherShown);

    // The slot outlives a button that went.
    button->dispose();
    button.reset();
    auto copy = slot;
    copy.button.reset();
    EXPECT_NO_FATAL_FAILURE(copy.hideExclamationPoint());
}

} // namespace
