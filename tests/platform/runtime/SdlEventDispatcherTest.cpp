/*
 * Sends hand-made SDL events through SdlEventDispatcher and compares what a recording delegate
 * receives. Window and app notices become lifecycle calls, keys become app codes with a default
 * action for Back, and mouse and finger events become touches in stage units. Handler failures go
 * to an UncaughtErrorHook. Quitting and activity are states kept by the dispatcher, so the order
 * of events within a test matters.
 */
#include "platform/runtime/SdlEventDispatcher.hpp"

#include "platform/runtime/KeyCodes.hpp"

#include <gtest/gtest.h>

#include <SDL_touch.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::SdlEventDispatcher;
using platform::TouchInput;
using platform::TouchPhase;

// Keeps touches apart from the text log of keys and lifecycle calls, so a test can compare the
// whole log with one expected list. The two flags select how onKeyDown ends.
class RecordingDelegate : public platform::AppDelegate {
public:
    void onTouch(const TouchInput& touch) override { touches.push_back(touch); }
    bool onKeyDown(int code) override {
        // Logged before the possible throw, so a failing handler still leaves its trace.
        log.push_back("down " + std::to_string(code));
        if (throwOnKey) {
            throw std::runtime_error("key handler failed");
        }
        // Returning true prevents the key's default action, which for Back is to quit.
        return preventKeys;
    }
    void onKeyUp(int code) override { log.push_back("up " + std::to_string(code)); }
    void onActivate() override { log.push_back("activate"); }
    void onDeactivate() override { log.push_back("deactivate"); }
    void onExiting() override { log.push_back("exiting"); }

    std::vector<TouchInput> touches;
    std::vector<std::string> log;
    bool preventKeys = false;
    bool throwOnKey = false;
};

SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event typedEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// The defaults describe a left click of an ordinary mouse. Passing SDL_TOUCH_MOUSEID as which
// marks the event as one SDL derived from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, unlike mouse positions, which are
// window coordinates.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlEventDispatcherTest : public ::testing::Test {
protected:
    SdlEventDispatcherTest() : dispatcher(delegate, errors) {
        // 960 x 540: scale 1.2, the stage's top 25 units are cut off.
        dispatcher.setWindowSize(960, 540, 960, 540);
    }

    // The delegate and the hook are declared ahead of the dispatcher because members are built in
    // that order and destroyed in reverse, so both outlive the dispatcher that is given them.
    RecordingDelegate delegate;
    platform::UncaughtErrorHook errors;
    SdlEventDispatcher dispatcher;
};

TEST_F(SdlEventDispatcherTest, LifecycleAlternatesWhateverTheSourceOfTheNotice) {
    dispatcher.dispatch(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)); // already active
    dispatcher.dispatch(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    dispatcher.dispatch(typedEvent(SDL_APP_WILLENTERBACKGROUND));
    dispatcher.dispatch(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    dispatcher.dispatch(typedEvent(SDL_APP_DIDENTERFOREGROUND));
    dispatcher.dispatch(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    dispatcher.dispatch(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // Seven notices give three calls. The first loss of focus deactivates, and going to the
    // background and minimising then change nothing. Coming to the foreground activates, the focus
    // gained after it is a repeat, and the last loss deactivates again.
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"deactivate", "activate", "deactivate"}));
    EXPECT_FALSE(dispatcher.active());
    EXPECT_FALSE(dispatcher.quitRequested());
}

TEST_F(SdlEventDispatcherTest, QuitAndTerminationSendExitingOnce) {
    dispatcher.dispatch(typedEvent(SDL_APP_TERMINATING));
    dispatcher.dispatch(typedEvent(SDL_QUIT));
    // A direct request takes the same path as the events, so it must not send a second exiting
    // call either.
    dispatcher.requestQuit();
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"exiting"}));
    EXPECT_TRUE(dispatcher.quitRequested());
}

