#pragma once

namespace platform {

// Fits the fixed design stage onto a window: scaled by one factor so that it covers the
// whole window, proportions kept, centred. On windows wider than the stage's aspect the
// top and bottom fall outside; on narrower ones the left and right do.
class StageFit {
public:
    struct Area {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        bool operator==(const Area&) const = default;
    };

    static constexpr double DESIGN_WIDTH = 800;
    static constexpr double DESIGN_HEIGHT = 500;

    StageFit() : StageFit(DESIGN_WIDTH, DESIGN_HEIGHT) {}
    StageFit(double windowWidth, double windowHeight, double stageWidth = DESIGN_WIDTH,
             double stageHeight = DESIGN_HEIGHT);
    // A fit that shows exactly `shown` (design units) as large as the window allows,
    // centred, with bars where the window's shape differs: what a window resized after
    // start-up gets, so a layout made for `shown` stays whole on screen.
    static StageFit keeping(double windowWidth, double windowHeight, const Area& shown,
                            double stageWidth = DESIGN_WIDTH, double stageHeight = DESIGN_HEIGHT);

    double windowWidth() const { return windowWidth_; }
    double windowHeight() const { return windowHeight_; }
    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }

    // Pixels per design unit.
    double scale() const { return scale_; }
    // Where the whole stage lands, in window pixels (may extend past the window's edges).
    Area viewport() const;
    // The part of the stage the window shows, in design units.
    Area screenBounds() const;
    // The part of the stage laid out for and shown whole: the screen bounds, or for a
    // fit that keeps an area, that area (the rest of the window is bars).
    const Area& shownArea() const { return shown_; }
    // Texture-set scale: 2 on windows wider than 1200 pixels, else 1.
    int scaleResolution() const { return windowWidth_ > 1200 ? 2 : 1; }
    // The set that keeps every picture within 1.25 times its art (1.2 pixels a unit at
    // scale 1): 2 where the whole stage is drawn more than 1200 pixels wide. The same as
    // scaleResolution for a window of the stage's shape or wider; what a resized window
    // takes.
    int sharpScaleResolution() const { return scale_ * stageWidth_ > 1200 ? 2 : 1; }

    double toStageX(double windowX) const { return (windowX - viewportLeft()) / scale_; }
    double toStageY(double windowY) const { return (windowY - viewportTop()) / scale_; }

private:
    double viewportLeft() const { return originX_; }
    double viewportTop() const { return originY_; }

    double windowWidth_;
    double windowHeight_;
    double stageWidth_;
    double stageHeight_;
    double scale_;
    // Where the stage's origin lands, in window pixels.
    double originX_;
    double originY_;
    Area shown_;
};

} // namespace platform
