/*
 * Shows the row of planets and turns a tap on one into a selection or a purchase. The tap goes to
 * onPlanetTapped, which writes the choice to the state in Application, saves it and calls refresh,
 * so the buttons and badges are brought in line with that stored state by PlanetRow. A purchase
 * that fails goes to onUnlockRefused instead, which shows a message and, when a hint is due,
 * offers the way to the rewards screen. build needs a shared owner to exist already, because it
 * calls shared_from_this, and layout measures children that build has added before it.
 */
#include "menu/preplay/PrepareGameLevelSelectMenu.hpp"

#include "Application.hpp"
#include "display/HitAreaFit.hpp"
#include "display/ImageButton.hpp"
#include "engine/constants/CurrencyType.hpp"
#include "events/ApplicationEvent.hpp"
#include "global/Broadcaster.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "interfaces/IGameScene.hpp"
#include "menu/MenuHooks.hpp"
#include "menu/preplay/EntranceMotion.hpp"
#include "menu/preplay/GetStuffOffer.hpp"
#include "menu/preplay/NewPlanetMessage.hpp"
#include "menu/preplay/PlanetButton.hpp"
#include "menu/widgets/CanNotAffordMessage.hpp"
#include "menu/widgets/ScreenFlash.hpp"
#include "scenes/MainScene.hpp"
#include "utils/MotionUtil.hpp"
#include "utils/NavigationStack.hpp"
#include "utils/Tracker.hpp"

#include <algorithm>

