#pragma once

#include "animation/interfaces/IMotionDelegate.hpp"
#include "animation/motion/Motion.hpp"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace motiontest {

// Collects what a motion calls, each entry with the motion's passed time at the call.
struct MotionRecorder : game::IMotionDelegate {
    std::vector<std::string> log;

    void note(const std::string& what, const game::IMotion& motion) {
        char text[64];
        std::snprintf(text, sizeof text, "%s %.2f", what.c_str(), motion.getPassedTime());
        log.push_back(text);
    }
    void onMotionStart(game::IMotion& motion) override { note("delegate-start", motion); }
    void onMotionComplete(game::IMotion& motion) override { note("delegate-complete", motion); }
    void onMotionRepeat(game::IMotion& motion) override { note("delegate-repeat", motion); }

    // Hooks every callback and the delegate of `motion` to this recorder.
    static std::shared_ptr<MotionRecorder> attach(game::IMotion& motion) {
        auto recorder = std::make_shared<MotionRecorder>();
        MotionRecorder* raw = recorder.get();
        motion.setOnStart([raw, &motion] { raw->note("start", motion); });
        motion.setOnUpdate([raw, &motion] { raw->note("update", motion); });
        motion.setOnRepeat([raw, &motion] { raw->note("repeat", motion); });
        motion.setOnComplete([raw, &motion] { raw->note("complete", motion); });
        motion.setDelegate(recorder);
        return recorder;
    }
};

} // namespace motiontest
