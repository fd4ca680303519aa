/*
 * Builds and animates the main menu. create() constructs the object and only then calls build(),
 * which makes the parts, places them through layout(), stacks them and starts the menu music.
 * layout() leaves the logo, pets and ground at their starting places; once start() has registered
 * the menu, advanceTime() eases them toward resting positions computed from the screen bounds and
 * passes the frame on to the scenery layers. Taps on Play and settings go through the scene holder
 * and the navigation stack.
 */
#include "menu/MainMenu.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "constants/WorldConstants.hpp"
#include "display/ImageButton.hpp"
#include "engine/constants/SoundNames.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "menu/BackgroundContainer.hpp"
#include "menu/BackgroundImage.hpp"
#include "menu/GroundContainer.hpp"
#include "menu/MenuHooks.hpp"
#include "menu/MuteButton.hpp"
#include "menu/PetsContainer.hpp"
#include "menu/StorageNotAvailableMessage.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "scenes/MainScene.hpp"
#include "utils/NavigationStack.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double SCENERY_TILT_DEGREES = -3.5;
// Each button's hit area reaches 15 units past its picture.
constexpr double BUTTON_GAP = 32;
// The reference height: heightShare() measures the screen against it and groundRestingY() offsets
// from it.
constexpr double STAGE_HEIGHT = 500;

} // namespace

// build() waits until make_shared has returned, because its shared_from_this() call needs an
// owning shared_ptr, which does not exist yet inside the constructor.
std::shared_ptr<MainMenu> MainMenu::create(MenuHooksPtr hooks) {
    auto menu = std::make_shared<MainMenu>(Token{}, std::move(hooks));
    menu->build();
    return menu;
}

MainMenu::MainMenu(Token, MenuHooksPtr hooks) : menuHooks(std::move(hooks)) {
    requireMenuHooks("MainMenu", menuHooks);
}

void MainMenu::build() {
    if (built_) {
        return;
    }
    built_ = true;
    // Held to 1 to 4 because the ground's texture names are made from it: 0 becomes 1 and 7
    // becomes 4.
    const int loadedLevel =
        static_cast<int>(std::clamp<std::uint32_t>(Application::loadedLevel, 1, 4));

    logo = std::make_shared<platform::Image>(getTexture("logo"));
    playButton = std::make_shared<ImageButton>(getTexture("mainMenuPlayGameButton"));
    muteButton = std::make_shared<MuteButton>();
    settingsButton = std::make_shared<ImageButton>(getTexture("hudSettingsButton"));
    sceneContainer = std::make_shared<platform::DisplayObjectContainer>();
    sky = std::make_shared<BackgroundImage>();
    background = std::make_shared<BackgroundContainer>(loadedLevel);
    pets = std::make_shared<PetsContainer>();
    ground = std::make_shared<GroundContainer>(loadedLevel);

    playButton->startPulse();
    // The menu owns these buttons, so handlers holding it strongly would form a cycle and keep it
    // alive.
    const std::weak_ptr<MainMenu> weak = std::static_pointer_cast<MainMenu>(shared_from_this());
    playButton->setOnTapped([weak] {
        if (const auto menu = weak.lock()) {
            menu->onPlay();
        }
    });
    settingsButton->setOnTapped([weak] {
        if (const auto menu = weak.lock()) {
            menu->onShowSettingsTap();
        }
    });

    layout();

    // Later children are drawn over earlier ones, so the ground passes in front of the pets, and
    // the logo and buttons lie over the whole scene.
    sceneContainer->addChild(sky);
    sceneContainer->addChild(background);
    sceneContainer->addChild(pets);
    sceneContainer->addChild(ground);
    addChild(sceneContainer);
    addChild(logo);
    addChild(playButton);
    addChild(muteButton);
    addChild(settingsButton);

    // A profile left unread stays unwritten for the whole launch: every menu says so.
    if (Application::isProfileLeftUnread) {
        storageMessage = std::make_shared<StorageNotAvailableMessage>(
            StorageNotAvailableMessage::PROFILE_UNREAD_TEXT);
    } else if (Application::storageReportsFull() || Application::lastSaveFailed) {
        storageMessage = std::make_shared<StorageNotAvailableMessage>();
    }
    if (storageMessage) {
        storageMessage->setDisplayContainer(
            std::static_pointer_cast<platform::DisplayObjectContainer>(shared_from_this()));
        storageMessage->animateIn();
    }

    GameAudio::playMusic(SoundNames::MENU_MUSIC);
}

