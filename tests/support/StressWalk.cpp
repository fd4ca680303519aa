/*
 * Plays the game at random without a screen: each step sends touches, keys and trips to the
 * background to the app shell, runs one frame, moves the timers on and then checks rules that
 * should hold in whatever state the game is in. The walk owns the timers, alerts and audio that
 * the shell uses, so they outlast a quit, after which a new shell is launched. The first broken
 * rule is kept with the latest actions and ends the walk. Much of the state checked is static in
 * the game, so only one walk can run at a time in a process.
 */
#include "support/StressWalk.hpp"

#include "Application.hpp"
#include "display/TouchButton.hpp"
#include "engine/Game.hpp"
#include "menu/panels/PanelMenu.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "menu/panels/SettingsMenu.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "menu/rewards/EarnCoinsContainer.hpp"
#include "menu/shop/ShopMenu.hpp"
#include "messages/DistanceGoalReachedMessage.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/serial/Amf3Decoder.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "support/TeardownChecks.hpp"
#include "utils/NavigationStack.hpp"
#include "utils/Random.hpp"

#include <chrono>
#include <exception>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <typeinfo>
#include <vector>

namespace testsupport {
namespace {

using platform::DisplayObject;
using platform::DisplayObjectContainer;
using KeyCodes = platform::KeyCodes;

constexpr int FRAME_MS = 16;
// Counted from the start of the run, not of the play: frames 1800 to 3599 are calm, 3600 to 5399
// are not, and so on.
constexpr int CALM_FRAMES = 1800;

// Something that stops a play and closes by itself or by the player.
bool isWaitedOn(const std::shared_ptr<DisplayObject>& object) {
    return std::dynamic_pointer_cast<game::PanelMenu>(object) ||
           std::dynamic_pointer_cast<game::InstructionsMessageContainer>(object) ||
           std::dynamic_pointer_cast<game::DistanceGoalReachedMessage>(object) ||
           std::dynamic_pointer_cast<game::PostGameScreen>(object);
}

// `depth` is how many levels below the direct children are searched; 0 looks at those alone. A
// hidden child hides all it holds, since a player cannot close what is not shown.
bool holdsWaitedOn(const DisplayObjectContainer& container, int depth) {
    for (int i = 0; i < container.numChildren(); ++i) {
        auto child = container.getChildAt(i);
        if (!child || !child->visible()) {
            continue;
        }
        if (isWaitedOn(child)) {
            return true;
        }
        auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(child);
        if (depth > 0 && inner && holdsWaitedOn(*inner, depth - 1)) {
            return true;
        }
    }
    return false;
}

// Unlike `holdsWaitedOn`, this counts hidden objects too.
template <class T> bool holdsA(const DisplayObjectContainer& container, int depth) {
    for (int i = 0; i < container.numChildren(); ++i) {
        auto child = container.getChildAt(i);
        if (std::dynamic_pointer_cast<T>(child)) {
            return true;
        }
        auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(child);
        if (depth > 0 && inner && holdsA<T>(*inner, depth - 1)) {
            return true;
        }
    }
    return false;
}

// Buttons a finger could reach: on the stage, shown and touchable all the way up.
void collectButtons(const std::shared_ptr<DisplayObject>& object,
                    std::vector<std::shared_ptr<DisplayObject>>& found) {
    if (!object || !object->visible() || !object->touchable()) {
        return;
    }
    // The descent ends at a button, so one nested inside another is not listed by itself.
    if (std::dynamic_pointer_cast<game::TouchButton>(object)) {
        found.push_back(object);
        return;
    }
    if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(object)) {
        for (int i = 0; i < container->numChildren(); ++i) {
            collectButtons(container->getChildAt(i), found);
        }
    }
}

} // namespace

