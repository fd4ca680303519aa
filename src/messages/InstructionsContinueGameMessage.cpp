#include "messages/InstructionsContinueGameMessage.hpp"

#include "Application.hpp"
#include "engine/Game.hpp"
#include "engine/constants/CurrencyType.hpp"
#include "global/Broadcaster.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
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

std::string halfOf(double remainTime) {
    return std::to_string(static_cast<int>(std::floor(remainTime / 2)));
}
} // namespace

InstructionsContinueGameMessage::InstructionsContinueGameMessage(Hooks offerHooks)
    : PausingInstructionsMessageContainer(messageImage("instructionContinueGamePanel")),
      hooks(std::move(offerHooks)), message(std::make_shared<ContinueGameCountDownMessage>()) {
    requireHooks("InstructionsContinueGameMessage", hooks);
    message->setPosition(280, 170);
    message->setCountDownText(halfOf(remainTime));
    messagePanel->addChild(message);
    makeButton();
    pawsListener = broadcaster().subscribe(ApplicationEvent::PAW_TOKENS_CHANGED,
                                           [this](const ApplicationEvent&) {
                                               if (!ended && !isDisposed()) {
                                                   makeButton();
                                               }
                                           });
    addedListener = subscribe(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (!ended && !isDisposed()) {
            addAnimatable(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
        }
    });
    removedListener = subscribe(platform::Event::REMOVED_FROM_STAGE,
                                [this](platform::Event&) { leaveFrameClock(); });
}

// Dropped without being disposed, it must still leave the bus.
InstructionsContinueGameMessage::~InstructionsContinueGameMessage() = default;

void InstructionsContinueGameMessage::makeButton() {
    if (buyButton) {
        buyButton->removeFromParent(true);
    }
    continueButton = Application::total_paws >= CONTINUE_COST;
    buyButton = std::make_shared<ImageButton>(
        getTexture(continueButton ? "continueGameButton" : "continueGameBuyButton"));
    buyButton->setPosition(286, 251);
    if (continueButton) {
        buyButton->setOnTapped([this] {
            auto keepAlive = shared_from_this();
            onContinue();
        });
    } else {
        buyButton->setOnTapped([this] {
            auto keepAlive = shared_from_this();
            onGetStuff();
        });
    }
    messagePanel->addChild(buyButton);
}

void InstructionsContinueGameMessage::advanceTime(double seconds) {
    if (isPaused || ended || isDisposed()) {
        return;
    }
    auto keepAlive = shared_from_this();
    remainTime -= seconds;
    if (remainTime < EPSILON) {
        remainTime = 0;
    }
    message->setCountDownText(halfOf(remainTime));
    if (static_cast<int>(std::floor(remainTime)) % 2 == 0) {
        message->showCountDownText();
    } else {
        message->showInfo();
    }
    if (remainTime == 0) {
        // Through the stack, whose top entry is the offer's decline by now.
        onClosed();
    }
}

void InstructionsContinueGameMessage::onNavigationBack() {
    decline();
}

void InstructionsContinueGameMessage::decline() {
    if (ended || isDisposed()) {
        return;
    }
    ended = true;
    hooks.showResults();
    leaveFrameClock();
    animateOut();
}

void InstructionsContinueGameMessage::onContinue() {
    if (ended || isDisposed() || isAnimatingOut()) {
        return;
    }
    ended = true;
    continued = true;
    NavigationStack::popLast();
    auto flash = std::make_shared<ScreenFlash>();
    flash->setAlpha(0.8);
    if (auto scene = MainScene::currentScene()) {
        scene->addChild(flash);
    } else if (auto layer = gameSceneLayer()) {
        layer->addChild(flash);
    }
    flash->animateOut(0.2);
    Application::buy(CONTINUE_COST, CurrencyType::PAWS);
    hooks.respawnPlayer();
    leaveFrameClock();
    animateOut();
}

void InstructionsContinueGameMessage::onGetStuff() {
    if (ended || isPaused || isDisposed() || isAnimatingOut()) {
        return;
    }
    const MenuOverlay rewards = hooks.makeRewardsScreen();
    if (!rewards) {
        platform::logLine("InstructionsContinueGameMessage: no rewards screen to open");
        return;
    }
    remainTime = COUNT_SECONDS;
    isPaused = true;
    // The rewards screen's close is the top entry while it shows; the offer's own decline
    // lies under it and comes back when it has gone.
    NavigationStack::addEvent([self = weak_from_this(), rewards] {
        rewards.playOut([self, rewards] {
            if (auto offer = std::static_pointer_cast<InstructionsContinueGameMessage>(
                    std::const_pointer_cast<platform::DisplayObject>(self.lock()))) {
                if (!offer->isDisposed()) {
                    offer->isPaused = false;
                    if (!offer->ended) {
                        addAnimatable(std::dynamic_pointer_cast<platform::Animatable>(
                            offer->shared_from_this()));
                    }
                    offer->message->showInfo();
                    offer->message->setCountDownText(halfOf(COUNT_SECONDS));
                }
            }
            rewards.view->removeFromParent(true);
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
    onResumeGame(500, continued);
    PausingInstructionsMessageContainer::onAnimateOutComplete();
}

void InstructionsContinueGameMessage::dispose() {
    if (isDisposed()) {
        return;
    }
    ended = true;
    leaveFrameClock();
    pawsListener.reset();
    addedListener.reset();
    removedListener.reset();
    PausingInstructionsMessageContainer::dispose();
}

} // namespace game
