#pragma once

#include "animation/interfaces/IMovieClipSource.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObject.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace game {

// Plays a timeline animation once on display objects registered by part name: each step
// picks the frame for the time played and copies every part's transform and alpha onto
// its object (hiding objects whose part is absent from that frame). Its owner advances it.
class MovieClipAnimation : public platform::Animatable {
public:
    explicit MovieClipAnimation(int fps = 30);

    // A second object under the same name replaces the first.
    void addObject(const std::string& name, const std::shared_ptr<platform::DisplayObject>& object);
    std::shared_ptr<platform::DisplayObject> getObject(const std::string& name) const;
    // Restarts from frame 1 and shows it at once; the completion callback stays.
    void setSourceMovieClip(std::shared_ptr<IMovieClipSource> animation);
    void setOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    void advanceTime(double seconds) override;
    void invalidate();

    int getCurrentFrame() const { return currentFrame_; }
    bool getIsComplete() const { return isComplete_; }
    double getPassedTime() const { return passedTime_; }
    int getFps() const { return fps_; }

private:
    void complete();

    int fps_;
    std::shared_ptr<IMovieClipSource> sourceMovieClip_;
    std::map<std::string, std::weak_ptr<platform::DisplayObject>> displayObjects_;
    double passedTime_ = 0;
    int currentFrame_ = 1;
    bool isComplete_ = false;
    std::function<void()> onComplete_;
};

} // namespace game