// `directories_` is built from the members because the parameters have been moved from by then;
// the two paths must therefore be declared before it in the class.
StressWalk::StressWalk(std::filesystem::path assetRoot, std::filesystem::path storage)
    : assetRoot_(std::move(assetRoot)),
      storage_(std::move(storage)), directories_{assetRoot_, storage_},
      audio_(std::make_shared<platform::RecordingAudioOutput>()) {}

StressWalk::~StressWalk() {
    // The back stack is static and outlives the shell, so it is cleared after the shell has gone,
    // along with whatever the teardown left on it.
    shell_.reset();
    game::NavigationStack::clear();
}

// Serves the first launch and each one after a quit. Storage and timers carry over, so the new app
// starts from the profile the last one saved.
void StressWalk::launch() {
    // Questions left open by the app that quit are answered before it goes.
    while (alerts_.pressButton(0)) {
    }
    // The old shell is destroyed first; assigning the new one over it would have both alive for a
    // moment, sharing the game's static state.
    shell_.reset();
    game::NavigationStack::clear();
    game::AppShell::Host host;
    host.timers = &timers_;
    host.alerts = &alerts_;
    host.errors = &errors_;
    host.renderer = std::make_shared<platform::NullRenderer>();
    host.audio = audio_;
    host.directories = &directories_;
    host.stageFit = platform::StageFit(960, 540);
    // Only a flag is set, because quit is called from inside the shell; destroying the shell here
    // would pull it away under its own running code. `step` relaunches once the frame is done.
    host.quit = [this] { quitAsked_ = true; };
    shell_ = std::make_unique<game::AppShell>(std::move(host));
    ++outcome_.launches;
    active_ = true;
    // Fingers and keys held down belonged to the old shell. -1 means that nothing is scheduled,
    // and `reachedMenu_` starts again because the back stack may be empty on the splash.
    touchEndsAt_ = -1;
    spaceDown_ = false;
    alertAnswerAt_ = -1;
    stuckSinceMs_.reset();
    reachedMenu_ = false;
}

// The seed drives both the walk's choices and the game's own random numbers, so a failing walk can
// be tried again. The game gets only the low 32 bits of it.
StressWalk::Outcome StressWalk::run(std::uint64_t seed, int frames) {
    outcome_ = {};
    outcome_.seed = seed;
    random_.seed(seed);
    game::Random::instance().seed(static_cast<std::uint32_t>(seed));
    launch();
    try {
        for (frame_ = 0; frame_ < frames && !outcome_.failure; ++frame_) {
            step();
        }
        if (!outcome_.failure && !profileDecodes()) {
            fail("the profile on disk does not decode");
        }
    } catch (const std::exception& error) {
        fail(std::string("uncaught ") + typeid(error).name() + ": " + error.what());
    }
    // A failure noted in frame 100 still finishes that step and gives 101 frames; an exception
    // thrown in frame 100 gives 100.
    outcome_.frames = frame_;
    return outcome_;
}

void StressWalk::note(const std::string& action) {
    recent_.push_back(std::to_string(frame_) + " " + sceneName() + ": " + action);
    // Only the latest 16 actions are kept, enough to show what led to a failure without the whole
    // walk.
    if (recent_.size() > 16) {
        recent_.pop_front();
    }
}

void StressWalk::fail(const std::string& why) {
    // The first failure wins, as later ones in the same step may just follow from it. The step
    // goes on after this call, so callers must not count on it to return for them.
    if (outcome_.failure) {
        return;
    }
    std::string told = "frame " + std::to_string(frame_) + " (" + sceneName() + "): " + why;
    told += "\nlast actions:";
    for (const auto& action : recent_) {
        told += "\n  " + action;
    }
    outcome_.failure = told;
}

// The names are also the keys of `framesPerScene`, so changing one changes the outcome's counts.
std::string StressWalk::sceneName() const {
    const auto scene = game::MainScene::currentScene();
    if (!scene) {
        return "splash";
    }
    if (std::dynamic_pointer_cast<game::MainMenuScene>(scene)) {
        return "main menu";
    }
    if (std::dynamic_pointer_cast<game::GameLoadingScene>(scene)) {
        return "pre-play";
    }
    if (std::dynamic_pointer_cast<game::GameScene>(scene)) {
        return "play";
    }
    return "other";
}