TEST(SdlEventDispatcherQuitTest, EachQuitNoticeAloneQuitsAndSendsExitingOnce) {
    const std::vector<std::pair<const char*, SDL_Event>> notices = {
        {"termination", typedEvent(SDL_APP_TERMINATING)},
        {"quit", typedEvent(SDL_QUIT)},
        {"the window closed", windowEvent(SDL_WINDOWEVENT_CLOSE)},
    };
    // A fresh dispatcher for each notice is needed because a quit request persists; with a shared
    // one, the first notice would hide a later one that does nothing. Sending each twice shows
    // that exiting is not repeated.
    for (const auto& [what, event] : notices) {
        RecordingDelegate delegate;
        platform::UncaughtErrorHook errors;
        SdlEventDispatcher dispatcher(delegate, errors);
        dispatcher.dispatch(event);
        dispatcher.dispatch(event);
        EXPECT_TRUE(dispatcher.quitRequested()) << what;
        EXPECT_EQ(delegate.log, (std::vector<std::string>{"exiting"})) << what;
    }
}

TEST_F(SdlEventDispatcherTest, BackKeyQuitsUnlessPrevented) {
    // The delegate claims the key, so the press is delivered but its default is dropped.
    delegate.preventKeys = true;
    dispatcher.dispatch(keyEvent(SDL_KEYDOWN, SDLK_AC_BACK));
    EXPECT_FALSE(dispatcher.quitRequested());

    delegate.preventKeys = false;
    dispatcher.dispatch(keyEvent(SDL_KEYDOWN, SDLK_SPACE)); // no default action
    EXPECT_FALSE(dispatcher.quitRequested());
    // Backspace maps to the same app code as the Back key, 16777238, and so quits as well.
    dispatcher.dispatch(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE));
    EXPECT_TRUE(dispatcher.quitRequested());
    EXPECT_EQ(delegate.log,
              (std::vector<std::string>{"down 16777238", "down 32", "down 16777238", "exiting"}));
}

// F11 and Alt+Enter switch the full screen and reach nothing else; without a switch they
// are ordinary keys.
TEST_F(SdlEventDispatcherTest, F11AndAltEnterSwitchTheFullScreen) {
    struct Press {
        SDL_Keycode key;
        Uint16 mod;
        bool toggles;
    };
    // The modifier decides only for Enter: either Alt key makes it a switch, while Ctrl or no
    // modifier leaves it ordinary. F11 switches even with Shift held, and Alt gives Space no
    // special meaning.
    const Press presses[] = {{SDLK_F11, KMOD_NONE, true},      {SDLK_F11, KMOD_LSHIFT, true},
                             {SDLK_RETURN, KMOD_LALT, true},   {SDLK_RETURN, KMOD_RALT, true},
                             {SDLK_KP_ENTER, KMOD_LALT, true}, {SDLK_RETURN, KMOD_NONE, false},
                             {SDLK_RETURN, KMOD_LCTRL, false}, {SDLK_SPACE, KMOD_LALT, false}};
    int toggles = 0;
    dispatcher.setOnToggleFullscreen([&] { ++toggles; });
    for (const Press& p : presses) {
        SCOPED_TRACE(SDL_GetKeyName(p.key) + std::string(" ") + std::to_string(p.mod));
        delegate.log.clear();
        toggles = 0;
        SDL_Event down = keyEvent(SDL_KEYDOWN, p.key);
        down.key.keysym.mod = p.mod;
        SDL_Event up = keyEvent(SDL_KEYUP, p.key);
        up.key.keysym.mod = p.mod;
        dispatcher.dispatch(down);
        // The repeat carries no Alt flag, so for Alt+Enter it also checks that a held key stays
        // hidden from the delegate once the modifier is gone.
        dispatcher.dispatch(keyEvent(SDL_KEYDOWN, p.key, 1)); // held: one switch
        dispatcher.dispatch(up);
        EXPECT_EQ(toggles, p.toggles ? 1 : 0);
        // For a switching press the down, the repeat and the release must all be kept from the
        // delegate; for the others something must have been logged.
        EXPECT_EQ(delegate.log.empty(), p.toggles);
    }
    // With an empty callback there is nothing to switch, so Alt+Enter reaches the delegate as
    // plain Enter, code 13.
    dispatcher.setOnToggleFullscreen({});
    delegate.log.clear();
    SDL_Event altEnter = keyEvent(SDL_KEYDOWN, SDLK_RETURN);
    altEnter.key.keysym.mod = KMOD_LALT;
    dispatcher.dispatch(altEnter);
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"down 13"}));
}

