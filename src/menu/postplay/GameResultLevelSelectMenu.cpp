/*
 * Shows the planets in a row on the results screen and lets the player pick one or unlock it with
 * paw tokens. build() lays out the lines, planets, badges and title, and a token listener then
 * calls refresh() whenever the balance changes. The choice itself lives in Application, so a tap
 * updates that shared state, saves it and redraws the row from it. An unlock that cannot be paid
 * for leads to a message and, when one is due, to a hint that opens the rewards.
 */
#include "menu/postplay/GameResultLevelSelectMenu.hpp"

#include "Application.hpp"
#include "PanelBackgroundImage.hpp"
#include "animation/easing/Bounce.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "callbacks/MotionHideBeforeStartDelegate.hpp"
#include "engine/constants/CurrencyType.hpp"
#include "events/ApplicationEvent.hpp"
#include "global/Broadcaster.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "interfaces/IGameScene.hpp"
#include "menu/MenuHooks.hpp"
#include "menu/preplay/GetStuffOffer.hpp"
#include "menu/preplay/NewPlanetMessage.hpp"
#include "menu/preplay/PlanetButton.hpp"
#include "menu/widgets/CanNotAffordMessage.hpp"
#include "menu/widgets/CaptionPlate.hpp"
#include "menu/widgets/ScreenFlash.hpp"
#include "scenes/MainScene.hpp"
#include "utils/MotionUtil.hpp"
#include "utils/NavigationStack.hpp"
#include "utils/Tracker.hpp"