void StressWalk::step() {
    act();
    shell_->onFrame(1.0 / 60);
    shell_->onRender();
    timers_.advance(FRAME_MS);
    // Loads decode on workers; a little time lets them finish as they would between frames.
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    // The checks are skipped in this frame, since the new shell has not run one yet.
    if (quitAsked_) {
        quitAsked_ = false;
        note("quit; a new launch");
        launch();
        return;
    }
    check();
}

void StressWalk::act() {
    std::uniform_real_distribution<double> chance(0, 1);
    const auto roll = [&](double p) { return chance(random_) < p; };
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    };

    // In the background no other input is sent, but `step` still runs frames and timers, so what
    // was started earlier can finish there.
    if (!active_) {
        if (frame_ >= activeAgainAt_) {
            active_ = true;
            note("activate");
            noteWhatTheHeldFingerMayChange();
            shell_->onActivate();
            liftTheHeldFinger();
            checkAfterReturn();
        }
        return;
    }
    if (alerts_.openCount() > 0) {
        if (alertAnswerAt_ < 0) {
            // The answer waits 0 to 60 frames, so play goes on for a while with the question open.
            // With a wait of 0 chosen in frame 100 it comes in frame 101, as this branch only
            // schedules.
            alertAnswerAt_ = frame_ + between(0, 60);
        } else if (frame_ >= alertAnswerAt_) {
            alertAnswerAt_ = -1;
            note("alert answered");
            alerts_.pressButton(0); // "Cancel" on the reset question
        }
    }
    if (touchEndsAt_ >= 0 && frame_ >= touchEndsAt_) {
        touchEndsAt_ = -1;
        note("touch up");
        shell_->onTouch({nextTouchId_, platform::TouchPhase::Ended, touchX_, touchY_});
        // The id moves on only after the lift, so the start and the end of a touch carry the same
        // one.
        ++nextTouchId_;
    }
    if (spaceDown_ && frame_ >= spaceUpAt_) {
        spaceDown_ = false;
        note("space up");
        shell_->onKeyUp(KeyCodes::SPACE);
    }
    // Calm stretches leave plays alone long enough to end and reach the post-play screens.
    const bool inPlay =
        std::dynamic_pointer_cast<game::GameScene>(game::MainScene::currentScene()) != nullptr;
    const bool calm = inPlay && (frame_ / CALM_FRAMES) % 2 == 1;
    if (touchEndsAt_ < 0 && roll(0.06)) {
        // In a calm play taps fall on random points, which seldom hit the pause button. With the
        // pause panel open they aim at buttons again, or the play would stay paused for the rest
        // of the stretch.
        tapSomewhere(!(calm && !pausePanelOpen()));
    }
    if (!spaceDown_ && roll(0.02)) {
        spaceDown_ = true;
        // Half of the presses are as short as possible: pressed in frame 100 with 0 added, space
        // comes up in frame 101, because releases are handled earlier in this method.
        spaceUpAt_ = frame_ + (roll(0.5) ? 0 : between(1, 240));
        note("space down");
        shell_->onKeyDown(KeyCodes::SPACE);
    }
    // Back at the main menu quits; rarely, so most of the walk is spent past the splash.
    const bool onMainMenu =
        std::dynamic_pointer_cast<game::MainMenuScene>(game::MainScene::currentScene()) != nullptr;
    if (!calm && roll(onMainMenu ? 0.0008 : 0.004)) {
        note("back");
        // Read before the key is sent, since back itself changes the answer.
        const bool running = playRunsFreely();
        shell_->onKeyDown(KeyCodes::BACK);
        shell_->onKeyUp(KeyCodes::BACK);
        // Back on a running play pauses it, however often back came while it was stopped.
        if (running && !pausePanelOpen()) {
            fail("back on a running play did not pause it");
        }
    }
    if (!calm && roll(0.003)) {
        const int key = roll(0.5) ? KeyCodes::P : KeyCodes::ESCAPE;
        note(key == KeyCodes::P ? "P" : "Escape");
        shell_->onKeyDown(key);
        shell_->onKeyUp(key);
    }
    if (!calm && roll(0.0007)) {
        note("Home");
        // A video on screen takes every key, Home too.
        const bool videoUp = shell_->localVideo() && shell_->localVideo()->isShowingVideo();
        shell_->onKeyDown(KeyCodes::HOME);
        shell_->onKeyUp(KeyCodes::HOME);
        // Checked before another frame runs, so the key handler itself must have finished the
        // change to the main menu.
        if (!videoUp) {
            checkAfterHome();
        }
    }
    if (!calm && roll(0.002)) {
        active_ = false;
        // At least one whole frame passes in the background. Space is let go before the shell is
        // deactivated, so no key stays down across the break.
        activeAgainAt_ = frame_ + between(1, 180);
        if (spaceDown_) {
            spaceDown_ = false;
            shell_->onKeyUp(KeyCodes::SPACE);
        }
        touchEndsAt_ = -1; // the shell cancels touches on deactivation
        // The finger has to land while the shell is still active; the point is to see what a touch
        // already begun does when the app goes away.
        maybeHoldAFingerIntoTheBackground();
        note("deactivate");
        shell_->onDeactivate();
        checkTheHeldFingerTappedNothing("going to the background");
    }
}

