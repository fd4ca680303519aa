#pragma once

#include "animation/motion/MotionList.hpp"
#include "framework/interfaces/IDestroyable.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/Clock.hpp"

#include <memory>

namespace game {

// The app-wide motion list on the frame clock. It joins the clock when a motion is
// added and leaves it only when a removal empties it, on removeAll, pause or destroy;
// a list emptied by completions keeps it registered at the cost of an emptiness test.
// Build it with std::make_shared: it registers itself by shared pointer.
class MotionEngine : public platform::Animatable,
                     public IDestroyable,
                     public std::enable_shared_from_this<MotionEngine> {
public:
    explicit MotionEngine(std::weak_ptr<platform::Clock> frameClock = {});
    MotionEngine(const MotionEngine&) = delete;
    MotionEngine& operator=(const MotionEngine&) = delete;

    void pause();
    void resume();
    void addObject(const MotionPtr& motion);
    void removeMotionObject(MotionKey target);
    void removeObject(const MotionPtr& motion) { removeObject(motion.get()); }
    void removeObject(const IMotion* motion);
    void removeAll();
    // Called by the frame clock: every motion advances by exactly these seconds.
    void advanceTime(double seconds) override;
    void destroy() override;

    bool getIsRunning() const { return isRunning_; }
    bool getIsPaused() const { return isPaused_; }
    const MotionList& getObjects() const { return objects_; }

private:
    void start();
    void stop();

    std::weak_ptr<platform::Clock> clock_;
    bool isRunning_ = false;
    MotionList objects_;
    bool isPaused_ = false;
};

} // namespace game
