/*
 * Runs the continue offer as a small state machine on the frame clock. Being added to the stage
 * starts the ticks, and each tick lowers the remaining time and redraws the countdown. The offer
 * ends by running out, by a close or by a paid continue; the first two go through the navigation
 * stack to decline(). ended_ is set before any hook runs, so only one of these outcomes takes
 * effect. isPaused_ stops the ticks while the rewards screen is open, and that screen's exit
 * clears it.
 */
#include "messages/InstructionsContinueGameMessage.hpp"

#include "Application.hpp"
#include "engine/Game.hpp"
#include "engine/constants/CurrencyType.hpp"
#include "global/Broadcaster.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "menu/widgets/ScreenFlash.hpp"
#include "messages/InPlayLayers.hpp"
#include "messages/InstructionsMessagePanel.hpp"
#include "messages/MessageArt.hpp"
#include "platform/runtime/Log.hpp"
#include "scenes/MainScene.hpp"
#include "utils/NavigationStack.hpp"

#include <cmath>

namespace game {

namespace {
// Sums of frame steps miss zero by a rounding error.
constexpr double EPSILON = 1e-9;

// Each number stands for two seconds: 10 gives "5", 9.9 gives "4" and 1.5 gives "0".
std::string halfOf(double remainTime) {
    return std::to_string(static_cast<int>(std::floor(remainTime / 2)));
}
} // namespace

InstructionsContinueGameMessage::InstructionsContinueGameMessage(Hooks offerHooks)
    : PausingInstructionsMessageContainer(messageImage("instructionContinueGamePanel")),
      hooks_(std::move(offerHooks)), message_(std::make_shared<ContinueGameCountDownMessage>()) {
    requireHooks("InstructionsContinueGameMessage", hooks_);
    message_->setPosition(280, 170);
    message_->setCountDownText(halfOf(remainTime_));
    messagePanel->addChild(message_);
    makeButton();
    // Tokens can arrive while the offer is up, for instance from the rewards screen. Going from 1
    // to 2 tokens turns the buy button into a continue button.
    pawsListener_ = broadcaster().subscribe(ApplicationEvent::PAW_TOKENS_CHANGED,
                                            [this](const ApplicationEvent&) {
                                                if (!ended_ && !isDisposed()) {
                                                    makeButton();
                                                }
                                            });
    // shared_from_this() cannot be used in a constructor, so joining the clock waits until the
    // offer is on the stage. The cast has to be dynamic because Animatable is a separate base, not
    // one of DisplayObject's.
    addedListener_ = subscribe(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (!ended_ && !isDisposed()) {
            addAnimatable(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
        }
    });
    removedListener_ = subscribe(platform::Event::REMOVED_FROM_STAGE,
                                 [this](platform::Event&) { leaveFrameClock(); });
}

// Dropped without being disposed, it must still leave the bus.
InstructionsContinueGameMessage::~InstructionsContinueGameMessage() = default;

// Replaces the button instead of changing it, since picture and tap handler both depend on the
// token count. Called again at each token change until the offer has ended.
void InstructionsContinueGameMessage::makeButton() {
    if (buyButton_) {
        buyButton_->removeFromParent(true);
    }
    continueButton_ = Application::total_paws >= CONTINUE_COST;
    buyButton_ = std::make_shared<ImageButton>(
        getTexture(continueButton_ ? "continueGameButton" : "continueGameBuyButton"));
    buyButton_->setPosition(286, 251);
    if (continueButton_) {
        buyButton_->setOnTapped([this] {
            // Holds the offer until the handler returns, as the handler can lead to its removal.
            auto keepAlive = shared_from_this();
            onContinue();
        });
    } else {
        buyButton_->setOnTapped([this] {
            auto keepAlive = shared_from_this();
            onGetStuff();
        });
    }
    messagePanel->addChild(buyButton_);
}

void InstructionsContinueGameMessage::advanceTime(double seconds) {
    // The countdown is part of the play: it holds under the pause panel too.
    if (isPaused_ || ended_ || isDisposed() || PauseMenu::showing()) {
        return;
    }
    auto keepAlive = shared_from_this();
    remainTime_ -= seconds;
    // Snaps a tiny or negative rest to exactly 0, which the comparison with 0 at the end of this
    // method relies on.
    if (remainTime_ < EPSILON) {
        remainTime_ = 0;
    }
    message_->setCountDownText(halfOf(remainTime_));
    // Number and info text take turns by the second: at 8.4 s left the "4" shows, at 7.9 s the
    // info text, at 6.5 s the "3".
    if (static_cast<int>(std::floor(remainTime_)) % 2 == 0) {
        message_->showCountDownText();
    } else {
        message_->showInfo();
    }
    if (remainTime_ == 0) {
        // Through the stack, whose top entry is the offer's decline by now.
        onClosed();
    }
}

void InstructionsContinueGameMessage::onNavigationBack() {
    decline();
}

void InstructionsContinueGameMessage::decline() {
    if (ended_ || isDisposed()) {
        return;
    }
    // Set before the hook, so that a call coming back into the offer from showResults() finds it
    // already ended.
    ended_ = true;
    hooks_.showResults();
    leaveFrameClock();
    animateOut();
}

void InstructionsContinueGameMessage::onContinue() {
    if (ended_ || isDisposed() || isAnimatingOut()) {
        return;
    }
    // Set before the purchase: a token event sent while buying then leaves the button alone, whose
    // tap is still being handled.
    ended_ = true;
    continued_ = true;
    // A continue does not pass through the navigation stack, so the decline entry is taken off by
    // hand. Left there, it would catch a back press during the exit and do nothing with it.
    dropNavigationEntry();
    auto flash = std::make_shared<ScreenFlash>();
    flash->setAlpha(0.8);
    if (auto scene = MainScene::currentScene()) {
        scene->addChild(flash);
    } else if (auto layer = gameSceneLayer()) {
        layer->addChild(flash);
    }
    flash->animateOut(0.2);
    Application::buy(CONTINUE_COST, CurrencyType::PAWS);
    hooks_.respawnPlayer();
    leaveFrameClock();
    animateOut();
}

void InstructionsContinueGameMessage::onGetStuff() {
    if (ended_ || isPaused_ || isDisposed() || isAnimatingOut()) {
        return;
    }
    const MenuOverlay rewards = hooks_.makeRewardsScreen();
    // Tested before the offer is paused: only the screen's exit clears isPaused_, so pausing
    // without a screen would stop the countdown for good.
    if (!rewards) {
        platform::logLine("InstructionsContinueGameMessage: no rewards screen to open");
        return;
    }
    // The count starts again from the full 10 s, however little was left when the screen was
    // opened.
    remainTime_ = COUNT_SECONDS;
    isPaused_ = true;
    // The rewards screen's close is the top entry while it shows; the offer's own decline
    // lies under it and comes back when it has gone. The entry goes with the screen.
    const std::weak_ptr<platform::DisplayObject> view = rewards.view;
    NavigationStack::addEventFor(*rewards.view, [self = weak_from_this(), rewards, view] {
        // Offer and screen are both held weakly until the exit has played. If the offer has gone
        // by then, only the screen is removed; if it has ended but still exists, it is not put
        // back on the clock.
        rewards.playOut([self, view] {
            if (auto offer = std::static_pointer_cast<InstructionsContinueGameMessage>(
                    std::const_pointer_cast<platform::DisplayObject>(self.lock()))) {
                if (!offer->isDisposed()) {
                    offer->isPaused_ = false;
                    if (!offer->ended_) {
                        addAnimatable(std::dynamic_pointer_cast<platform::Animatable>(
                            offer->shared_from_this()));
                    }
                    offer->message_->showInfo();
                    // Matches the restored 10 s, so the text reads "5" before the next tick.
                    offer->message_->setCountDownText(halfOf(COUNT_SECONDS));
                }
            }
            if (const auto screen = view.lock()) {
                screen->removeFromParent(true);
            }
        });
    });
    rewards.playIn();
    if (auto scene = MainScene::currentScene()) {
        scene->addChild(rewards.view);
    } else if (auto* parentLayer = parent()) {
        parentLayer->addChild(rewards.view);
    }
}

void InstructionsContinueGameMessage::leaveFrameClock() {
    removeAnimateable(this);
}

void InstructionsContinueGameMessage::onAnimateOutComplete() {
    // After a decline the flag stays off, as the tally left it.
    onResumeGame(500, continued_);
    PausingInstructionsMessageContainer::onAnimateOutComplete();
}

// Ending comes first, so that listeners and ticks do nothing during the teardown. The listeners
// capture a plain this and are therefore released before the base class disposes the rest.
void InstructionsContinueGameMessage::dispose() {
    if (isDisposed()) {
        return;
    }
    ended_ = true;
    leaveFrameClock();
    pawsListener_.reset();
    addedListener_.reset();
    removedListener_.reset();
    PausingInstructionsMessageContainer::dispose();
}

} // namespace game