void StressWalk::tapSomewhere(bool mostlyOnButtons) {
    std::uniform_real_distribution<double> unit(0, 1);
    const auto& stage = shell_->stage();
    double x = unit(random_) * stage->stageWidth();
    double y = unit(random_) * stage->stageHeight();
    std::string target;
    // Most taps go to a button, so the walk gets past the menus often.
    if (mostlyOnButtons && unit(random_) < 0.7) {
        std::vector<std::shared_ptr<DisplayObject>> buttons;
        collectButtons(stage, buttons);
        // With no button to reach, the random point chosen above stands.
        if (!buttons.empty()) {
            const auto& button =
                buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random_)];
            const platform::Rectangle box = button->getBounds(stage.get());
            target = typeid(*button).name();
            // The tap lands in the middle 40% of each side, away from edges that the bounds may
            // overstate: a button at x 200, 100 wide, is hit between 230 and 270.
            x = box.x + box.width * (0.3 + 0.4 * unit(random_));
            y = box.y + box.height * (0.3 + 0.4 * unit(random_));
        }
    }
    touchX_ = x;
    touchY_ = y;
    note("touch down at " + std::to_string(static_cast<int>(x)) + "," +
         std::to_string(static_cast<int>(y)) + (target.empty() ? "" : " on " + target));
    shell_->onTouch({nextTouchId_, platform::TouchPhase::Began, x, y});
    // Six touches in ten last one frame, like a quick tap; the rest are held for 2 to 120 frames.
    touchEndsAt_ =
        frame_ + (unit(random_) < 0.6 ? 1 : std::uniform_int_distribution<int>(2, 120)(random_));
}