namespace game {

namespace {

constexpr double LINE_ALPHA = 0.6;
constexpr double ROW_X = 70;
// Low enough that the labels above the planets clear the title.
constexpr double ROW_Y = 85;
constexpr double PLANET_CENTRE = 38;

} // namespace

std::shared_ptr<GameResultLevelSelectMenu> GameResultLevelSelectMenu::create(MenuHooksPtr hooks) {
    auto menu = std::make_shared<GameResultLevelSelectMenu>(Token{}, std::move(hooks));
    // build() takes a weak reference to the menu, which needs the shared_ptr to exist already, so
    // it is a second step after construction.
    menu->build();
    return menu;
}

// make_shared needs a public constructor; the Token, which only this class can make, still forces
// callers through create().
GameResultLevelSelectMenu::GameResultLevelSelectMenu(Token, MenuHooksPtr hooks)
    : menuHooks(std::move(hooks)) {
    requireMenuHooks("GameResultLevelSelectMenu", menuHooks);
}

GameResultLevelSelectMenu::~GameResultLevelSelectMenu() = default;

void GameResultLevelSelectMenu::build() {
    const std::weak_ptr<GameResultLevelSelectMenu> weak =
        std::static_pointer_cast<GameResultLevelSelectMenu>(shared_from_this());
    affordBuyMessage = std::make_shared<CanNotAffordMessage>();
    affordBuyMessage->setMessageText("Not Enough Paw Tokens!");

    auto background = std::make_shared<PanelBackgroundImage>();
    background->setWidth(PANEL_WIDTH);
    background->setHeight(PANEL_HEIGHT);
    background->setTouchable(false);
    addChild(background);

    planetLines = std::make_shared<platform::DisplayObjectContainer>();
    for (int n = 1; n < PlanetRow::PLANET_COUNT; ++n) {
        auto line = std::make_shared<platform::Image>(getTexture("levelSelectLine"));
        line->setColor(0x000000);
        if (line->width() > 0) {
            line->setWidth(PLANET_SPACING);
        }
        // Runs from the centre of planet n to that of planet n + 1. For n = 1 it starts at 70 + 0
        // + 38 = 108 and, 139 long, ends at 247, which is 70 + 139 + 38. Half the line's height
        // comes off y so that it lies across the centres.
        line->setPosition(ROW_X + (n - 1) * PLANET_SPACING + PLANET_CENTRE,
                          ROW_Y + PLANET_CENTRE - line->height() / 2);
        planetLines->addChild(line);
    }
    planetLines->setAlpha(LINE_ALPHA);
    addChild(planetLines);

    for (int n = 2; n <= PlanetRow::PLANET_COUNT; ++n) {
        auto badge = NewPlanetMessage::create();
        badge->setName("newPlanet" + std::to_string(n - 1));
        badge->setVisible(false);
        // The first planet has no badge, so the badge array is one shorter than the planets:
        // planet 2 has index 0, planet n has index n - 2.
        badges[n - 2] = badge;
    }
    for (int n = 1; n <= PlanetRow::PLANET_COUNT; ++n) {
        auto icon = std::make_shared<platform::Image>(getTexture("planet" + std::to_string(n)));
        auto planet = PlanetButton::create(icon, true);
        planet->id = n;
        planet->setName("planet" + std::to_string(n));
        if (n == 4) {
            planet->icon->setY(planet->icon->y() - 4);
        }
        planet->setPosition(ROW_X + (n - 1) * PLANET_SPACING, ROW_Y);
        // The menu owns the button and the button owns this function, so a strong reference here
        // would keep both alive for good.
        planet->setOnTapped([weak, n] {
            if (const auto menu = weak.lock()) {
                menu->onPlanetTapped(n);
            }
        });
        planets[n - 1] = planet;
    }
    for (int n = 2; n <= PlanetRow::PLANET_COUNT; ++n) {
        const auto& planet = planets[n - 1];
        badges[n - 2]->setPosition(planet->x() + PLANET_CENTRE + 10,
                                   planet->y() + PLANET_CENTRE + 45);
    }
    // The badges over the planets: the chosen planet's glow reaches under its neighbour's.
    for (const auto& planet : planets) {
        addChild(planet);
    }
    for (const auto& badge : badges) {
        addChild(badge);
    }
    titleLabel = std::make_shared<platform::Image>(getTexture("selectDestinationLabel"));
    titleLabel->setColor(0x000000);
    titleLabel->setPosition((PANEL_WIDTH - titleLabel->width()) / 2, 12);
    addChild(titleLabel);
    // The title is tinted black: it reads on a light plate.
    titlePlate = CaptionPlate::placeBehind(*titleLabel);

    // The first fill happens here; from then on the listener below repeats it for each change of
    // the token balance.
    refresh();
    pawsListener_ = broadcaster().subscribe(ApplicationEvent::PAW_TOKENS_CHANGED,
                                            [weak](const ApplicationEvent&) {
                                                if (const auto menu = weak.lock()) {
                                                    menu->refresh();
                                                }
                                            });
}

void GameResultLevelSelectMenu::refresh() {
    if (!isDisposed()) {
        PlanetRow::refresh(planets, badges);
    }
}

// Sets the starting look at once and returns the motions for the caller to run. Until that group
// plays, the title and the lines stay at alpha 0 and the planets at scale 0.3.
std::shared_ptr<GroupMotion> GameResultLevelSelectMenu::animateIn() {
    auto group = std::make_shared<GroupMotion>();
    group->setObject(sharedAs<GameResultLevelSelectMenu>());
    titleLabel->setAlpha(0);
    if (titlePlate) {
        titlePlate->setAlpha(0);
    }
    planetLines->setAlpha(0);
    auto line = MotionUtil::getFadeTo(planetLines, LINE_ALPHA, 2.0);
    line->setStartDelay(1.0);
    group->add(line);
    // Shrinks the object now and adds a bouncing growth to full size after the delay. The group is
    // captured by reference, so this helper must not be kept beyond animateIn().
    const auto popIn = [&group](const std::shared_ptr<platform::DisplayObject>& object,
                                double delay) {
        object->setScale(0.3);
        auto grow = MotionUtil::getScale(object, 1, 0.4, &Bounce::easeOut);
        grow->setStartDelay(delay);
        grow->setDelegate(std::make_shared<MotionHideBeforeStartDelegate>(object));
        group->add(grow);
    };
    for (int i = 0; i < PlanetRow::PLANET_COUNT; ++i) {
        popIn(planets[i], 0.5 + 0.2 * i);
    }
    for (int i = 0; i < PlanetRow::PLANET_COUNT - 1; ++i) {
        // Badge i belongs to planet i + 1 and follows it by 0.1 s: badge 0 starts at 0.8, its
        // planet at 0.5 + 0.2 = 0.7. Visibility is read now, so refresh() must have run before.
        if (badges[i]->visible()) {
            popIn(badges[i], 0.8 + 0.2 * i);
        }
    }
    group->add(MotionUtil::getFadeTo(titleLabel, 1, 1.2));
    if (titlePlate) {
        group->add(MotionUtil::getFadeTo(titlePlate, 1, 1.2));
    }
    return group;
}

// An open planet is just selected. A locked one is first paid for, and if the purchase is refused
// the earlier selection stays as it was.
void GameResultLevelSelectMenu::onPlanetTapped(int id) {
    if (id < 1 || id > PlanetRow::PLANET_COUNT || isDisposed()) {
        return;
    }
    // Keeps the panel alive to the end of the handler, whatever the purchase, the save or the
    // refresh sets off.
    const auto self = shared_from_this();
    const auto& tapped = planets[id - 1];
    const auto deselectChosen = [this] {
        const auto level = Application::selectedLevel;
        // The stored level counts from 1; a value outside the row has no button to deselect and
        // would index past the array.
        if (level >= 1 && level <= static_cast<std::uint32_t>(PlanetRow::PLANET_COUNT)) {
            planets[level - 1]->setSelected(false);
        }
    };
    const auto choose = [id] {
        Application::selectedLevel = static_cast<std::uint32_t>(id);
        Application::currentSubLevel =
            static_cast<std::uint32_t>(Application::getUnlockedSubLevel(id));
        Application::saveAll();
    };
    if (tapped->getState() != PlanetButton::STATE_LOCKED) {
        // Must come before choose(): it finds the old planet through selectedLevel, which choose()
        // overwrites.
        deselectChosen();
        choose();
        refresh();
        return;
    }
    if (!Application::buy(PlanetRow::planetCost(id), CurrencyType::PAWS)) {
        onUnlockRefused();
        return;
    }
    deselectChosen();
    tapped->setState(PlanetButton::STATE_BOUGHT);
    // Planet 1 has no badge, and id - 2 would be a negative index for it.
    if (id >= 2) {
        badges[id - 2]->setVisible(false);
    }
    // Opened before choose(), so that the sub-level lookup and the save in there come after the
    // unlock.
    PlanetRow::setPlanetOpen(id);
    choose();
    refresh();
    // Over the whole results screen.
    if (auto* screen = parent()) {
        auto flash = std::make_shared<ScreenFlash>();
        flash->setAlpha(0.8);
        screen->addChild(flash);
        flash->coverVisibleArea();
        flash->animateOut(0.2);
    }
    Tracker::sendEvent("buy", "planet_" + std::to_string(id));
}

void GameResultLevelSelectMenu::onUnlockRefused() {
    // The refusal is counted before hintDue() is asked, so the question is put with this tap
    // already included.
    GetStuffOffer::countRefusal();
    if (auto scene = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            MainScene::currentScene())) {
        // The message is shown in the current scene and not inside this panel. If the scene is no
        // container the message is skipped, but the hint can still come.
        affordBuyMessage->setDisplayContainer(scene);
        affordBuyMessage->animateIn();
    }
    if (GetStuffOffer::hintDue()) {
        showGetStuffHint();
    }
}

void GameResultLevelSelectMenu::showGetStuffHint() {
    const std::weak_ptr<GameResultLevelSelectMenu> weak =
        std::static_pointer_cast<GameResultLevelSelectMenu>(shared_from_this());
    GetStuffOffer::showHint(
        *menuHooks,
        [weak](int hintDepth) {
            // The hint can outlast the panel, so its button looks the panel up again. The depth it
            // hands over goes unchanged to openRewards().
            if (const auto menu = weak.lock()) {
                menu->openBuyStuffMenu(hintDepth);
            }
        },
        nullptr);
}

void GameResultLevelSelectMenu::openBuyStuffMenu(int hintDepth) {
    if (isDisposed()) {
        return;
    }
    GetStuffOffer::openRewards(*menuHooks, hintDepth, nullptr);
}

void GameResultLevelSelectMenu::dispose() {
    if (isDisposed()) {
        return;
    }
    pawsListener_.reset();
    if (affordBuyMessage) {
        // The message is not a child of this panel, so disposing the children would not reach it.
        affordBuyMessage->dispose();
    }
    DisplayObjectContainer::dispose();
}

} // namespace game
