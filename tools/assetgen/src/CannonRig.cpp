#include "CannonRig.hpp"

#include "PetRig.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace assetgen {

namespace {

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// 0 before frame a, 1 after frame b, eased out between.
double ease(int frame, int a, int b) {
    const double t = clamp01(static_cast<double>(frame - a) / std::max(1, b - a));
    return 1 - (1 - t) * (1 - t);
}

double mix(double from, double to, double t) {
    return from + (to - from) * t;
}

using PoseFn = std::function<std::optional<PartPose>(int)>;

void addPart(Timeline& timeline, const std::string& name, const PoseFn& poseAt) {
    std::vector<std::optional<PartPose>> frames;
    for (int f = 1; f <= timeline.frameCount; ++f) {
        frames.push_back(poseAt(f));
    }
    timeline.parts.emplace_back(name, std::move(frames));
}

// Resting places in the play cannon's inner container once it has risen.
constexpr double BUILDING_X = 75, BUILDING_Y = 64;
constexpr double GUN_X = 75, GUN_UP_Y = -60, GUN_DOWN_Y = 70, GUN_AIM = -0.42;
constexpr double DOOR_Y = -21;
constexpr double BAR_X = 650, BAR_Y = -40, PROMPT_X = 400, PROMPT_Y = -160;

PartPose at(double x, double y, double rotation = 0, double alpha = 1) {
    PartPose p;
    p.x = x;
    p.y = y;
    p.rotation = rotation;
    p.alpha = alpha;
    return p;
}

// The risen cannon; `rise` 0 (inside the building) .. 1 (up), `aim` 0 .. 1, `recoil` in units.
void addPlayParts(Timeline& t, const std::function<double(int)>& doorsOpen,
                  const std::function<double(int)>& rise, const std::function<double(int)>& aim,
                  const std::function<double(int)>& recoil,
                  const std::function<std::optional<PartPose>(int)>& prompt,
                  const std::function<std::optional<PartPose>(int)>& bar) {
    addPart(t, "doorBack", [=](int f) {
        return std::optional(at(BUILDING_X - 60 - 70 * doorsOpen(f), DOOR_Y + 6 * doorsOpen(f)));
    });
    addPart(t, "armBack", [=](int f) {
        const double y = mix(GUN_DOWN_Y + 60, GUN_UP_Y + 70, rise(f));
        return std::optional(at(GUN_X - 14, y, -0.15 * aim(f)));
    });
    addPart(t, "gun", [=](int f) {
        const double angle = GUN_AIM * aim(f);
        const double back = recoil(f);
        PartPose p = at(GUN_X - back * std::cos(angle),
                        mix(GUN_DOWN_Y, GUN_UP_Y, rise(f)) - back * std::sin(angle), angle);
        // the barrel telescopes out as it rises, so it stays inside the building when down
        p.scaleX = mix(0.45, 1.0, rise(f));
        return std::optional(p);
    });
    addPart(t, "armFront", [=](int f) {
        const double y = mix(GUN_DOWN_Y + 60, GUN_UP_Y + 70, rise(f));
        return std::optional(at(GUN_X + 14, y, 0.1 * aim(f)));
    });
    addPart(t, "armPin", [=](int f) {
        return std::optional(at(GUN_X, mix(GUN_DOWN_Y, GUN_UP_Y, rise(f)) + 14));
    });
    addPart(t, "doorFront", [=](int f) {
        return std::optional(at(BUILDING_X + 60 + 70 * doorsOpen(f), DOOR_Y + 6 * doorsOpen(f)));
    });
    addPart(t, "building", [](int) { return std::optional(at(BUILDING_X, BUILDING_Y)); });
    addPart(t, "clickToFire", prompt);
    addPart(t, "powerBar", bar);
}

} // namespace