// The mouse's back button is the back key, with its default; it is never a touch.
TEST_F(SdlEventDispatcherTest, MouseBackButtonIsTheBackKey) {
    delegate.preventKeys = true;
    dispatcher.dispatch(mouseButton(SDL_MOUSEBUTTONDOWN, 480, 270, SDL_BUTTON_X1));
    dispatcher.dispatch(mouseButton(SDL_MOUSEBUTTONUP, 480, 270, SDL_BUTTON_X1));
    EXPECT_FALSE(dispatcher.quitRequested());
    // Neither of these two presses may be logged: the first is marked as made from a touch, the
    // second is the other side button, which is not Back.
    dispatcher.dispatch(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_X1, SDL_TOUCH_MOUSEID));
    dispatcher.dispatch(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_X2));
    delegate.preventKeys = false;
    dispatcher.dispatch(mouseButton(SDL_MOUSEBUTTONDOWN, 480, 270, SDL_BUTTON_X1));
    EXPECT_TRUE(dispatcher.quitRequested());
    // The prevented click gives a down and an up. The last click gives a down followed by exiting,
    // with no up because the button is not released.
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"down 16777238", "up 16777238",
                                                      "down 16777238", "exiting"}));
    EXPECT_TRUE(delegate.touches.empty());
}

TEST_F(SdlEventDispatcherTest, FailingKeyHandlerIsReportedAndDoesNotQuit) {
    std::vector<std::string> reported;
    errors.setHandler([&](const platform::UncaughtError& e) { reported.push_back(e.message); });
    delegate.throwOnKey = true;
    // preventKeys is false here, so a handler that returned normally would let Back quit; the
    // exception must cancel that default as well as be reported.
    dispatcher.dispatch(keyEvent(SDL_KEYDOWN, SDLK_AC_BACK));
    EXPECT_FALSE(dispatcher.quitRequested());
    EXPECT_EQ(reported, (std::vector<std::string>{"key handler failed"}));
}

TEST_F(SdlEventDispatcherTest, RepeatsAndUnknownKeysAreNotPassedOn) {
    dispatcher.dispatch(keyEvent(SDL_KEYDOWN, SDLK_p));
    dispatcher.dispatch(keyEvent(SDL_KEYDOWN, SDLK_p, 1));
    // F5 has no app code and is dropped, as is the repeat before it, while the release of P still
    // goes through.
    dispatcher.dispatch(keyEvent(SDL_KEYDOWN, SDLK_F5));
    dispatcher.dispatch(keyEvent(SDL_KEYUP, SDLK_p));
    EXPECT_EQ(delegate.log, (std::vector<std::string>{"down 80", "up 80"}));
}

