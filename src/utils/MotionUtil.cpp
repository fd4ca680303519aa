/*
 * Builds ready-made motions and hands them back without starting them. File-local helpers make one
 * motion for one property, and the public methods return it alone, pair two in a group, or chain
 * two halves in a sequence that goes out and back. The brightness effects drive a colour filter
 * through update callbacks instead, and they already set its starting brightness while being
 * built. In the paired effects the caller's ease shapes the scale or the slide, while the fade or
 * rotation beside it keeps its motion's own default.
 */
#include "utils/MotionUtil.hpp"

#include "animation/easing/Bounce.hpp"
#include "animation/easing/Linear.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/AlphaMotion.hpp"
#include "animation/motion/DelayMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/NumberMotion.hpp"
#include "animation/motion/RotationMotion.hpp"
#include "animation/motion/Scale2Motion.hpp"
#include "animation/motion/SequenceMotion.hpp"
#include "animation/motion/XPositionMotion.hpp"
#include "animation/motion/YPositionMotion.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace {

using DisplayObjectPtr = MotionUtil::DisplayObjectPtr;

// Shared set-up of the motions that change one property of a display object. A null ease leaves
// the motion with the ease it was made with; the helpers below add the target value.
template <class M>
std::shared_ptr<M> eased(const DisplayObjectPtr& object, double duration, const IEase* ease) {
    auto motion = std::make_shared<M>();
    motion->setDisplayObject(object);
    motion->setDuration(duration);
    if (ease != nullptr) {
        motion->setEaseEquation(*ease);
    }
    return motion;
}

std::shared_ptr<Scale2Motion> scaleTo(const DisplayObjectPtr& object, double scaleX, double scaleY,
                                      double duration, const IEase* ease) {
    auto motion = eased<Scale2Motion>(object, duration, ease);
    motion->setParameters(scaleX, scaleY);
    return motion;
}

std::shared_ptr<AlphaMotion> alphaTo(const DisplayObjectPtr& object, double alpha, double duration,
                                     const IEase* ease) {
    auto motion = eased<AlphaMotion>(object, duration, ease);
    motion->setParameters(alpha);
    return motion;
}

std::shared_ptr<XPositionMotion> xTo(const DisplayObjectPtr& object, double x, double duration,
                                     const IEase* ease) {
    auto motion = eased<XPositionMotion>(object, duration, ease);
    motion->setParameters(x);
    return motion;
}

std::shared_ptr<YPositionMotion> yTo(const DisplayObjectPtr& object, double y, double duration,
                                     const IEase* ease) {
    auto motion = eased<YPositionMotion>(object, duration, ease);
    motion->setParameters(y);
    return motion;
}

std::shared_ptr<RotationMotion> rotationTo(const DisplayObjectPtr& object, double rotation,
                                           double duration, const IEase* ease) {
    auto motion = eased<RotationMotion>(object, duration, ease);
    motion->setParameters(rotation);
    return motion;
}

// The group is given the object as well as the two motions, which already carry it themselves.
std::shared_ptr<GroupMotion> groupOf(const DisplayObjectPtr& object, MotionPtr first,
                                     MotionPtr second) {
    auto group = std::make_shared<GroupMotion>();
    group->setObject(object);
    group->add(std::move(first));
    group->add(std::move(second));
    return group;
}

// A plain number moving at constant speed, tied to no display object: the caller has to set an
// update callback that reads the current value and applies it.
std::shared_ptr<NumberMotion> linearNumber(double from, double to, double duration) {
    auto number = std::make_shared<NumberMotion>();
    number->setParameters(from, to);
    number->setDuration(duration);
    number->setEaseEquation(Linear::none);
    return number;
}

} // namespace

// Brings the object to scale 1 and rotation 0, the rotation in half the time: with a duration of 1
// it is upright at 0.5. Just the targets are given here, so the caller sets the scale and rotation
// to start from.
std::shared_ptr<GroupMotion> MotionUtil::getScaleRotate(const DisplayObjectPtr& displayObject,
                                                        double duration, const IEase* ease) {
    return groupOf(displayObject, scaleTo(displayObject, 1, 1, duration, ease),
                   rotationTo(displayObject, 0, duration * 0.5, nullptr));
}

MotionPtr MotionUtil::getSlideX(const DisplayObjectPtr& displayObject, double toX, double duration,
                                const IEase* ease) {
    return xTo(displayObject, toX, duration, ease);
}