Timeline CannonRig::playRise() {
    Timeline t{"AnimationCannonAnimateIn", 40, {}};
    addPlayParts(
        t, [](int f) { return ease(f, 1, 8); }, [](int f) { return ease(f, 6, 22); },
        [](int f) { return ease(f, 18, 30); }, [](int) { return 0.0; },
        [](int f) -> std::optional<PartPose> {
            if (f < 19) {
                return std::nullopt;
            }
            PartPose p = at(PROMPT_X, PROMPT_Y, 0, ease(f, 19, 26));
            p.scaleX = p.scaleY = mix(0.4, 1.0, ease(f, 19, 26));
            return p;
        },
        [](int f) -> std::optional<PartPose> {
            if (f < 12) {
                return std::nullopt;
            }
            return at(mix(BAR_X + 200, BAR_X, ease(f, 12, 24)), BAR_Y, 0, ease(f, 12, 20));
        });
    return t;
}

Timeline CannonRig::playFire() {
    Timeline t{"AnimationCannonAnimateOut", 40, {}};
    addPlayParts(
        t, [](int) { return 1.0; }, [](int) { return 1.0; }, [](int) { return 1.0; },
        [](int f) {
            // pull back while charging, kick at the shot (frame 28), settle after
            if (f < 24) {
                return 6.0 * ease(f, 1, 24);
            }
            if (f < 28) {
                return mix(6.0, -18.0, ease(f, 24, 28));
            }
            return mix(-18.0, 0.0, ease(f, 28, 40));
        },
        [](int f) -> std::optional<PartPose> {
            if (f > 8) {
                return std::nullopt;
            }
            PartPose p = at(PROMPT_X, PROMPT_Y - 20 * ease(f, 1, 8), 0, 1 - ease(f, 1, 8));
            return p;
        },
        [](int f) -> std::optional<PartPose> {
            if (f > 34) {
                return std::nullopt;
            }
            return at(mix(BAR_X, BAR_X + 200, ease(f, 22, 34)), BAR_Y, 0, 1 - ease(f, 26, 34));
        });
    return t;
}

namespace {

// The shop drawing: the same parts without building, inside a 324 x 205 box from y -60.
// The shop's cannon area is low, so at rest the drawing shows the parts at 0.7 of their
// size with the gun raised less than in the play, from y -40 to 85: whole at the larger of
// the shop's two scales. Its parts turn about their centres, the gun about its axle.
Timeline shopTimeline(const std::string& name, int frames, const std::function<double(int)>& in) {
    Timeline t{name, frames, {}};
    constexpr double size = 0.7, gunX = 120, gunY = 22, aim = -0.25, drop = 240;
    const auto pose = [=](int f, double dx, double dy, double rotation) {
        PartPose p = at(gunX + dx * size, gunY + dy * size + drop * (1 - in(f)), rotation);
        p.scaleX = p.scaleY = size;
        return std::optional(p);
    };
    addPart(t, "doorBack", [=](int f) { return pose(f, -70, 76, 0); });
    addPart(t, "armBack", [=](int f) { return pose(f, -14, 41, -0.1); });
    addPart(t, "gun", [=](int f) { return pose(f, 0, 0, aim * in(f)); });
    addPart(t, "armFront", [=](int f) { return pose(f, 14, 41, 0.08); });
    addPart(t, "armPin", [=](int f) { return pose(f, 0, -2, 0); });
    addPart(t, "doorFront", [=](int f) { return pose(f, 70, 76, 0); });
    return t;
}

} // namespace

Timeline CannonRig::shopEnter() {
    return shopTimeline("AnimationShopCannonAnimateIn", 24, [](int f) { return ease(f, 1, 24); });
}

Timeline CannonRig::shopLeave() {
    return shopTimeline("AnimationShopCannonAnimateOut", 20, [](int f) {
        const double t = clamp01((f - 1) / 19.0);
        return 1 - t * t;
    });
}

Timeline CannonRig::petHead() {
    Timeline t{"CharacterAnimationLoop", PetRig::FRAME_COUNT, {}};
    addPart(t, "head", [](int f) {
        double x, y, angle;
        PetRig::hatAnchor(f - 1, x, y, angle);
        return std::optional(at(x, y, angle));
    });
    return t;
}

} // namespace assetgen