void MainMenu::layout() {
    const platform::Rectangle& bounds = getScreenBounds();
    const platform::Point& centre = getScreenCenter();

    playButton->setPosition(bounds.right() - 30 - playButton->width() / 2, centre.y + 45);
    muteButton->setPosition(bounds.right() - 20 - muteButton->width() / 2,
                            bounds.y + 20 + muteButton->height() / 2);
    // Far enough apart that the two buttons' padded hit areas do not meet.
    settingsButton->setPosition(muteButton->x() - muteButton->width() / 2 - BUTTON_GAP -
                                    settingsButton->width() / 2,
                                muteButton->y());

    // Fitted between the left edge and the top-right buttons, never above its own size; on
    // screens shorter than the stage it shrinks with them, so it stays clear of the pets.
    logo->setPivot(logo->width() / 2, logo->height() / 2);
    const double room = bounds.width - settingsButton->width() - muteButton->width() - 100;
    if (logo->width() > 0 && room > 0) {
        // On a screen 400 high the height share is 0.8, which caps the logo at 0.8 to the power
        // 1.5, about 0.72.
        logo->setScale(std::min({1.0, room / logo->width(), std::pow(heightShare(), 1.5)}));
    }
    logo->setPosition(centre.x + 20, -158);
    // Pets shrink less than the logo: 0.9 at a height of 400, and full size from 450 up.
    pets->setScale(std::min(1.0, heightShare() + 0.1));

    const double tilt = SCENERY_TILT_DEGREES * WorldConstants::DEGREE_RADIANS;
    background->setPosition(bounds.x - 30, 120);
    background->setRotation(tilt);
    ground->setPosition(455, 661);
    ground->setRotation(tilt);
    pets->setPosition(0, 700);
}

double MainMenu::heightShare() const {
    return std::min(1.0, getScreenBounds().height / STAGE_HEIGHT);
}

// A screen 400 high puts the pets 44 units below its centre, a full-height one 55.
double MainMenu::petsRestingY() const {
    return getScreenCenter().y + 55 * heightShare();
}

double MainMenu::groundRestingY() const {
    // Its top edge keeps its distance from the bottom of the screen.
    return 549 - (STAGE_HEIGHT - getScreenBounds().bottom());
}

// The logo's pivot is its centre, so adding half its height leaves 30 units free above its top
// edge.
double MainMenu::logoRestingY() const {
    return getScreenBounds().y + logo->height() / 2 + 30;
}

void MainMenu::start() {
    addAnimatable(sharedAs<platform::Animatable>());
}

void MainMenu::stop() {
    removeAnimateable(this);
}

void MainMenu::advanceTime(double time) {
    if (!built_ || isDisposed()) {
        return;
    }
    // Each frame covers a fixed fraction of the distance left, so the motion slows near rest: the
    // pets' x goes 0, 50, 90, 122 on its way to 250.
    logo->setY(logo->y() + (logoRestingY() - logo->y()) / 6);
    pets->setPosition(pets->x() + (250 - pets->x()) / 5,
                      pets->y() + (petsRestingY() - pets->y()) / 5);
    ground->setPosition(ground->x() + (323 - ground->x()) / 5,
                        ground->y() + (groundRestingY() - ground->y()) / 4);
    // The layers get their frames through the menu's own clock entry.
    background->advanceTime(time);
    ground->advanceTime(time);
    pets->advanceTime(time);
}

// The loading scene must be shown before currentScene() is asked for it. A first play starts
// loading at once; later plays see the level menu first.
void MainMenu::onPlay() {
    // The scene change below disposes this menu.
    const auto self = shared_from_this();
    GameAudio::stopMusic();
    GameAudio::playSfxByName(SoundNames::sfx_scorePoint, 1);
    auto* holder = MainScene::instance();
    if (holder) {
        holder->showLoadGameScene();
        if (auto loading = std::dynamic_pointer_cast<GameLoadingScene>(MainScene::currentScene())) {
            if (Application::gamePlays == 0) {
                loading->startLoad();
            } else {
                loading->showLevelMenu();
            }
        }
    }
    NavigationStack::addEvent(MainScene::showMainMenuSceneHandler());
}

void MainMenu::onShowSettingsTap() {
    const MenuOverlay settings = menuHooks->createSettingsMenu();
    if (!settings) {
        return;
    }
    settings.playIn();
    if (auto* holder = MainScene::instance()) {
        holder->addChild(settings.view);
    }
    // The panel's step back goes with the panel, however the panel goes.
    MenuOverlay close = settings;
    // The navigation entry keeps only the closing action; a copy still holding the view would keep
    // the panel alive for as long as the entry exists.
    close.view.reset();
    NavigationStack::addEventFor(*settings.view, [close] { close.playOut({}); });
}

void MainMenu::dispose() {
    if (isDisposed()) {
        return;
    }
    // Leaves the frame clock before the base class disposes the display tree.
    removeAnimateable(this);
    DisplayObjectContainer::dispose();
}

} // namespace game