TEST_F(SdlEventDispatcherTest, MouseIsFingerZeroInStageUnits) {
    dispatcher.dispatch(mouseMotion(10, 10)); // hovering is not a touch
    dispatcher.dispatch(mouseButton(SDL_MOUSEBUTTONDOWN, 480, 270));
    dispatcher.dispatch(mouseMotion(0, 0));
    // A right click during the drag neither starts a second touch nor ends the current one.
    dispatcher.dispatch(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));
    dispatcher.dispatch(mouseButton(SDL_MOUSEBUTTONUP, 960, 540));
    // The button is up again, so this motion is hovering and adds no touch.
    dispatcher.dispatch(mouseMotion(20, 20));
    // Mouse events SDL makes up from touches would double the finger's touch.
    dispatcher.dispatch(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));

    ASSERT_EQ(delegate.touches.size(), 3u);
    const TouchInput& began = delegate.touches[0];
    EXPECT_EQ(began.id, 0);
    EXPECT_EQ(began.phase, TouchPhase::Began);
    // Window to stage is a division by 1.2 plus the 25 units cut off at the top: x is 480 / 1.2 =
    // 400 and y is 270 / 1.2 + 25 = 250. Likewise the corner 960, 540 gives 800 and 475.
    EXPECT_DOUBLE_EQ(began.x, 400);
    EXPECT_DOUBLE_EQ(began.y, 250);
    EXPECT_EQ(delegate.touches[1].phase, TouchPhase::Moved);
    EXPECT_DOUBLE_EQ(delegate.touches[1].x, 0);
    EXPECT_DOUBLE_EQ(delegate.touches[1].y, 25);
    EXPECT_EQ(delegate.touches[2].phase, TouchPhase::Ended);
    EXPECT_DOUBLE_EQ(delegate.touches[2].x, 800);
    EXPECT_DOUBLE_EQ(delegate.touches[2].y, 475);
}

TEST_F(SdlEventDispatcherTest, HighDensityWindowMapsThroughDrawablePixels) {
    // Window coordinates at half the drawable's pixels.
    dispatcher.setWindowSize(480, 270, 960, 540);
    dispatcher.dispatch(mouseButton(SDL_MOUSEBUTTONDOWN, 240, 0));
    ASSERT_EQ(delegate.touches.size(), 1u);
    // The click at 240 is first doubled to drawable pixel 480, then divided by the scale of 1.2 to
    // give 400. The window's top edge still lands on stage y 25.
    EXPECT_DOUBLE_EQ(delegate.touches[0].x, 400);
    EXPECT_DOUBLE_EQ(delegate.touches[0].y, 25);
}

TEST_F(SdlEventDispatcherTest, FingersGetSmallestFreeIdsFromOne) {
    dispatcher.dispatch(finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f));
    dispatcher.dispatch(finger(SDL_FINGERDOWN, 1002, 0.0f, 0.0f));
    // Lifting this finger frees id 1, so the next finger down gets 1 again although id 2 is still
    // held. Id 0 stays with the mouse.
    dispatcher.dispatch(finger(SDL_FINGERUP, 1001, 0.5f, 0.5f));
    dispatcher.dispatch(finger(SDL_FINGERDOWN, 1003, 1.0f, 1.0f));
    dispatcher.dispatch(finger(SDL_FINGERMOTION, 1002, 0.25f, 0.5f));
    dispatcher.dispatch(finger(SDL_FINGERMOTION, 9999, 0.25f, 0.5f)); // never went down
    dispatcher.dispatch(finger(SDL_FINGERUP, 1002, 0.25f, 0.5f));

    struct Expected {
        int id;
        TouchPhase phase;
        double x;
        double y;
    };
    // Six touches come from seven events, as the motion of the unknown finger is dropped. The move
    // to 0.25, 0.5 is pixel 240, 270, which gives 240 / 1.2 = 200 and 270 / 1.2 + 25 = 250.
    const std::vector<Expected> expected = {
        {1, TouchPhase::Began, 400, 250}, {2, TouchPhase::Began, 0, 25},
        {1, TouchPhase::Ended, 400, 250}, {1, TouchPhase::Began, 800, 475},
        {2, TouchPhase::Moved, 200, 250}, {2, TouchPhase::Ended, 200, 250},
    };
    // The sizes must match before the loop, which indexes both lists together.
    ASSERT_EQ(delegate.touches.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(delegate.touches[i].id, expected[i].id) << i;
        EXPECT_EQ(delegate.touches[i].phase, expected[i].phase) << i;
        EXPECT_NEAR(delegate.touches[i].x, expected[i].x, 1e-4) << i;
        EXPECT_NEAR(delegate.touches[i].y, expected[i].y, 1e-4) << i;
    }
}

} // namespace