// Half of the trips to the background go without a finger, and so do those with no button in
// reach; `heldFinger_` then stays empty and the checks on it do nothing.
void StressWalk::maybeHoldAFingerIntoTheBackground() {
    heldFinger_.reset();
    if (std::uniform_real_distribution<double>(0, 1)(random_) >= 0.5) {
        return;
    }
    std::vector<std::shared_ptr<DisplayObject>> buttons;
    collectButtons(shell_->stage(), buttons);
    if (buttons.empty()) {
        return;
    }
    const auto& button =
        buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random_)];
    const platform::Rectangle box = button->getBounds(shell_->stage().get());
    HeldFinger finger;
    finger.id = nextTouchId_++;
    // The middle of the button, where a lift would most surely count as a tap if the touch were
    // still alive.
    finger.x = box.x + box.width / 2;
    finger.y = box.y + box.height / 2;
    finger.on = typeid(*button).name();
    note("finger held on " + finger.on);
    shell_->onTouch({finger.id, platform::TouchPhase::Began, finger.x, finger.y});
    heldFinger_ = finger;
    // What the finger's start did is its own; only what comes after counts.
    noteWhatTheHeldFingerMayChange();
}

void StressWalk::noteWhatTheHeldFingerMayChange() {
    // Taken just before each step: time in the background may bring what was asked for
    // earlier (a video that ends, a reward).
    if (heldFinger_) {
        heldFinger_->holdings = PlayerHoldings::now();
        heldFinger_->rewards = rewardsAskedFor();
    }
}

void StressWalk::checkTheHeldFingerTappedNothing(const std::string& moment) {
    if (!heldFinger_) {
        return;
    }
    // Equality is asked for, not growth, because a tap can spend as well as earn.
    const std::string changed = PlayerHoldings::now().differenceFrom(heldFinger_->holdings);
    if (!changed.empty()) {
        fail("a finger held on " + heldFinger_->on + " through the background changed " + changed +
             " on " + moment);
    } else if (rewardsAskedFor() > heldFinger_->rewards) {
        fail("a finger held on " + heldFinger_->on +
             " through the background asked for a video on " + moment);
    }
}

void StressWalk::liftTheHeldFinger() {
    if (!heldFinger_) {
        return;
    }
    // Two checks tell two causes apart. The first covers the activation; then the state is noted
    // afresh, so the second answers for the lift alone.
    checkTheHeldFingerTappedNothing("coming back");
    noteWhatTheHeldFingerMayChange();
    note("held finger lifted");
    shell_->onTouch({heldFinger_->id, platform::TouchPhase::Ended, heldFinger_->x, heldFinger_->y});
    checkTheHeldFingerTappedNothing("the lift after coming back");
    heldFinger_.reset();
}

// Counts the reward overlays anywhere on the stage, hidden ones too, and adds one for a video
// being shown: one overlay with its video up gives 2.
int StressWalk::rewardsAskedFor() const {
    int asked = 0;
    const std::function<void(const DisplayObjectContainer&)> count =
        [&](const DisplayObjectContainer& container) {
            for (int i = 0; i < container.numChildren(); ++i) {
                const auto child = container.getChildAt(i);
                if (std::dynamic_pointer_cast<game::EarnCoinsContainer>(child)) {
                    ++asked;
                } else if (auto inner = std::dynamic_pointer_cast<DisplayObjectContainer>(child)) {
                    count(*inner);
                }
            }
        };
    count(*shell_->stage());
    const auto& video = shell_->localVideo();
    return asked + (video && video->isShowingVideo() ? 1 : 0);
}

// A play counts as running only if nothing is over it, not even an alert; otherwise back may
// rightly close that instead of pausing.
bool StressWalk::playRunsFreely() const {
    return std::dynamic_pointer_cast<game::GameScene>(game::MainScene::currentScene()) &&
           game::Application::inPlay && game::Application::isGameActive &&
           !playIsWaitingOnSomething();
}

bool StressWalk::pausePanelOpen() const {
    auto* holder = game::MainScene::instance();
    if (!holder) {
        return false;
    }
    for (int i = 0; i < holder->numChildren(); ++i) {
        auto panel = std::dynamic_pointer_cast<game::PauseMenu>(holder->getChildAt(i));
        // A panel on its way out counts as closed, so it cannot excuse an empty back stack or pass
        // for a fresh pause.
        if (panel && !panel->isClosing()) {
            return true;
        }
    }
    return false;
}

