/*
 * Drives a row of four planet buttons and three badges without the menu around them. A test sets
 * the profile in Application, calls PlanetRow::refresh() and reads states, labels and badges back,
 * or works a single button directly to check its pulse. The length of the engine's object list
 * shows whether a pulse is running, and the clock moves the badges. Because the profile is global,
 * a test that goes through several cases has to reset what it changed.
 */
#include "src/menu/MenuFixture.hpp"

#include "menu/preplay/NewPlanetMessage.hpp"
#include "menu/preplay/PlanetButton.hpp"
#include "menu/preplay/PlanetRow.hpp"
#include "menu/widgets/IconLabel.hpp"
#include "menu/widgets/SelectedStarburst.hpp"
#include "platform/display/Stage.hpp"

using game::Application;
using game::PlanetButton;
using game::PlanetRow;

namespace {

class PlanetRowTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        for (int n = 1; n <= 4; ++n) {
            planets[n - 1] = PlanetButton::create(std::make_shared<platform::Image>(nullptr), true);
            planets[n - 1]->id = n;
        }
        // There is no badge for planet 1, so badge i belongs to planet i + 2.
        for (auto& badge : badges) {
            badge = game::NewPlanetMessage::create();
        }
    }
    void TearDown() override {
        for (auto& p : planets) {
            p->dispose();
        }
        for (auto& b : badges) {
            b->dispose();
        }
        MenuFixture::TearDown();
    }
    // Five sub-levels with three targets passed in each, which is what makes a planet count as all
    // passed.
    static void passEveryTarget(int planet) {
        Application::intListMember("planetProgress_" + std::to_string(planet))->assign(5, 3);
    }
    // A button shows a part by having it as a direct child, so the parent is compared and not the
    // visible flag. A part nested in planetContainer gives false here.
    bool shows(const PlanetButton& button, const std::shared_ptr<platform::DisplayObject>& part) {
        return part->parent() == &button;
    }

    PlanetRow::Buttons planets;
    PlanetRow::Badges badges;
};