namespace game {

namespace {

// Used when the lines are built and again as the end of their fade in animateIn, so both ways of
// showing the menu end with the same look.
constexpr double LINE_ALPHA = 0.6;

// Gives null when there is no current scene and also when the scene is not a display container;
// onUnlockRefused then turns to the parent.
std::shared_ptr<platform::DisplayObjectContainer> sceneContainer() {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(MainScene::currentScene());
}

} // namespace

std::shared_ptr<PrepareGameLevelSelectMenu> PrepareGameLevelSelectMenu::create(MenuHooksPtr hooks) {
    auto menu = std::make_shared<PrepareGameLevelSelectMenu>(Token{}, std::move(hooks));
    menu->build();
    return menu;
}

PrepareGameLevelSelectMenu::PrepareGameLevelSelectMenu(Token, MenuHooksPtr hooks)
    : menuHooks(std::move(hooks)) {
    requireMenuHooks("PrepareGameLevelSelectMenu", menuHooks);
}

PrepareGameLevelSelectMenu::~PrepareGameLevelSelectMenu() = default;

void PrepareGameLevelSelectMenu::build() {
    // The menu owns its buttons and the buttons own their handlers, so a shared pointer captured
    // here would form a cycle and the menu would not be freed.
    const std::weak_ptr<PrepareGameLevelSelectMenu> weak =
        std::static_pointer_cast<PrepareGameLevelSelectMenu>(shared_from_this());
    menuContainer = std::make_shared<platform::DisplayObjectContainer>();
    // Starts at 1 to make one line fewer than there are planets. The lines are added first and so
    // are drawn behind the planets.
    for (int n = 1; n < PlanetRow::PLANET_COUNT; ++n) {
        auto line = std::make_shared<platform::Image>(getTexture("levelSelectLine"));
        line->setAlpha(LINE_ALPHA);
        planetLines.push_back(line);
        menuContainer->addChild(line);
    }
    for (int n = 1; n <= PlanetRow::PLANET_COUNT; ++n) {
        auto icon = std::make_shared<platform::Image>(getTexture("planet" + std::to_string(n)));
        auto planet = PlanetButton::create(icon, false);
        planet->id = n;
        // Only the icon moves inside its button; the button itself stays level with the row, so
        // the badge position taken from it in layout is not affected.
        if (n == 4) {
            planet->icon->setY(planet->icon->y() - 4);
        }
        planet->setPosition((n - 1) * PLANET_SPACING, 0);
        planet->setOnTapped([weak, n] {
            if (const auto menu = weak.lock()) {
                menu->onPlanetTapped(n);
            }
        });
        planets[n - 1] = planet;
        menuContainer->addChild(planet);
    }
    for (int n = 2; n <= PlanetRow::PLANET_COUNT; ++n) {
        auto badge = NewPlanetMessage::create();
        badge->setVisible(false);
        // Planet 1 has no badge, so the badge of planet n is at index n - 2. onPlanetTapped and
        // animateIn rely on the same offset.
        newPlanets[n - 2] = badge;
        menuContainer->addChild(badge);
    }
    titleLabel = std::make_shared<platform::Image>(getTexture("selectDestinationLabel"));
    nextButton = std::make_shared<ImageButton>(getTexture("nextButton"));
    nextButton->setOnTapped([weak] {
        if (const auto menu = weak.lock(); menu && menu->nextCallback_) {
            // Works on a copy because the callback may lead to this menu's removal, and dispose
            // clears nextCallback_; a std::function must not be destroyed while it runs.
            const auto next = menu->nextCallback_;
            next();
        }
    });
    earnCoinsButton = std::make_shared<ImageButton>(getTexture("mainMenuEarnCoinsButton"));
    earnCoinsButton->setScale(0.65);
    earnCoinsButton->setOnTapped([weak] {
        if (const auto menu = weak.lock()) {
            menu->openBuyStuffMenu();
        }
    });
    affordBuyMessage = std::make_shared<CanNotAffordMessage>();
    affordBuyMessage->setMessageText("Not Enough Paw Tokens!");

    addChild(menuContainer);
    addChild(titleLabel);
    addChild(nextButton);
    addChild(earnCoinsButton);
    layout();
    refresh();
    // The token is kept in a member so that dispose can end the subscription by resetting it.
    pawsListener_ = broadcaster().subscribe(ApplicationEvent::PAW_TOKENS_CHANGED,
                                            [weak](const ApplicationEvent&) {
                                                if (const auto menu = weak.lock()) {
                                                    menu->refresh();
                                                }
                                            });
}

void PrepareGameLevelSelectMenu::layout() {
    const platform::Rectangle& bounds = getScreenBounds();
    const double width = bounds.width;
    // PrepareGameScreen places this menu 75 (its MENU_TOP) below the top of the visible area, so
    // only the remaining height is free. The two numbers have to change together.
    const double height = bounds.height - 75;

    titleLabel->setPivot(titleLabel->width() / 2, 0);
    titleLabel->setPosition(width / 2, 0);
    nextButton->setPosition(width - 20 - nextButton->width() / 2, height / 2);
    earnCoinsButton->setPosition(10 + earnCoinsButton->width() / 2,
                                 height - 10 - earnCoinsButton->height() / 2);

    // Planet centres inside the row; newPlanets sit under them, lines join them.
    const double centreX = 40;
    const double centreY = 38;
    for (int i = 0; i < static_cast<int>(planetLines.size()); ++i) {
        const auto& line = planetLines[i];
        if (line->width() > 0) {
            line->setWidth(PLANET_SPACING);
        }
        // Line i joins the centres of two neighbours: for i = 1 it runs from 139 + 40 = 179, the
        // centre of planet 2, to 318, the centre of planet 3.
        line->setPosition(i * PLANET_SPACING + centreX, centreY - line->height() / 2);
    }
    for (int n = 2; n <= PlanetRow::PLANET_COUNT; ++n) {
        const auto& planet = planets[n - 1];
        newPlanets[n - 2]->setPosition(planet->x() + centreX + 10, planet->y() + centreY + 45);
    }

    // Keeps 200 of the width free of the row and does not enlarge it: a width of 800 gives 1, a
    // width of 600 gives 400 / 508, about 0.79.
    const double scale = std::min(1.0, (width - 200) / ROW_WIDTH);
    menuContainer->setScale(scale);
    const double nextLeft = nextButton->x() - nextButton->width() / 2;
    // Centres the row unless its right end would come nearer than 10 to the Next button. With a
    // width of 600 and a button 80 wide, nextLeft is 500 and the row is 400 wide, so its centre
    // moves from 300 to 290.
    const double rowCentre = std::min(width / 2, nextLeft - 10 - ROW_WIDTH * scale / 2);
    menuContainer->setPosition(rowCentre - ROW_WIDTH * scale / 2 + 6 * scale, height / 2 - 60);
    // The last planet's tap area ends before the Next button's begins, also while the
    // button's pulse grows it by up to 5% about its centre.
    const platform::Rectangle nextArea = hitAreaIn(*nextButton, this);
    // Growth about the centre moves each edge by half of it, so 5% of an area 100 wide puts the
    // left edge 2.5 further out. Both areas are measured after the row has its scale and position.
    const double overlap =
        hitAreaIn(*planets.back(), this).right() - (nextArea.x - 0.05 * nextArea.width / 2);
    // The overlap is in this menu's coordinates, the same as the container's x, so it is
    // subtracted without regard to the row's scale.
    if (overlap > 0) {
        menuContainer->setX(menuContainer->x() - overlap);
    }
}

void PrepareGameLevelSelectMenu::refresh() {
    if (isDisposed()) {
        return;
    }
    PlanetRow::refresh(planets, newPlanets);
}

// Selects an open planet, or buys a locked one with paws and selects it at once. In both cases the
// old planet loses its mark before Application::selectedLevel changes, since that value is what
// finds the old planet.
void PrepareGameLevelSelectMenu::onPlanetTapped(int id) {
    if (id < 1 || id > PlanetRow::PLANET_COUNT || isDisposed()) {
        return;
    }
    // Keeps the menu alive to the end of the method, even if a listener called on the way makes
    // its owner let go of it.
    const auto self = shared_from_this();
    const auto& tapped = planets[id - 1];
    const auto selected = [this]() -> std::shared_ptr<PlanetButton> {
        const auto level = Application::selectedLevel;
        // A stored level outside 1 to 4, such as 0, gives null here instead of an index outside
        // the array.
        return level >= 1 && level <= 4 ? planets[level - 1] : nullptr;
    };
    if (tapped->getState() != PlanetButton::STATE_LOCKED) {
        if (const auto current = selected()) {
            current->setSelected(false);
        }
        Application::selectedLevel = static_cast<std::uint32_t>(id);
        // The sub-level is counted within a planet, so the old number cannot be carried over and
        // is taken anew for the planet just chosen.
        Application::currentSubLevel =
            static_cast<std::uint32_t>(Application::getUnlockedSubLevel(id));
        Application::saveAll();
        refresh();
        return;
    }
    // The planet, the badge and the selection are changed only after the purchase has succeeded,
    // so a refusal leaves them as they were.
    if (!Application::buy(PlanetRow::planetCost(id), CurrencyType::PAWS)) {
        onUnlockRefused();
        return;
    }
    if (const auto current = selected()) {
        current->setSelected(false);
    }
    tapped->setState(PlanetButton::STATE_BOUGHT);
    // Planet 1 has no badge, and id - 2 would be -1 for it.
    if (id >= 2) {
        newPlanets[id - 2]->setVisible(false);
    }
    // Recorded before saveAll, so the opened planet and the new selection are saved together.
    PlanetRow::setPlanetOpen(id);
    Application::selectedLevel = static_cast<std::uint32_t>(id);
    Application::currentSubLevel = static_cast<std::uint32_t>(Application::getUnlockedSubLevel(id));
    Application::saveAll();
    refresh();
    if (auto* frame = parent()) {
        auto flash = std::make_shared<ScreenFlash>();
        flash->setAlpha(0.8);
        // Added last to the frame and not to this menu, so the flash is drawn over the frame's
        // other children too.
        frame->addChild(flash);
        flash->animateOut(0.2);
    }
    // Sent after the state is set and saved, so a listener that reads Application finds the new
    // planet selected.
    dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::PLANET_UNLOCKED));
    Tracker::sendEvent("buy", "planet_" + std::to_string(id));
}