bool StressWalk::playIsWaitingOnSomething() const {
    auto* holder = game::MainScene::instance();
    if (holder && holdsWaitedOn(*holder, 2)) {
        return true;
    }
    // Alerts are not on the stage, so the search above cannot find them.
    return alerts_.openCount() > 0;
}

void StressWalk::check() {
    const auto scene = game::MainScene::currentScene();
    const std::string name = sceneName();
    // Panels are counted on top of their scene: a paused play adds to both "play" and "pause", so
    // the counts can add up to more than the frames.
    ++outcome_.framesPerScene[name];
    if (auto* holder = game::MainScene::instance()) {
        if (holdsA<game::SettingsMenu>(*holder, 1)) {
            ++outcome_.framesPerScene["settings"];
        }
        if (holdsA<game::ShopMenu>(*holder, 4)) {
            ++outcome_.framesPerScene["shop"];
        }
        if (holdsA<game::PostGameScreen>(*holder, 2)) {
            ++outcome_.framesPerScene["post-play"];
        }
        if (holdsA<game::PauseMenu>(*holder, 1)) {
            ++outcome_.framesPerScene["pause"];
        }
    }
    if (name != lastScene_) {
        lastScene_ = name;
        note("shows the " + name);
    }
    // On the splash none of the rules below apply yet.
    if (!scene) {
        return;
    }
    const bool onMainMenu = std::dynamic_pointer_cast<game::MainMenuScene>(scene) != nullptr;
    // Stays true until the next launch; before the menu first shows, an empty back stack is no
    // failure.
    reachedMenu_ = reachedMenu_ || onMainMenu;
    // The pause panel opened by back leaves the stack empty: back does nothing while it is
    // open, and its resume puts the pause handler back.
    if (!onMainMenu && reachedMenu_ && game::NavigationStack::isEmpty() && !pausePanelOpen()) {
        fail("the back stack is empty outside the main menu");
    }
    // Counted when the instance changes, so the many frames of one play count once.
    if (game::Game::instance && game::Game::instance != lastGame_) {
        lastGame_ = game::Game::instance;
        ++outcome_.plays;
    }
    const bool stuck = active_ && std::dynamic_pointer_cast<game::GameScene>(scene) &&
                       !game::Application::inPlay && !playIsWaitingOnSomething();
    // One frame that is not stuck starts the wait anew. It is measured on the walk's own timers,
    // 16 ms a frame, so the 3 s take about 188 stuck frames in a row however slow the machine is.
    if (!stuck) {
        stuckSinceMs_.reset();
    } else if (!stuckSinceMs_) {
        stuckSinceMs_ = timers_.nowMs();
    } else if (timers_.nowMs() - *stuckSinceMs_ > SOFT_LOCK_MS) {
        fail("soft-lock: a play stopped with nothing on screen for more than 3 s");
    }
    // Reading and decoding the whole file in each frame would slow the walk, so it is done in
    // every 120th; `run` looks once more at the end.
    if (frame_ % 120 == 0 && !profileDecodes()) {
        fail("the profile on disk does not decode");
    }
    checkNothingUninvited();
}

void StressWalk::failOnAny(const std::vector<std::string>& problems, const std::string& when) {
    // Only the first problem is told, as `fail` keeps just one.
    if (!problems.empty()) {
        fail(when + ": " + problems.front());
    }
}