// Alpha goes to 1 but is not set to 0 first; an object that is already opaque slides without a
// visible fade.
std::shared_ptr<GroupMotion> MotionUtil::getSlideXFadeIn(const DisplayObjectPtr& displayObject,
                                                         double toX, double duration,
                                                         const IEase* ease) {
    return groupOf(displayObject, xTo(displayObject, toX, duration, ease),
                   alphaTo(displayObject, 1, duration, nullptr));
}

// The object ends at alpha 0 but stays where it is in the display tree; taking it out is left to
// the caller.
std::shared_ptr<GroupMotion> MotionUtil::getSlideXFadeOut(const DisplayObjectPtr& displayObject,
                                                          double toX, double duration,
                                                          const IEase* ease) {
    return groupOf(displayObject, xTo(displayObject, toX, duration, ease),
                   alphaTo(displayObject, 0, duration, nullptr));
}

MotionPtr MotionUtil::getSlideY(const DisplayObjectPtr& displayObject, double toY, double duration,
                                const IEase* ease) {
    return yTo(displayObject, toY, duration, ease);
}

std::shared_ptr<GroupMotion> MotionUtil::getSlideYFadeIn(const DisplayObjectPtr& displayObject,
                                                         double toY, double duration,
                                                         const IEase* ease) {
    return groupOf(displayObject, yTo(displayObject, toY, duration, ease),
                   alphaTo(displayObject, 1, duration, nullptr));
}

std::shared_ptr<GroupMotion> MotionUtil::getSlideYFadeOut(const DisplayObjectPtr& displayObject,
                                                          double toY, double duration,
                                                          const IEase* ease) {
    return groupOf(displayObject, yTo(displayObject, toY, duration, ease),
                   alphaTo(displayObject, 0, duration, nullptr));
}

MotionPtr MotionUtil::getScale(const DisplayObjectPtr& displayObject, double toScale,
                               double duration, const IEase* ease) {
    return scaleTo(displayObject, toScale, toScale, duration, ease);
}

MotionPtr MotionUtil::getFadeTo(const DisplayObjectPtr& displayObject, double alphaAmount,
                                double duration, const IEase* ease) {
    return alphaTo(displayObject, alphaAmount, duration, ease);
}

std::shared_ptr<GroupMotion> MotionUtil::getScaleFadeIn(const DisplayObjectPtr& displayObject,
                                                        double duration, const IEase* ease) {
    return groupOf(displayObject, scaleTo(displayObject, 1, 1, duration, ease),
                   alphaTo(displayObject, 1, duration, nullptr));
}

// Unlike getScaleFadeIn, which goes to scale 1, the end scale is the caller's choice, so the
// object can shrink or grow as it vanishes.
std::shared_ptr<GroupMotion> MotionUtil::getScaleFadeOut(const DisplayObjectPtr& displayObject,
                                                         double toScale, double duration,
                                                         const IEase* ease) {
    return groupOf(displayObject, scaleTo(displayObject, toScale, toScale, duration, ease),
                   alphaTo(displayObject, 0, duration, nullptr));
}

MotionPtr MotionUtil::getScaleBounceIn(const DisplayObjectPtr& displayObject, double duration) {
    return scaleTo(displayObject, 1, 1, duration, &Bounce::easeOut);
}

// As getScaleRotate, but with a fixed bounce on the scale and the rotation done in 0.3 of the
// duration, so that the object is upright for most of the bounce.
std::shared_ptr<GroupMotion>
MotionUtil::getScaleRotateBounceIn(const DisplayObjectPtr& displayObject, double duration) {
    return groupOf(displayObject, scaleTo(displayObject, 1, 1, duration, &Bounce::easeOut),
                   rotationTo(displayObject, 0, duration * 0.3, nullptr));
}