void PrepareGameLevelSelectMenu::onUnlockRefused() {
    // Counted before hintDue is asked, so the present refusal is already included.
    GetStuffOffer::countRefusal();
    if (auto scene = sceneContainer()) {
        // The message is given to the scene or the frame and not to this menu, which is why
        // dispose has to remove it separately.
        affordBuyMessage->setDisplayContainer(scene);
    } else if (auto* frame = parent()) {
        affordBuyMessage->setDisplayContainer(
            std::static_pointer_cast<platform::DisplayObjectContainer>(frame->shared_from_this()));
    }
    affordBuyMessage->animateIn();
    if (GetStuffOffer::hintDue()) {
        showGetStuffHint();
    }
}

// The hint's handler passes its depth through openBuyStuffMenu to openRewards. It holds the menu
// weakly, as the hint may still be up when the menu has gone.
void PrepareGameLevelSelectMenu::showGetStuffHint() {
    const std::weak_ptr<PrepareGameLevelSelectMenu> weak =
        std::static_pointer_cast<PrepareGameLevelSelectMenu>(shared_from_this());
    GetStuffOffer::showHint(
        *menuHooks,
        [weak](int hintDepth) {
            if (const auto menu = weak.lock()) {
                menu->openBuyStuffMenu(hintDepth);
            }
        },
        this);
}

void PrepareGameLevelSelectMenu::openBuyStuffMenu() {
    openBuyStuffMenu(0);
}

void PrepareGameLevelSelectMenu::openBuyStuffMenu(int hintDepth) {
    // The weak pointers in the handlers still lock while somebody holds a disposed menu, so this
    // has to be asked as well.
    if (isDisposed()) {
        return;
    }
    // The pre-play frame steps out of the scene while the rewards screen is up.
    GetStuffOffer::openRewards(*menuHooks, hintDepth,
                               parent() ? parent()->shared_from_this() : nullptr);
}

// Sets the starting look and then starts the motions towards the resting look that build and
// layout have prepared, so it has to run after them.
void PrepareGameLevelSelectMenu::animateIn() {
    nextButton->startPulse();
    for (const auto& line : planetLines) {
        line->setAlpha(0);
        auto fade = MotionUtil::getFadeTo(line, LINE_ALPHA, 2);
        fade->setStartDelay(0.5);
        addMotion(fade);
    }
    for (int n = 1; n <= PlanetRow::PLANET_COUNT; ++n) {
        // The last value rises from 0.1 for planet 1 to 0.4 for planet 4, so the planets follow
        // one another; a visible badge gets the same value as its planet.
        EntranceMotion::bounceIn(planets[n - 1], 0.3, 0.1 * n);
        if (n >= 2 && newPlanets[n - 2]->visible()) {
            EntranceMotion::bounceIn(newPlanets[n - 2], 0.3, 0.1 * n);
        }
    }
    titleLabel->setAlpha(0);
    addMotion(MotionUtil::getFadeTo(titleLabel, 1, 0.6));
}

void PrepareGameLevelSelectMenu::dispose() {
    if (isDisposed()) {
        return;
    }
    // The subscription and the callback go first, so neither can reach the menu while its children
    // are being disposed of.
    pawsListener_.reset();
    nextCallback_ = nullptr;
    if (affordBuyMessage) {
        affordBuyMessage->removeFromParent();
        affordBuyMessage->dispose();
    }
    DisplayObjectContainer::dispose();
}

} // namespace game
