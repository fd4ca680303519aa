/*
 * Builds the row from the number of sub-levels unlocked on the selected planet and keeps its
 * selection in step with Application::currentSubLevel. A tap on an unlocked button moves the
 * selection, saves it and then tells the owner through the select callback; a tap on a locked one
 * opens a hint. create() calls build() only once a shared_ptr owns the menu, because the button
 * callbacks take a weak pointer to it.
 */
#include "menu/preplay/SubLevelMenu.hpp"

#include "Application.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "callbacks/MotionHideBeforeStartDelegate.hpp"
#include "constants/WorldConstants.hpp"
#include "menu/MenuHooks.hpp"
#include "menu/preplay/SubLevelButton.hpp"
#include "menu/preplay/SubLevelLockedButton.hpp"
#include "menu/preplay/SubLevelProgressBar.hpp"
#include "scenes/MainScene.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

std::shared_ptr<SubLevelMenu> SubLevelMenu::create(MenuHooksPtr hooks) {
    auto menu = std::make_shared<SubLevelMenu>(Token{}, std::move(hooks));
    menu->build();
    return menu;
}

SubLevelMenu::SubLevelMenu(Token, MenuHooksPtr hooks) : menuHooks(std::move(hooks)) {
    // Checks the member, since the parameter has already been moved from.
    requireMenuHooks("SubLevelMenu", menuHooks);
}

void SubLevelMenu::build() {
    const int planet = static_cast<int>(Application::selectedLevel);
    const int unlockedCount = Application::getUnlockedSubLevel(Application::selectedLevel);
    // A stored 0, or a sub-level chosen on another planet and kept when the app closed,
    // would launch a sub-level the player has not unlocked; neither change is saved here.
    if (Application::currentSubLevel < 1) {
        Application::currentSubLevel = 1;
    } else if (Application::currentSubLevel > static_cast<std::uint32_t>(unlockedCount)) {
        // With 2 unlocked, a stored 4 becomes 2.
        Application::currentSubLevel = static_cast<std::uint32_t>(unlockedCount);
    }
    // The menu owns the buttons and they own these callbacks, so a strong pointer here would form
    // a cycle and keep the menu alive.
    const std::weak_ptr<SubLevelMenu> weak =
        std::static_pointer_cast<SubLevelMenu>(shared_from_this());
    for (int n = 1; n <= SUB_LEVEL_COUNT; ++n) {
        std::shared_ptr<TouchButton> button;
        if (n <= unlockedCount) {
            auto subLevel = SubLevelButton::create(n);
            subLevel->setNumText(std::to_string(n));
            subLevel->bar->setValue(Application::getSubLevelTargetIndex(planet, n));
            subLevel->setSelected(static_cast<std::uint32_t>(n) == Application::currentSubLevel);
            subLevel->setOnTapped([weak, n] {
                if (const auto menu = weak.lock()) {
                    menu->onSubLevelTapped(n);
                }
            });
            // Slots of locked sub-levels stay null, and onSubLevelTapped() relies on that to
            // refuse them.
            unlocked[n - 1] = subLevel;
            button = subLevel;
        } else {
            auto locked = std::make_shared<SubLevelLockedButton>();
            locked->setOnTapped([weak] {
                if (const auto menu = weak.lock()) {
                    menu->onLockedTapped();
                }
            });
            button = locked;
        }
        // Sub-level 1 sits at x 0 and sub-level 5 at 4 * 79 = 316, which makes the row 388 units
        // wide with its last button.
        button->setPosition((n - 1) * SPACING, 0);
        buttons[n - 1] = button;
        addChild(button);
    }
}

void SubLevelMenu::onSubLevelTapped(int id) {
    // The range is tested before the arrays are indexed. A tap on the selected sub-level ends
    // here, without a save or a callback.
    if (id < 1 || id > SUB_LEVEL_COUNT || !unlocked[id - 1] || unlocked[id - 1]->getIsSelected()) {
        return;
    }
    // Keeps the menu alive to the end of the call, even if the callback drops its last other
    // owner.
    const auto self = shared_from_this();
    // The button to deselect comes from the shared value, which is range-checked because it is
    // used as an index.
    const std::uint32_t current = Application::currentSubLevel;
    if (current >= 1 && current <= SUB_LEVEL_COUNT && unlocked[current - 1]) {
        unlocked[current - 1]->setSelected(false);
    }
    unlocked[id - 1]->setSelected(true);
    // Stored and saved before the callback, so that the callback reads the new choice.
    Application::currentSubLevel = static_cast<std::uint32_t>(id);
    Application::saveAll();
    if (selectCallback_) {
        // Runs a copy, because a callback that disposes this menu clears selectCallback_ while the
        // call is still in progress.
        const auto select = selectCallback_;
        select();
    }
}

void SubLevelMenu::onLockedTapped() {
    const MenuOverlay hint = menuHooks->createUnlockSubLevelsHint();
    if (!hint) {
        return;
    }
    hint.playIn();
    // The hint goes on the main scene, not into this row; with no scene it is not put on display.
    if (auto* holder = MainScene::instance()) {
        holder->addChild(hint.view);
    }
}

std::shared_ptr<GroupMotion> SubLevelMenu::animateIn() {
    auto group = std::make_shared<GroupMotion>();
    for (int n = 1; n <= SUB_LEVEL_COUNT; ++n) {
        // The starting pose is applied at once, not when the group plays, so a caller that drops
        // the group leaves the buttons half size and tilted. Start delays run from 0 to 0.4 for
        // the fifth button.
        const auto& button = buttons[n - 1];
        button->setScale(0.5);
        button->setRotation(-10 * WorldConstants::DEGREE_RADIANS);
        auto bounce = MotionUtil::getScaleRotateBounceIn(button, 0.5);
        bounce->setStartDelay((n - 1) * 0.1);
        bounce->setDelegate(std::make_shared<MotionHideBeforeStartDelegate>(button));
        group->add(bounce);
    }
    return group;
}

void SubLevelMenu::dispose() {
    selectCallback_ = nullptr;
    DisplayObjectContainer::dispose();
}

} // namespace game
