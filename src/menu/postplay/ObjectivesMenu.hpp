#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "display/ImageButton.hpp"
#include "engine/data/GameSessionResultData.hpp"
#include "interfaces/IMenuScreen.hpp"
#include "menu/postplay/ObjectiveLabel.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ListenerToken.hpp"
#include "platform/display/TextField.hpp"

#include <array>
#include <functional>
#include <memory>

namespace game {

// The sub-quests-complete medal of a sub-level as the award screen uses it: its view and
// its entrance, returned unstarted and keeping the medal hidden until it begins.
struct ObjectivesCompleteMedal {
    std::shared_ptr<platform::DisplayObject> view;
    std::function<MotionPtr(double startDelay)> animateIn;
};

// The first screen after a play: the sub-level's open sub-quests, the awards of those the
// play met, and the medal once all are met. It presents what the tally already paid: each
// award takes its sub-quest off the play result's lists, so a screen built again for the
// same play awards nothing twice. Its award motions hold what they animate, so they run to
// their end after the screen has gone.
class ObjectivesMenu : public platform::DisplayObjectContainer, public IMenuScreen {
public:
    static constexpr double PANEL_WIDTH = 625;
    static constexpr double PANEL_HEIGHT = 335;
    static constexpr int SLOT_COUNT = 3;
    static constexpr double SLOT_SPACING = 80;

    ObjectivesMenu();
    ~ObjectivesMenu() override;

    // Fills the screen from the play result; call it once the screen has its parent.
    void init();
    void setOnContinue(std::function<void()> callback) { continueCallback_ = std::move(callback); }

    void animateIn(Completion onComplete = {}) override;
    void animateOut(Completion onComplete = {}) override;
    void removeFromParent(bool dispose = false) override;
    void dispose() override;

    void onNextTap();
    // True when the sub-quest was met by the play and its award started.
    bool updateChallengeResult(int slot, const std::shared_ptr<ObjectiveChallengeData>& challenge);

    std::shared_ptr<ObjectiveLabel> slotAt(int slot) const;
    bool isShowingMedal() const { return medalShown_; }

    std::shared_ptr<platform::Image> panelBackground;
    std::shared_ptr<platform::TextField> titleText;
    std::shared_ptr<platform::DisplayObjectContainer> info;
    std::shared_ptr<platform::TextField> coinText;
    std::shared_ptr<platform::TextField> objectsText;
    std::shared_ptr<platform::DisplayObjectContainer> objectiveContainer;
    ObjectivesCompleteMedal completeMessage;
    std::shared_ptr<ImageButton> continueButton;
    std::shared_ptr<ImageButton> backButton;
    int animateNextObjectiveCount = 0;

private:
    void layout();
    void playAwardedMedals();
    void onSlotAwardComplete(int slot, const std::shared_ptr<ObjectiveChallengeData>& follower);
    bool levelComplete() const;
    void animateInAllObjectivesCompleteMessage();
    void showMedal();
    void stopListeningToKeys();

    std::shared_ptr<GameSessionResultData> result_;
    std::function<void()> continueCallback_;
    platform::ListenerToken keyListener_;
    bool medalShown_ = false;
    // The exit's own motion key, so that a medal step starting during the exit leaves it.
    std::shared_ptr<int> exitKey_ = std::make_shared<int>(0);
};

} // namespace game
