/*
 * Presents the awards of a finished play. The constructor builds the parts, init fills them from
 * the play result, and animateIn runs the entrance and schedules the awards. Each award passes
 * through updateChallengeResult, the slot's own animation and onSlotAwardComplete, which chains to
 * the sub-quest that moved into the slot or, after the last award, brings in the medal. The result
 * object is the one Application holds, and its lists shrink as awards start. init has to come
 * before animateIn, which takes the slots' alphas as the values to fade to.
 */
#include "menu/postplay/ObjectivesMenu.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "PanelBackgroundImage.hpp"
#include "animation/easing/Elastic.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/DelayMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "callbacks/MotionHideBeforeStartDelegate.hpp"
#include "constants/FontNames.hpp"
#include "display/HitAreaFit.hpp"
#include "engine/constants/SoundNames.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "menu/postplay/GameWinMessage.hpp"
#include "menu/postplay/ScreenBrightness.hpp"
#include "menu/preplay/PlanetRow.hpp"
#include "messages/ObjectivesCompleteMessage.hpp"
#include "platform/display/KeySubscription.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "utils/MotionUtil.hpp"
#include "utils/NavigationStack.hpp"

#include <algorithm>

namespace game {

namespace {

// Negative, so the title stands above the panel's top edge; layout counts it into the fitted box.
constexpr double TITLE_Y = -50;
constexpr double BUTTON_GAP = 10;

// Compares pointers, not contents: a copy of a challenge with equal fields would not be found.
bool listHas(const std::vector<std::shared_ptr<ObjectiveChallengeData>>& list,
             const std::shared_ptr<ObjectiveChallengeData>& challenge) {
    return std::find(list.begin(), list.end(), challenge) != list.end();
}

void erase(std::vector<std::shared_ptr<ObjectiveChallengeData>>& list,
           const std::shared_ptr<ObjectiveChallengeData>& challenge) {
    list.erase(std::remove(list.begin(), list.end(), challenge), list.end());
}

// Returns the motion it was given, so the call can be passed straight to a group's add.
MotionPtr hiddenUntilStart(const MotionPtr& motion,
                           const std::shared_ptr<platform::DisplayObject>& object, double delay) {
    motion->setStartDelay(delay);
    motion->setDelegate(std::make_shared<MotionHideBeforeStartDelegate>(object));
    return motion;
}

} // namespace

// Without a play result the planet and sub-level fall back to 1, so that the parts can still be
// built; init then leaves them unfilled.
ObjectivesMenu::ObjectivesMenu() {
    result_ = Application::sessionResults;
    const int planet = result_ ? static_cast<int>(result_->currentLevel) : 1;
    const int subLevel = result_ ? static_cast<int>(result_->currentSubLevel) : 1;

    panelBackground = std::make_shared<PanelBackgroundImage>();
    panelBackground->setWidth(PANEL_WIDTH);
    panelBackground->setHeight(PANEL_HEIGHT);
    panelBackground->setTouchable(false);
    addChild(panelBackground);

    titleText =
        std::make_shared<platform::TextField>(PANEL_WIDTH, 45, "", FontNames::DARORIZU_EFFECTS, 35);
    titleText->setY(TITLE_Y);
    addChild(titleText);

    info = std::make_shared<platform::DisplayObjectContainer>();
    auto coinIcon = std::make_shared<platform::Image>(getTexture("coinIcon"));
    if (coinIcon->width() > 0) {
        coinIcon->setScale(35 / coinIcon->width());
    }
    info->addChild(coinIcon);
    coinText = std::make_shared<platform::TextField>(150, 32, "0", FontNames::DARORIZU_EFFECTS, 22);
    coinText->setHAlign(platform::HAlign::Left);
    coinText->setPosition(40, 0);
    info->addChild(coinText);
    objectsText =
        std::make_shared<platform::TextField>(360, 32, "", FontNames::DARORIZU_EFFECTS, 20);
    objectsText->setHAlign(platform::HAlign::Right);
    // The box ends at 625 - 60 = 565 inside info, which itself sits at 30, so the text ends at
    // 595: the same margin of 30 as on the left.
    objectsText->setPosition(PANEL_WIDTH - 60 - 360, 0);
    info->addChild(objectsText);
    info->setPosition(30, 20);
    addChild(info);

    objectiveContainer = std::make_shared<platform::DisplayObjectContainer>();
    objectiveContainer->setPosition(110, 40);
    for (int n = 1; n <= SLOT_COUNT; ++n) {
        auto slot = std::make_shared<ObjectiveLabel>(planet);
        // slotAt finds the slots by this name, so both must build it the same way. The slots start
        // at y 30, 110 and 190.
        slot->setName("objective" + std::to_string(n));
        slot->setY(30 + SLOT_SPACING * (n - 1));
        objectiveContainer->addChild(slot);
    }
    addChild(objectiveContainer);

    auto medal = std::make_shared<ObjectivesCompleteMessage>(planet, subLevel);
    // The entrance function does not keep the medal alive. Once the medal is gone it returns null,
    // and the caller then adds no motion.
    const std::weak_ptr<ObjectivesCompleteMessage> weakMedal = medal;
    completeMessage.view = medal;
    completeMessage.animateIn = [weakMedal](double startDelay) -> MotionPtr {
        const auto target = weakMedal.lock();
        return target ? target->animateIn(startDelay) : nullptr;
    };

    continueButton = std::make_shared<ImageButton>(getTexture("nextButton"));
    backButton = std::make_shared<ImageButton>(getTexture("mainMenuButton"));
    addChild(continueButton);
    addChild(backButton);
    layout();

    // Space does the same as the continue button, but once: the subscription ends before onNextTap
    // runs. The local self keeps the menu alive while the continue callback runs, as that may let
    // go of it.
    if (const auto stage = getNativeStage()) {
        keyListener_ = platform::subscribeToKey(
            *stage, platform::KeyboardEvent::KEY_DOWN, [this](int keyCode) {
                if (keyCode != platform::KeyCodes::SPACE || isDisposed()) {
                    return;
                }
                const auto self = shared_from_this();
                stopListeningToKeys();
                onNextTap();
            });
    }
}

ObjectivesMenu::~ObjectivesMenu() = default;

// Puts the buttons under the panel's corners, then fits title, panel and buttons into the screen
// as one box. The pivot is the middle of that box, so whoever positions the menu positions its
// centre.
void ObjectivesMenu::layout() {
    continueButton->setPosition(PANEL_WIDTH - continueButton->width() / 2,
                                PANEL_HEIGHT + BUTTON_GAP + continueButton->height() / 2);
    backButton->setPosition(backButton->width() / 2,
                            PANEL_HEIGHT + BUTTON_GAP + backButton->height() / 2);
    const double top = TITLE_Y;
    // The buttons' tap areas reach below their art: the fitted box holds them too.
    const double bottom = std::max({PANEL_HEIGHT + BUTTON_GAP + continueButton->height(),
                                    hitAreaIn(*continueButton, this).bottom(),
                                    hitAreaIn(*backButton, this).bottom()});
    const double boxHeight = bottom - top;
    setPivot(PANEL_WIDTH / 2, top + boxHeight / 2);
    const platform::Rectangle& bounds = getScreenBounds();
    // The menu shrinks to leave 20 units free in each direction but never grows beyond 1. With 500
    // units of width the factor is at most 480 / 625 = 0.768.
    setScale(std::min({1.0, (bounds.width - 20) / PANEL_WIDTH, (bounds.height - 20) / boxHeight}));
}

// Slots count from 1. The result is null for a number outside the range and after showMedal has
// dropped the container, so award steps that run late must test it.
std::shared_ptr<ObjectiveLabel> ObjectivesMenu::slotAt(int slot) const {
    if (!objectiveContainer) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<ObjectiveLabel>(
        objectiveContainer->getChildByName("objective" + std::to_string(slot)));
}

// Reads the planet's level results, not this play's lists. Callers therefore also check that
// currentObjectives is empty before they show the medal.
bool ObjectivesMenu::levelComplete() const {
    if (!result_) {
        return false;
    }
    const auto set = PlanetRow::planetObjectives(static_cast<int>(result_->currentLevel));
    return set && set->getLevelResults(static_cast<int>(result_->currentSubLevel)).completed;
}

void ObjectivesMenu::init() {
    if (!result_ || isDisposed()) {
        return;
    }
    const int planet = static_cast<int>(result_->currentLevel);
    const int subLevel = static_cast<int>(result_->currentSubLevel);
    coinText->setText(std::to_string(result_->objectiveCoins));
    titleText->setText(Application::getLevelName(planet, subLevel));

    std::vector<std::shared_ptr<ObjectiveLabel>> filled;
    std::vector<std::shared_ptr<ObjectiveLabel>> emptied;
    for (int n = 1; n <= SLOT_COUNT; ++n) {
        const auto slot = slotAt(n);
        const auto index = static_cast<std::size_t>(n - 1);
        if (index < result_->currentObjectives.size()) {
            const auto& challenge = result_->currentObjectives[index];
            // A slot is filled for a sub-quest that is still open or whose award is still to be
            // presented. One that is completed with no award waiting leaves its slot empty.
            if (!challenge->completed || listHas(result_->completedObjectives, challenge)) {
                slot->showCurrent(*challenge);
                slot->setCoinsReward(challenge->reward);
                filled.push_back(slot);
                continue;
            }
        }
        slot->hideContents();
        emptied.push_back(slot);
    }
    // Moves the filled slots to the top without renaming them. If only slot 2 is empty, slot 3
    // moves up to y 110 and slot 2 down to 190, while slotAt(3) still belongs to the third
    // sub-quest, as the awards expect.
    int k = 0;
    for (const auto& slot : filled) {
        slot->setY(30 + SLOT_SPACING * k++);
    }
    for (const auto& slot : emptied) {
        slot->setY(30 + SLOT_SPACING * k++);
    }

    if (const auto set = PlanetRow::planetObjectives(planet)) {
        const auto levelResults = set->getLevelResults(subLevel);
        objectsText->setText(std::to_string(levelResults.count) + " of " +
                             std::to_string(levelResults.total) + " Sub-Quests Completed");
    }
    // Nothing is left to present, as when the screen is built again after the last award, so the
    // medal takes the place of the slots at once.
    if (levelComplete() && result_->currentObjectives.empty()) {
        showMedal();
    }
    // The message becomes a sibling of this menu, not a child, so it does not take on the menu's
    // scale. This is why init needs the parent to be set.
    if (GameWinMessage::isDue()) {
        if (auto* host = parent()) {
            auto message = std::make_shared<GameWinMessage>();
            message->animateIn();
            host->addChild(message);
        }
    }
    // The button belongs to the menu, so a strong reference in its callback would make the two
    // keep each other alive.
    const std::weak_ptr<ObjectivesMenu> weak = sharedAs<ObjectivesMenu>();
    continueButton->setOnTapped([weak] {
        if (const auto menu = weak.lock()) {
            menu->onNextTap();
        }
    });
    // Triggers the event registered last, which the screen holding this menu sets up; the menu
    // itself does not know where back leads.
    backButton->setOnTapped([] { NavigationStack::triggerLast(); });
}

// Disposes the slots and puts the medal in the middle of the panel. Resetting the container makes
// slotAt return null, which tells award steps still to come that there is nothing left to animate.
void ObjectivesMenu::showMedal() {
    if (objectiveContainer) {
        objectiveContainer->removeFromParent(true);
        objectiveContainer.reset();
    }
    medalShown_ = true;
    if (completeMessage.view) {
        completeMessage.view->setPosition(PANEL_WIDTH / 2, PANEL_HEIGHT / 2);
        addChild(completeMessage.view);
    }
}

void ObjectivesMenu::animateIn(Completion onComplete) {
    continueButton->startPulse();
    const auto self = sharedAs<ObjectivesMenu>();
    // Not keyed by the screen: the exit leaves the entrance and the awards running.
    auto group = std::make_shared<GroupMotion>();
    group->add(ScreenBrightness::fade(self, 1, 0, 0.4, 0.2, Quadratic::easeOut, true, true));

    // The awards follow the slots' entrance. Slot 3 starts at 0.3 + 0.4 = 0.7 and takes 0.5, so it
    // settles at 1.2, after this delay has ended; its award waits another 0.5 in playAwardedMedals
    // and so starts at 1.5.
    auto awards = std::make_shared<DelayMotion>();
    awards->setStartDelay(1.0);
    awards->setOnComplete([self] { self->playAwardedMedals(); });
    group->add(awards);

    const double infoX = info->x();
    info->setAlpha(0);
    info->setX(infoX - 25);
    group->add(hiddenUntilStart(MotionUtil::getSlideXFadeIn(info, infoX, 0.4), info, 0.2));

    titleText->setAlpha(0);
    group->add(hiddenUntilStart(MotionUtil::getFadeTo(titleText, 1, 0.4), titleText, 0.6));

    if (objectiveContainer) {
        for (int k = 0; k < SLOT_COUNT; ++k) {
            const auto slot = slotAt(k + 1);
            if (!slot) {
                continue;
            }
            // Taken before the slot is made transparent, so that an empty slot fades back to its
            // dimmed alpha and not to full.
            const double alpha = slot->alpha();
            slot->setScale(0.7);
            slot->setAlpha(0);
            auto grow = std::make_shared<GroupMotion>();
            grow->add(MotionUtil::getScale(slot, 1, 0.5, &Elastic::easeOut));
            grow->add(MotionUtil::getFadeTo(slot, alpha, 0.5));
            group->add(hiddenUntilStart(grow, slot, 0.3 + 0.2 * k));
        }
    }

    const auto dropIn = [&group](const std::shared_ptr<ImageButton>& button, double delay) {
        // The place given by layout is the target; the button is lifted by 30 first so that it
        // drops into it.
        const double home = button->y();
        button->setY(home - 30);
        auto drop = MotionUtil::getSlideY(button, home, 0.5, &Elastic::easeOut);
        if (auto* eased = dynamic_cast<IEaseEquationMotion*>(drop.get())) {
            eased->setEaseParams(0, 200);
        }
        group->add(hiddenUntilStart(drop, button, delay));
    };
    dropIn(backButton, 1.0);
    dropIn(continueButton, 1.1);

    // Reports the end of this group only. The awards are added as motions of their own and may
    // still be running then.
    if (onComplete) {
        group->setOnComplete([done = std::move(onComplete)] { done(); });
    }
    addMotion(group);
}

// Schedules a step for each of the first three sub-quests, 0.25 apart, whether met or not;
// updateChallengeResult turns away those that were not.
void ObjectivesMenu::playAwardedMedals() {
    if (!result_) {
        return;
    }
    const auto self = sharedAs<ObjectivesMenu>();
    auto steps = std::make_shared<GroupMotion>();
    for (int n = 1; n <= SLOT_COUNT; ++n) {
        const auto index = static_cast<std::size_t>(n - 1);
        if (index >= result_->currentObjectives.size()) {
            break;
        }
        // Held by the step itself, because earlier awards shift the list. With A, B, C and A
        // awarded, index 1 would already give C when slot 2 has its turn.
        const auto challenge = result_->currentObjectives[index];
        auto delay = std::make_shared<DelayMotion>();
        delay->setStartDelay((n - 1) * 0.25);
        delay->setOnComplete([self, n, challenge] { self->updateChallengeResult(n, challenge); });
        steps->add(delay);
    }
    addMotion(steps);
}

// Starts one award. Being in completedObjectives is the condition, and the sub-quest leaves both
// lists before the animation begins, so a second call for it returns false.
bool ObjectivesMenu::updateChallengeResult(
    int slotNumber, const std::shared_ptr<ObjectiveChallengeData>& challenge) {
    if (!result_ || !challenge || !listHas(result_->completedObjectives, challenge)) {
        return false;
    }
    const auto slot = slotAt(slotNumber);
    std::shared_ptr<ObjectiveChallengeData> follower;
    // The first sub-quest beyond the visible slots moves up. With A to E and both A and B met, A's
    // award picks D at index 3; erasing A leaves B, C, D, E, so B's award picks E. With three or
    // fewer there is no follower.
    if (result_->currentObjectives.size() > static_cast<std::size_t>(SLOT_COUNT)) {
        follower = result_->currentObjectives[SLOT_COUNT];
    }
    erase(result_->currentObjectives, challenge);
    erase(result_->completedObjectives, challenge);
    GameAudio::playSfxByName(SoundNames::sfx_objectiveComplete, 1.3);
    if (!slot) {
        // The medal already replaced the slots: the award is presented without its picture.
        return true;
    }
    slot->reset();
    slot->setNext(follower);
    slot->setCoinsReward(challenge->reward);
    // Raised before the animation starts, so the count is right even if its completion were to
    // come at once.
    ++animateNextObjectiveCount;
    const auto self = sharedAs<ObjectivesMenu>();
    slot->playCompletedAnimation(
        [self, slotNumber, follower] { self->onSlotAwardComplete(slotNumber, follower); });
    return true;
}

// Ends one award. The count goes down first; if the follower was met too, its award raises it
// again, and the medal check at the end then holds back.
void ObjectivesMenu::onSlotAwardComplete(int slotNumber,
                                         const std::shared_ptr<ObjectiveChallengeData>& follower) {
    --animateNextObjectiveCount;
    if (const auto slot = slotAt(slotNumber)) {
        if (follower) {
            // The follower has just slid in as the next line. Writing it to the current line
            // before the reset keeps the same text in view when the window goes back.
            slot->showCurrent(*follower);
            slot->reset();
            // False means the follower is still open, so it gets the new mark instead of an award.
            if (!updateChallengeResult(slotNumber, follower)) {
                slot->animateInNew();
            }
        } else {
            slot->animateOutContents();
        }
    }
    // Several slots can be animating together; only the one that finishes last finds the count at
    // zero and brings in the medal.
    if (levelComplete() && result_ && result_->currentObjectives.empty() &&
        animateNextObjectiveCount == 0) {
        animateInAllObjectivesCompleteMessage();
    }
}

void ObjectivesMenu::animateInAllObjectivesCompleteMessage() {
    const auto self = sharedAs<ObjectivesMenu>();
    auto group = std::make_shared<GroupMotion>();
    // Keyed by the screen, unlike the entrance, so the removal in animateOut applies to it.
    group->setObject(self);
    group->setStartDelay(1.0);
    // A plain pointer, because a group holding a shared pointer to itself in its own callback
    // would never be freed. The callback is called by the group, which therefore exists.
    GroupMotion* raw = group.get();
    group->setOnStart([self, raw] {
        // On a disposed screen the slots are not swapped for the medal; only the sound plays.
        if (!self->isDisposed()) {
            self->showMedal();
            raw->add(ScreenBrightness::fade(self, 1, 0, 0.3, 0.1, Quadratic::easeOut, true));
        }
        GameAudio::playSfxByName(SoundNames::sfx_fuelToken, 1);
    });
    // Gives the group a length from the outset, since the fade joins it only at the start. Its 0.4
    // matches the 0.3 and 0.1 passed to that fade.
    auto brighten = std::make_shared<DelayMotion>();
    brighten->setDuration(0.4);
    group->add(brighten);
    if (completeMessage.animateIn) {
        if (auto medalIn = completeMessage.animateIn(0.1)) {
            group->add(medalIn);
        }
    }
    addMotion(group);
}

void ObjectivesMenu::onNextTap() {
    if (continueCallback_) {
        // Runs a copy: the callback may lead to dispose, which clears continueCallback_ and would
        // destroy the function while it is still executing.
        const auto next = continueCallback_;
        next();
    }
}

// Blocks touches first, then drops the motions keyed by the screen before adding the fade. The
// fade has its own key and holds the menu through self until it ends.
void ObjectivesMenu::animateOut(Completion onComplete) {
    setTouchable(false);
    continueButton->stopPulse();
    removeMotionObject(this);
    titleText->setVisible(false);
    continueButton->setVisible(false);
    backButton->setVisible(false);
    const auto self = sharedAs<ObjectivesMenu>();
    auto brighten = ScreenBrightness::fade(self, 0, 1, 0.2, 0, Quadratic::easeOut, false);
    brighten->setObject(exitKey_);
    brighten->setOnComplete([done = std::move(onComplete)] {
        if (done) {
            done();
        }
    });
    addMotion(brighten);
}

// Also part of IMenuScreen, through which the controller calls it; the override leads that call to
// the container's version.
void ObjectivesMenu::removeFromParent(bool dispose) {
    DisplayObjectContainer::removeFromParent(dispose);
}

void ObjectivesMenu::stopListeningToKeys() {
    keyListener_.reset();
}

// Repeated calls do nothing. The play result is kept, so awards that are still running can go on
// taking sub-quests off its lists.
void ObjectivesMenu::dispose() {
    if (isDisposed()) {
        return;
    }
    stopListeningToKeys();
    continueCallback_ = nullptr;
    continueButton->stopPulse();
    DisplayObjectContainer::dispose();
}

} // namespace game
