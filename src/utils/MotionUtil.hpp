#pragma once

#include "animation/interfaces/IEase.hpp"
#include "animation/interfaces/IMotion.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/display/DisplayObject.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace game {

class DelayMotion;
class GroupMotion;
class NumberMotion;
class SequenceMotion;

// Ready-made motions for entrances, exits, pops, pulses and flashes. A factory only
// builds the motion; the caller adds it to an engine or list, nests it or steps it.
// An `ease` given applies to the slide or scale part; every other part keeps the
// default quadratic ease-out. Composites are keyed by the animated object unless said.
class MotionUtil {
public:
    using DisplayObjectPtr = std::shared_ptr<platform::DisplayObject>;
    using FilterPtr = std::shared_ptr<platform::ColorMatrixFilter>;

    static std::shared_ptr<GroupMotion> getScaleRotate(const DisplayObjectPtr& displayObject,
                                                       double duration,
                                                       const IEase* ease = nullptr);
    static MotionPtr getSlideX(const DisplayObjectPtr& displayObject, double toX, double duration,
                               const IEase* ease = nullptr);
    static std::shared_ptr<GroupMotion> getSlideXFadeIn(const DisplayObjectPtr& displayObject,
                                                        double toX, double duration,
                                                        const IEase* ease = nullptr);
    static std::shared_ptr<GroupMotion> getSlideXFadeOut(const DisplayObjectPtr& displayObject,
                                                         double toX, double duration,
                                                         const IEase* ease = nullptr);
    static MotionPtr getSlideY(const DisplayObjectPtr& displayObject, double toY, double duration,
                               const IEase* ease = nullptr);
    static std::shared_ptr<GroupMotion> getSlideYFadeIn(const DisplayObjectPtr& displayObject,
                                                        double toY, double duration,
                                                        const IEase* ease = nullptr);
    static std::shared_ptr<GroupMotion> getSlideYFadeOut(const DisplayObjectPtr& displayObject,
                                                         double toY, double duration,
                                                         const IEase* ease = nullptr);
    static MotionPtr getScale(const DisplayObjectPtr& displayObject, double toScale,
                              double duration, const IEase* ease = nullptr);
    static MotionPtr getFadeTo(const DisplayObjectPtr& displayObject, double alphaAmount,
                               double duration, const IEase* ease = nullptr);
    static std::shared_ptr<GroupMotion> getScaleFadeIn(const DisplayObjectPtr& displayObject,
                                                       double duration,
                                                       const IEase* ease = nullptr);
    static std::shared_ptr<GroupMotion> getScaleFadeOut(const DisplayObjectPtr& displayObject,
                                                        double toScale, double duration,
                                                        const IEase* ease = nullptr);
    static MotionPtr getScaleBounceIn(const DisplayObjectPtr& displayObject, double duration);
    static std::shared_ptr<GroupMotion>
    getScaleRotateBounceIn(const DisplayObjectPtr& displayObject, double duration);
    // Around the object's scale at the time of the call; a negative amount swells first.
    static std::shared_ptr<SequenceMotion> getScaleBounceLoop(const DisplayObjectPtr& displayObject,
                                                              double scaleAmount, double duration,
                                                              int repeatCount = -1);
    static MotionPtr getScaleTo(const DisplayObjectPtr& displayObject, double scaleAmount,
                                double duration, const IEase* ease = nullptr);
    // Keyed by the sequence itself.
    static std::shared_ptr<SequenceMotion> getAlphaBlink(const DisplayObjectPtr& displayObject,
                                                         double minAlpha, double maxAlpha,
                                                         double duration, int repeatCount);
    // Lasts half the given duration; flips the filter between 1 and 0 every fourth frame.
    static std::shared_ptr<DelayMotion> getBrightnessFlicker(const FilterPtr& colorMatrixFilter,
                                                             double duration);
    // Puts the filter on the object now; takes it off and disposes it on completion.
    static std::shared_ptr<NumberMotion>
    getBrightnessFadeOut(const FilterPtr& colorMatrixFilter, double startAmount, double endAmount,
                         double duration, const DisplayObjectPtr& displayObject);
    // Hands `onUpdate` the colour between the two at the current amount, every frame.
    static std::shared_ptr<SequenceMotion>
    getColorPulse(std::function<void(std::uint32_t)> onUpdate, std::uint32_t startColor,
                  std::uint32_t endColor, double startAmount, double endAmount, double duration,
                  int repeatCount);
    static std::shared_ptr<SequenceMotion> getBrightnessPulse(const FilterPtr& colorMatrixFilter,
                                                              double startAmount, double endAmount,
                                                              double duration, int repeatCount);

    // Channel by channel: 0 gives `from`, 1 gives `to`.
    static std::uint32_t interpolateColor(std::uint32_t from, std::uint32_t to, double amount);
};

} // namespace game
