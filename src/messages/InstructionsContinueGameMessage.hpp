#pragma once

#include "display/ImageButton.hpp"
#include "global/BroadcastDispatcher.hpp"
#include "menu/MenuOverlay.hpp"
#include "messages/ContinueGameCountDownMessage.hpp"
#include "messages/PausingInstructionsMessageContainer.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/ListenerToken.hpp"
#include "utils/HookCheck.hpp"

#include <functional>
#include <memory>

namespace game {

// The offer to continue a play for 2 paw tokens after the pet died, with a countdown of
// 10 s. Without the tokens its button opens the rewards screen, and the countdown holds
// until that screen closes. Its navigation entry is its decline, which tallies the play.
// It counts on the app's frame clock while it is on the stage.
class InstructionsContinueGameMessage : public PausingInstructionsMessageContainer,
                                        public platform::Animatable {
public:
    static constexpr int CONTINUE_COST = 2;
    static constexpr double COUNT_SECONDS = 10;

    // What the offer needs of the play and of the rewards screen.
    struct Hooks {
        std::function<void()> showResults;
        std::function<void()> respawnPlayer;
        // A new rewards screen with no row targeted.
        std::function<MenuOverlay()> makeRewardsScreen;

        template <class Visit> void forEachHook(Visit&& visit) const {
            static_assert(holdsHooks<Hooks>(3), "list every hook below");
            visit("showResults", showResults, HookNeed::Required);
            visit("respawnPlayer", respawnPlayer, HookNeed::Required);
            visit("makeRewardsScreen", makeRewardsScreen, HookNeed::Required);
        }
    };

    explicit InstructionsContinueGameMessage(Hooks hooks);
    ~InstructionsContinueGameMessage() override;

    void advanceTime(double seconds) override;
    void dispose() override;

    double getRemainTime() const { return remainTime_; }
    bool getIsPaused() const { return isPaused_; }
    bool hasContinueButton() const { return continueButton_; }
    const std::shared_ptr<ImageButton>& getBuyButton() const { return buyButton_; }
    const std::shared_ptr<ContinueGameCountDownMessage>& getCountDown() const { return message_; }

protected:
    void onNavigationBack() override;
    void onAnimateOutComplete() override;
    bool playsPauseSound() const override { return false; }

private:
    void makeButton();
    void decline();
    void onContinue();
    void onGetStuff();
    void leaveFrameClock();

    Hooks hooks_;
    std::shared_ptr<ImageButton> buyButton_;
    std::shared_ptr<ContinueGameCountDownMessage> message_;
    double remainTime_ = COUNT_SECONDS;
    bool isPaused_ = false;
    bool continueButton_ = false;
    bool continued_ = false;
    bool ended_ = false;
    platform::ListenerToken pawsListener_;
    platform::ListenerToken addedListener_;
    platform::ListenerToken removedListener_;
};

} // namespace game