// Dips below the object's own scale and returns to it, half the duration each way. The amount is
// taken off each axis as it is, not as a share: scales 2 and 1 with an amount of 0.5 go to 1.5 and
// 0.5, then back. A negative amount swells the object instead.
std::shared_ptr<SequenceMotion>
MotionUtil::getScaleBounceLoop(const DisplayObjectPtr& displayObject, double scaleAmount,
                               double duration, int repeatCount) {
    // Read once, when the motion is built. Built while another motion is scaling the object, the
    // loop would keep returning to that halfway scale.
    const double scaleX = displayObject ? displayObject->scaleX() : 1;
    const double scaleY = displayObject ? displayObject->scaleY() : 1;
    auto sequence = std::make_shared<SequenceMotion>();
    sequence->setObject(displayObject);
    sequence->setRepeatType(repeatCount);
    sequence->add(scaleTo(displayObject, scaleX - scaleAmount, scaleY - scaleAmount, duration * 0.5,
                          &Linear::none));
    sequence->add(scaleTo(displayObject, scaleX, scaleY, duration * 0.5, &Linear::none));
    return sequence;
}

// The amount is the scale to end at, as in getScale, and not a change as in getScaleBounceLoop.
MotionPtr MotionUtil::getScaleTo(const DisplayObjectPtr& displayObject, double scaleAmount,
                                 double duration, const IEase* ease) {
    return getScale(displayObject, scaleAmount, duration, ease);
}

// Goes to minAlpha first and ends each round at maxAlpha. The alpha is not set beforehand, so the
// first half starts from whatever the object has.
std::shared_ptr<SequenceMotion> MotionUtil::getAlphaBlink(const DisplayObjectPtr& displayObject,
                                                          double minAlpha, double maxAlpha,
                                                          double duration, int repeatCount) {
    auto sequence = std::make_shared<SequenceMotion>();
    sequence->setRepeatType(repeatCount);
    sequence->add(alphaTo(displayObject, minAlpha, duration * 0.5, &Linear::none));
    sequence->add(alphaTo(displayObject, maxAlpha, duration * 0.5, &Linear::none));
    return sequence;
}

// Switches the filter between brightness 1 and 0 on every fourth update, for half the given
// duration. The pace follows the number of updates, not the time: at 60 updates a second it
// switches 15 times a second. No completion callback is set here, so the filter keeps the
// brightness of the last switch.
std::shared_ptr<DelayMotion> MotionUtil::getBrightnessFlicker(const FilterPtr& colorMatrixFilter,
                                                              double duration) {
    if (colorMatrixFilter) {
        colorMatrixFilter->adjustBrightness(1);
    }
    auto delay = std::make_shared<DelayMotion>();
    delay->setDuration(duration * 0.5);
    // Belong to this one motion; reset and repeats leave them as they are.
    struct Flicker {
        int frames = 0;
        bool on = true;
    };
    // The weak pointer keeps the motion from prolonging the filter's life, and mutable lets the
    // callback change its own copy of the state.
    delay->setOnUpdate([filter = std::weak_ptr<platform::ColorMatrixFilter>(colorMatrixFilter),
                        state = Flicker{}]() mutable {
        // Updates 1 to 3 just count; the 4th turns the brightness off, the 8th turns it on again.
        if (++state.frames < 4) {
            return;
        }
        state.frames = 0;
        state.on = !state.on;
        if (const auto target = filter.lock()) {
            // Cleared first, so that the new brightness does not build on the one before.
            target->reset();
            target->adjustBrightness(state.on ? 1 : 0);
        }
    });
    return delay;
}

// Fades the brightness from startAmount to endAmount through a filter it puts on the object, then
// takes the filter off and disposes of it. The filter is used up by this, so each call needs its
// own.
std::shared_ptr<NumberMotion>
MotionUtil::getBrightnessFadeOut(const FilterPtr& colorMatrixFilter, double startAmount,
                                 double endAmount, double duration,
                                 const DisplayObjectPtr& displayObject) {
    if (colorMatrixFilter) {
        // Set now rather than by the first update, so the object already shows startAmount during
        // the start delay.
        colorMatrixFilter->adjustBrightness(startAmount);
    }
    if (displayObject) {
        // A null filter passed in takes off the one the object had.
        displayObject->setFilter(colorMatrixFilter);
    }
    auto number = std::make_shared<NumberMotion>();
    number->setParameters(startAmount, endAmount);
    number->setDuration(duration);
    number->setStartDelay(0.1);
    // A plain pointer, because the motion owns the callback: a shared one would make the motion
    // keep itself alive for good. It stays valid as long as the callback belongs to this motion.
    const NumberMotion* raw = number.get();
    number->setOnUpdate([raw, colorMatrixFilter] {
        if (colorMatrixFilter) {
            colorMatrixFilter->reset();
            colorMatrixFilter->adjustBrightness(raw->getCurrentValue());
        }
    });
    number->setOnComplete(
        [colorMatrixFilter, object = std::weak_ptr<platform::DisplayObject>(displayObject)] {
            const auto target = object.lock();
            // The object may have been given another filter in the meantime, and that one must
            // stay. Taking ours off comes before disposing of it, so the object is not left with a
            // disposed filter.
            if (target && target->filter() == colorMatrixFilter) {
                target->setFilter(nullptr);
            }
            if (colorMatrixFilter) {
                colorMatrixFilter->dispose();
            }
        });
    return number;
}