void StressWalk::checkAfterHome() {
    auto* holder = game::MainScene::instance();
    if (!holder) {
        return; // still on the splash
    }
    const auto& stage = shell_->stage();
    if (!std::dynamic_pointer_cast<game::MainMenuScene>(game::MainScene::currentScene())) {
        fail("Home did not show the main menu");
    }
    // The new scene must be the holder's only child. The cast brings the scene to the same base
    // type as the child, so that the two addresses can be compared.
    for (const auto& child : holder->children()) {
        if (child.get() !=
            dynamic_cast<platform::DisplayObject*>(game::MainScene::currentScene().get())) {
            fail(std::string("a ") + typeid(*child).name() +
                 " of the old scene is still on the scene holder after Home");
        }
    }
    // One entry is right: the main menu's own, with which back leaves the app.
    if (game::NavigationStack::getLength() != 1) {
        fail("after Home the back stack holds " +
             std::to_string(game::NavigationStack::getLength()) + " entries, not the exit");
    }
    failOnAny(TeardownChecks::piecesLeftAfterHome(stage), "after Home");
    failOnAny(TeardownChecks::sound(stage, *audio_), "after Home");
    failOnAny(TeardownChecks::stage(stage), "after Home");
    failOnAny(TeardownChecks::frameClock(), "after Home");
}

// Runs right after the activation and the lift, before the frame, so a fault is put down to the
// return and not to what the frame does next.
void StressWalk::checkAfterReturn() {
    const auto& stage = shell_->stage();
    failOnAny(TeardownChecks::sound(stage, *audio_), "back from the background");
    failOnAny(TeardownChecks::stage(stage), "back from the background");
    failOnAny(TeardownChecks::frameClock(), "back from the background");
    const bool onMainMenu =
        std::dynamic_pointer_cast<game::MainMenuScene>(game::MainScene::currentScene()) != nullptr;
    if (reachedMenu_ && !onMainMenu && game::NavigationStack::isEmpty() && !pausePanelOpen()) {
        fail("back from the background the back stack is empty outside the main menu");
    }
}

void StressWalk::checkNothingUninvited() {
    const auto& stage = shell_->stage();
    bool overlayUp = false;
    for (const auto& object : TeardownChecks::onStage(stage)) {
        overlayUp = overlayUp || std::dynamic_pointer_cast<game::EarnCoinsContainer>(object);
    }
    if (shell_->localVideo() && shell_->localVideo()->isShowingVideo() && !overlayUp) {
        fail("a video is on screen that nobody waits for");
    }
    // Outside a play only a watched video pays: the wallet grows with an overlay up. Paw
    // tokens bought in the shop cost coins.
    const bool inMenus =
        game::MainScene::currentScene() &&
        !std::dynamic_pointer_cast<game::GameScene>(game::MainScene::currentScene());
    const int coins = game::Application::total_coins;
    const int paws = game::Application::total_paws;
    // More paws alone are no growth if coins were spent: 500 to 400 coins with 3 to 4 paws is a
    // purchase, while 500 to 500 coins with 3 to 4 paws is a gift.
    const bool grew = coins > lastCoins_ || (paws > lastPaws_ && coins >= lastCoins_);
    // Totals from before a relaunch are not compared, since the new app loads its own from the
    // profile.
    const bool sameLaunch = walletLaunch_ == outcome_.launches;
    walletLaunch_ = outcome_.launches;
    // The reward may arrive in the very frame in which the overlay goes, so an overlay seen in the
    // last check excuses the growth too.
    if (sameLaunch && inMenus && grew && !videoOverlayStood_ && !overlayUp) {
        fail("the wallet grew with no video watched for it");
    }
    videoOverlayStood_ = overlayUp;
    // Kept up to date during plays as well, so coins earned there are not taken for growth once
    // the menus are back.
    lastCoins_ = coins;
    lastPaws_ = paws;
}

bool StressWalk::profileDecodes() const {
    const auto path = game::Application::profilePath();
    std::error_code error;
    // No file yet is fine, as nothing has been saved; only a file that exists has to decode. The
    // error code keeps `exists` from throwing.
    if (path.empty() || !std::filesystem::exists(path, error)) {
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    auto decoded = platform::Amf3Decoder(&game::Application::classAliases()).decode(bytes);
    // Decoding is not enough: the root must be an object, as the profile is.
    return decoded.ok() && decoded.value.asObject() != nullptr;
}

} // namespace testsupport
