#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

#include <memory>
#include <string>

namespace game {

// The countdown of the continue offer: a picture or a number at one place.
class ContinueGameCountDownMessage : public platform::DisplayObjectContainer {
public:
    ContinueGameCountDownMessage();

    void setCountDownText(const std::string& value);
    const std::string& getCountDownText() const { return countDownTextField->text(); }
    void showInfo();
    void showCountDownText();
    bool getIsCountDownShown() const { return isCountDownShown_; }

    std::shared_ptr<platform::Image> info;
    std::shared_ptr<platform::TextField> countDownTextField;

private:
    void centreText();

    bool isCountDownShown_ = false;
};

} // namespace game
