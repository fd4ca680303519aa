#pragma once

#include "animation/interfaces/IMovieClipSource.hpp"
#include "display/MovieClipAnimation.hpp"
#include "engine/CannonGunContainer.hpp"
#include "engine/CannonPowerBarContainer.hpp"
#include "engine/ClickToFireMessage.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ListenerToken.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Event;
}

namespace game {

// Where every play begins: it rises, swings its power meter, takes the power from a tap
// or the space key once up, fires and hands the first pet a launch boost as long as the
// power. It goes as soon as the world starts to scroll.
class Cannon : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    enum State { AIMING, FIRING };
    // The power can be fixed from this rise frame; the pet leaves at this fire frame.
    static constexpr int READY_FRAME = 19;
    static constexpr int LAUNCH_FRAME = 28;
    static constexpr int MEGA_BOOST_POWER = 95;

    // The cannon's timelines by name; the main asset store's when empty.
    using TimelineFactory = std::function<std::shared_ptr<IMovieClipSource>(const std::string&)>;

    explicit Cannon(TimelineFactory timelines = {});
    ~Cannon() override;

    // The launch power of a marker reading at a cannon level (1 to 4).
    static int powerFor(double markerY, int cannonLevel);

    void advanceTime(double seconds) override;
    void dispose() override;

    // Input, also fed by the listeners on the game and the stage.
    void onTap();
    void onKeyDown(int keyCode);
    void onKeyUp(int keyCode);

    double markerPosition() const { return powerBar->marker->y(); }
    void setMarkerPosition(double y) { powerBar->marker->setY(y); }

    int state = AIMING;
    int markerLow = -80;
    int markerHigh = 110;
    int cannonMarkerSpeed = -14;
    double waitTime = 0.5;
    int power = 0;
    double markerY = 0;
    bool isKeyUp = true;
    bool isPlayerAdded = false;

    std::shared_ptr<platform::DisplayObjectContainer> inner;
    std::shared_ptr<platform::DisplayObjectContainer> barContainer;
    std::shared_ptr<ClickToFireMessage> clickToFire;
    std::shared_ptr<CannonPowerBarContainer> powerBar;
    std::shared_ptr<CannonGunContainer> gun;
    std::shared_ptr<MovieClipAnimation> animation;

private:
    std::shared_ptr<IMovieClipSource> timeline(const std::string& name) const;

    TimelineFactory timelines_;
    void fixPower(bool fromTap);
    void launch();
    void swingMarker();
    void onStageChange(bool added);

    platform::ListenerToken touchListener_;
    platform::ListenerToken keyDownListener_;
    platform::ListenerToken keyUpListener_;
    bool disposed_ = false;
};

} // namespace game