// Goes through the profile as a table. The paw balance decides the badges of locked planets, the
// open flags and the progress decide the states, and the selected level decides the selection.
TEST_F(PlanetRowTest, StatesSelectionAndBadgesFollowTheProfile) {
    struct Case {
        const char* what;
        bool open2, open3, open4;
        bool allPassed2;
        int paws;
        std::uint32_t selected;
        // 0 is open with targets left, 1 is open with all targets passed, 2 is locked.
        int states[4];
        bool selectedFlags[4];
        bool badgeShown[3];
    };
    // The rows sit on both sides of a price: 14 paws show no badge and 15 show the first, 49 show
    // two and 50 all three. With all planets open no badge shows, since there is nothing left to
    // buy.
    const Case cases[] = {
        {"new profile, 14 paws",
         false,
         false,
         false,
         false,
         14,
         1,
         {0, 2, 2, 2},
         {true, false, false, false},
         {false, false, false}},
        {"15 paws shows planet 2's badge",
         false,
         false,
         false,
         false,
         15,
         1,
         {0, 2, 2, 2},
         {true, false, false, false},
         {true, false, false}},
        {"exactly planet 4's price",
         false,
         false,
         false,
         false,
         50,
         1,
         {0, 2, 2, 2},
         {true, false, false, false},
         {true, true, true}},
        {"one short of planet 4",
         false,
         false,
         false,
         false,
         49,
         1,
         {0, 2, 2, 2},
         {true, false, false, false},
         {true, true, false}},
        {"all open, planet 2 passed and selected",
         true,
         true,
         true,
         true,
         0,
         2,
         {0, 1, 0, 0},
         {false, true, false, false},
         {false, false, false}},
        // A locked planet is never selected by the refresh, even as the selected level.
        {"locked planet as selected level",
         false,
         false,
         false,
         false,
         0,
         3,
         {0, 2, 2, 2},
         {false, false, false, false},
         {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Application::planet_2 = c.open2;
        Application::planet_3 = c.open3;
        Application::planet_4 = c.open4;
        // Set back in each round, because passEveryTarget() from an earlier row would otherwise
        // still count.
        Application::planetProgress_2.assign(5, 0);
        if (c.allPassed2) {
            passEveryTarget(2);
        }
        Application::total_paws = c.paws;
        Application::selectedLevel = c.selected;
        PlanetRow::refresh(planets, badges);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(planets[i]->getState(), c.states[i]) << "planet " << i + 1;
            EXPECT_EQ(planets[i]->getIsSelected(), c.selectedFlags[i]) << "planet " << i + 1;
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(badges[i]->visible(), c.badgeShown[i]) << "badge " << i;
        }
        // The next row starts with nothing selected, so a true flag in it can only come from its
        // own refresh.
        for (auto& p : planets) {
            p->setSelected(false);
        }
    }
}

// Compares the three looks of a button after one refresh: planet 2 selected with all targets
// passed, planet 1 open but not selected, planet 4 locked.
TEST_F(PlanetRowTest, LabelsShowTargetsCountsAndPrices) {
    Application::planet_2 = true;
    passEveryTarget(2);
    Application::selectedLevel = 2;
    PlanetRow::refresh(planets, badges);
    // The expected text is built from the same counts the profile holds, so the test does not
    // depend on how many sub-quests the planet has.
    const auto objectives = PlanetRow::planetObjectives(2);
    ASSERT_NE(objectives, nullptr);
    EXPECT_EQ(planets[1]->objectivesLabel->text(),
              std::to_string(objectives->completedCount()) + " / " +
                  std::to_string(objectives->challengeTotal()));
    EXPECT_TRUE(shows(*planets[1], planets[1]->objectivesLabel));
    EXPECT_TRUE(shows(*planets[1], planets[1]->planetContainer));
    EXPECT_FALSE(shows(*planets[1], planets[1]->distanceLabel));
    EXPECT_DOUBLE_EQ(planets[1]->icon->scaleX(), 1);
    // White as a tint leaves the icon's own colours unchanged.
    EXPECT_EQ(planets[1]->icon->color(), 0xFFFFFFu);
    EXPECT_EQ(planets[1]->starburst->parent(), planets[1]->planetContainer.get());

    // Planet 1: its first target, small and grey.
    EXPECT_EQ(planets[0]->distanceLabel->text(),
              PlanetRow::metres(Application::planetTarget_1[0][0]));
    EXPECT_TRUE(shows(*planets[0], planets[0]->distanceLabel));
    EXPECT_DOUBLE_EQ(planets[0]->icon->scaleX(), PlanetButton::UNSELECTED_SCALE);
    EXPECT_EQ(planets[0]->icon->color(), PlanetButton::UNSELECTED_TINT);

    // Locked: only the price and the lock.
    EXPECT_EQ(planets[3]->costLabel->text(), "50");
    EXPECT_TRUE(shows(*planets[3], planets[3]->costLabel));
    EXPECT_TRUE(shows(*planets[3], planets[3]->lockIcon));
    EXPECT_FALSE(shows(*planets[3], planets[3]->planetContainer));
    // The price and the lock make two children, so the count rules out any further part that was
    // left attached.
    EXPECT_EQ(planets[3]->numChildren(), 2);
}

// Checks that a state or selection that is already set is left alone. Setting it again must not
// restart the pulse, which would make the icon jump.
TEST_F(PlanetRowTest, BoughtBecomesAllPassedAndRepeatsChangeNothing) {
    auto& button = *planets[2];
    button.setState(PlanetButton::STATE_LOCKED);
    // STATE_BOUGHT does not stay: the button reports STATE_ALL_PASSED straight away, with no
    // refresh in between.
    button.setState(PlanetButton::STATE_BOUGHT);
    EXPECT_EQ(button.getState(), PlanetButton::STATE_ALL_PASSED);
    EXPECT_TRUE(shows(button, button.objectivesLabel));
    EXPECT_TRUE(shows(button, button.planetContainer));

    button.setSelected(true);
    const auto pulse = button.selectedMotion;
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(engine->getObjects().getLength(), 1);
    // Stops part of the way through the pulse, so that a restart would show in the scale as well
    // as in the motion pointer.
    run(0.25);
    const double midPulse = button.icon->scaleX();
    button.setSelected(true);
    button.setState(PlanetButton::STATE_ALL_PASSED);
    EXPECT_EQ(button.selectedMotion, pulse);
    EXPECT_DOUBLE_EQ(button.icon->scaleX(), midPulse);

    // Deselecting has to take the motion out of the engine and also put the scale back, because
    // the pulse can end at any size.
    button.setSelected(false);
    EXPECT_EQ(engine->getObjects().getLength(), 0);
    EXPECT_DOUBLE_EQ(button.icon->scaleX(), PlanetButton::UNSELECTED_SCALE);
    EXPECT_EQ(button.starburst->parent(), nullptr);
}

TEST_F(PlanetRowTest, DisposingASelectedButtonEndsItsPulse) {
    planets[0]->setSelected(true);
    EXPECT_EQ(engine->getObjects().getLength(), 1);
    // TearDown disposes this button again, so dispose() has to bear a second call.
    planets[0]->dispose();
    EXPECT_EQ(engine->getObjects().getLength(), 0);
}

TEST_F(PlanetRowTest, BadgePulsesOneFixedStepPerFrameOnlyOnStage) {
    auto stage = std::make_shared<platform::Stage>(800, 500);
    auto& badge = badges[0];
    // The badge has no stage yet, so this frame must not move it.
    clock->advanceTime(1.0 / 60);
    EXPECT_DOUBLE_EQ(badge->scaleX(), 1);
    stage->addChild(badge);
    // However long the frame, one step of 1/60 s of a 2 s loop shrinking by 0.1.
    clock->advanceTime(5.0);
    const double afterOne = badge->scaleX();
    // The whole loop shrinks the badge by only 0.1, so one small step stays above 0.99. Five real
    // seconds would have run through the loop more than twice.
    EXPECT_LT(afterOne, 1);
    EXPECT_GT(afterOne, 0.99);
    // A frame ten times shorter than 1/60 s still gives a full step: the total shrink is now twice
    // that of the first step.
    clock->advanceTime(1.0 / 600);
    EXPECT_NEAR(1 - badge->scaleX(), 2 * (1 - afterOne), 1e-9);
    badge->removeFromParent();
    const double offStage = badge->scaleX();
    // Off the stage the scale is held where it was, not set back to 1.
    clock->advanceTime(1.0 / 60);
    EXPECT_DOUBLE_EQ(badge->scaleX(), offStage);
}

} // namespace