// Sends colours to a callback, going from startAmount to endAmount and back, half the duration
// each way. The amounts are positions between the two colours: 0 is startColor, 1 is endColor. The
// callback is not called while building, so the caller sets the first colour if it must show at
// once.
std::shared_ptr<SequenceMotion>
MotionUtil::getColorPulse(std::function<void(std::uint32_t)> onUpdate, std::uint32_t startColor,
                          std::uint32_t endColor, double startAmount, double endAmount,
                          double duration, int repeatCount) {
    auto sequence = std::make_shared<SequenceMotion>();
    sequence->setRepeatType(repeatCount);
    // Both halves call this one function object, so any state it holds carries over from one half
    // to the other.
    auto shared = std::make_shared<std::function<void(std::uint32_t)>>(std::move(onUpdate));
    for (const auto& [from, to] :
         {std::pair{startAmount, endAmount}, std::pair{endAmount, startAmount}}) {
        auto number = linearNumber(from, to, duration * 0.5);
        // Plain for the same reason as in getBrightnessFadeOut: the callback must not own its
        // motion.
        const NumberMotion* raw = number.get();
        number->setOnUpdate([raw, shared, startColor, endColor] {
            if (*shared) {
                (*shared)(interpolateColor(startColor, endColor, raw->getCurrentValue()));
            }
        });
        sequence->add(number);
    }
    return sequence;
}

// Unlike getBrightnessFadeOut, this neither puts the filter on an object nor takes it off; the
// caller does both. The callbacks share ownership of the filter, so it lives at least as long as
// they do.
std::shared_ptr<SequenceMotion> MotionUtil::getBrightnessPulse(const FilterPtr& colorMatrixFilter,
                                                               double startAmount, double endAmount,
                                                               double duration, int repeatCount) {
    if (colorMatrixFilter) {
        colorMatrixFilter->reset();
        colorMatrixFilter->adjustBrightness(startAmount);
    }
    auto sequence = std::make_shared<SequenceMotion>();
    sequence->setRepeatType(repeatCount);
    for (const auto& [from, to] :
         {std::pair{startAmount, endAmount}, std::pair{endAmount, startAmount}}) {
        auto number = linearNumber(from, to, duration * 0.5);
        const NumberMotion* raw = number.get();
        number->setOnUpdate([raw, colorMatrixFilter] {
            if (colorMatrixFilter) {
                colorMatrixFilter->reset();
                colorMatrixFilter->adjustBrightness(raw->getCurrentValue());
            }
        });
        sequence->add(number);
    }
    // Set on the sequence and not on its halves, since the second half still needs the filter
    // after the first ends.
    sequence->setOnComplete([colorMatrixFilter] {
        if (colorMatrixFilter) {
            colorMatrixFilter->dispose();
        }
    });
    return sequence;
}

// Mixes two 0xRRGGBB colours channel by channel, blue first, then green and red. Halfway from
// 0xFF0000 to 0x0000FF, red and blue both come to 127.5, round to 128 and give 0x800080. Bits
// above the lowest 24 are dropped from the result.
std::uint32_t MotionUtil::interpolateColor(std::uint32_t from, std::uint32_t to, double amount) {
    std::uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double a = static_cast<double>((from >> shift) & 0xFF);
        const double b = static_cast<double>((to >> shift) & 0xFF);
        // An amount outside 0 to 1 overshoots: from 128 to 255 at 1.5 gives 319, held to 255.
        // Unclamped, it would spill into the next channel, and a negative value could not be
        // converted to unsigned.
        const double channel = std::clamp(std::round(a + (b - a) * amount), 0.0, 255.0);
        result |= static_cast<std::uint32_t>(channel) << shift;
    }
    return result;
}

} // namespace game
