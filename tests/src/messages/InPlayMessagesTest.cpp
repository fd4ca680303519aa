/*
 * Checks when messages raised during a play appear, move and leave. A test calls one of the game's
 * hooks or starts the game, finds the message among the children of the scene, the game or its
 * overlay layer, and steps the clock to just before and just after an expected moment. Stepping
 * the app clock in between shows which messages stand still while the play is paused.
 * FuelWarningTest leaves a launched pet with a dry tank, and CountdownTest builds on that state.
 */
#include "InPlayFixture.hpp"

#include "engine/BoostOverlay.hpp"
#include "engine/particles/BoostParticle.hpp"
#include "messages/FuelEmptyMessage.hpp"
#include "messages/FuelLowMessage.hpp"
#include "messages/GameStartMessage.hpp"
#include "messages/LastPetMessage.hpp"
#include "messages/OverlayBoostMessage.hpp"
#include "messages/OverlayMegaBoostMessage.hpp"
#include "messages/PetOverlayMessage.hpp"
#include "messages/PlayerExplodingMessage.hpp"
#include "messages/PopupExplodedMessage.hpp"
#include "platform/display/TextField.hpp"

using game::Application;

namespace {

using InPlayMessagesTest = InPlayFixture;

TEST_F(InPlayMessagesTest, PopUpWordRunsOnTheGameClockOnlyAndRemovesItselfAfter1400ms) {
    game->hooks.showPopup(game::GameHooks::Popup::Exploded, 500, 300);
    auto words = childrenOf<game::GameMessage>(*game->overlay);
    ASSERT_EQ(words.size(), 1u);
    auto word = words[0];
    EXPECT_EQ(word->x(), 500);
    gameSeconds(0.3);
    const double x = word->getMessage()->x();
    // A paused play leaves the word where it is, however long the app runs.
    seconds(10);
    EXPECT_EQ(word->getMessage()->x(), x);
    // With this step 81 game frames, or 1.35 s, have run, and six more make 1.45 s, so the end at
    // 1.4 s falls between the two checks.
    gameSeconds(1.05);
    EXPECT_FALSE(word->isDisposed());
    gameSeconds(0.1);
    EXPECT_TRUE(word->isDisposed());
    EXPECT_EQ(word->parent(), nullptr);
}

TEST_F(InPlayMessagesTest, TwoWordsLiveTheirOwnLives) {
    game->hooks.showPopup(game::GameHooks::Popup::Spiked, 100, 100);
    gameSeconds(0.7);
    game->hooks.showPopup(game::GameHooks::Popup::Spiked, 200, 100);
    // The first word is now 1.5 s old and gone while the second is 0.8 s old; another 0.7 s takes
    // the second to 1.5 s as well.
    gameSeconds(0.8);
    EXPECT_EQ(childrenOf<game::GameMessage>(*game->overlay).size(), 1u);
    gameSeconds(0.7);
    EXPECT_TRUE(childrenOf<game::GameMessage>(*game->overlay).empty());
}

// Walks the display tree depth first and gives a field's own text before those of its children, so
// the result follows child order and the banner test can compare whole lists.
std::vector<std::string> textsOf(const platform::DisplayObject& object) {
    std::vector<std::string> texts;
    if (auto* field = dynamic_cast<const platform::TextField*>(&object)) {
        texts.push_back(field->text());
    }
    if (auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            for (auto& text : textsOf(*child)) {
                texts.push_back(text);
            }
        }
    }
    return texts;
}

// Sub-level 1-1's targets are 100, 250 and 300 m: the banner names the one still to pass,
// then the best distance once all three are passed, and nothing more without a best.
TEST_F(InPlayMessagesTest, StartBannerNamesTheNextTargetOrTheBestDistance) {
    // The third row has a best of 180 but still expects 300m, as a target left to pass comes
    // before the best distance.
    const struct {
        int targetsPassed;
        int best;
        std::vector<std::string> texts;
    } cases[] = {
        {0, 0, {"World 1 - 1", "To Pass Level", "100m"}},
        {1, 0, {"World 1 - 1", "To Pass Level", "250m"}},
        {2, 180, {"World 1 - 1", "To Pass Level", "300m"}},
        {3, 412, {"World 1 - 1", "Best Distance", "412m"}},
        {3, 0, {"World 1 - 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.targetsPassed) + " passed, best " + std::to_string(c.best));
        Application::planetProgress_1.assign(5, 0);
        Application::planetProgress_1[0] = c.targetsPassed;
        Application::bestDist_1.assign(5, 0);
        Application::bestDist_1[0] = c.best;
        auto banner = std::make_shared<game::GameStartMessage>();
        EXPECT_EQ(textsOf(*banner->getContent()), c.texts);
        banner->dispose();
    }
}

TEST_F(InPlayMessagesTest, StartBannerLeavesAfterFiveSecondsOfUnpausedPlay) {
    // The started game runs on the app's frame clock, and only while the flag is on.
    game->start();
    auto banners = childrenOf<game::GameStartMessage>(*scene);
    ASSERT_EQ(banners.size(), 1u);
    auto banner = banners[0];
    // Half a minute with the flag off must not use up the banner's five seconds. With it on, 4.9 s
    // leaves the banner in place and 5.1 s sends it out.
    Application::inPlay = false;
    seconds(30);
    EXPECT_FALSE(banner->isAnimatedOut());
    Application::inPlay = true;
    seconds(4.9);
    EXPECT_FALSE(banner->isAnimatedOut());
    seconds(0.2);
    EXPECT_TRUE(banner->isAnimatedOut());
    seconds(0.35);
    EXPECT_TRUE(banner->isDisposed());
}

TEST_F(InPlayMessagesTest, StartBannerLeavesWithTheFirstPetFired) {
    game->start();
    auto banner = childrenOf<game::GameStartMessage>(*scene).at(0);
    gameSeconds(1.5);
    launch();
    gameFrames(1);
    EXPECT_TRUE(banner->isAnimatedOut());
    gameSeconds(0.35);
    EXPECT_TRUE(banner->isDisposed());
}

class BoostOverlayTest : public InPlayFixture {
protected:
    // The hook builds the overlay; adding it to the game and starting its entrance are done here.
    std::shared_ptr<game::OverlayBoostMessage> make(const std::string& word) {
        auto overlay = std::dynamic_pointer_cast<game::OverlayBoostMessage>(
            game->hooks.makeBoostOverlay(word));
        game->addChild(overlay);
        overlay->animateIn();
        return overlay;
    }
};

TEST_F(BoostOverlayTest, BandsSlideInOnTheSceneAndOutTwoHundredBeyondTheirPlaces) {
    auto overlay = make("smallBoost");
    auto top = overlay->getTopBand();
    auto bottom = overlay->getBottomBand();
    EXPECT_EQ(top->parent(), scene.get());
    EXPECT_EQ(top->y(), -205);
    gameSeconds(0.35);
    EXPECT_DOUBLE_EQ(top->y(), -5);
    EXPECT_DOUBLE_EQ(bottom->y(), 425);
    overlay->animateOut();
    // The streak layer goes at once, while the bands still have to slide out before they leave the
    // scene.
    EXPECT_EQ(overlay->getEffectContainer()->parent(), nullptr);
    EXPECT_FALSE(overlay->isAnimatedOut());
    gameSeconds(0.35);
    EXPECT_TRUE(overlay->isAnimatedOut());
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(bottom->parent(), nullptr);
}

TEST_F(BoostOverlayTest, AnExitDuringTheEntranceLeavesFromWhereTheBandsStand) {
    auto overlay = make("megaBoost");
    auto top = overlay->getTopBand();
    gameFrames(5);
    const double reached = top->y();
    overlay->animateOut();
    overlay->animateOut();
    gameSeconds(0.35);
    EXPECT_TRUE(overlay->isAnimatedOut());
    // The exit is measured from where the band stood, not from its starting place: a band stopped
    // at -150 must reach -350, and a return to -205 would fail. The small margin allows for
    // rounding.
    EXPECT_LE(top->y(), reached - 200 + 1e-9);
}

TEST_F(BoostOverlayTest, StreaksMoveOnlyWithTheGameClockAndStopAtTheExit) {
    auto overlay = make("smallBoost");
    auto layer = overlay->getEffectContainer();
    ASSERT_GT(layer->numChildren(), 10);
    auto streak = layer->getChildAt(0);
    const double x = streak->x();
    seconds(2);
    EXPECT_EQ(streak->x(), x);
    gameFrames(1);
    EXPECT_NE(streak->x(), x);
    overlay->animateOut();
    EXPECT_TRUE(streak->isDisposed());
}

TEST_F(BoostOverlayTest, TheStreaksAreThePlaysBoostParticlesAndASeedReplaysThem) {
    // What a seeded overlay draws, streak by streak, after a second of play.
    const auto drawn = [this](const std::string& word) {
        // Both runs of a word start from the same seed, so a draw taken from elsewhere or in
        // another order would change the compared numbers.
        game::Random::instance().setSource({});
        game::Random::instance().seed(1234);
        auto overlay = make(word);
        gameSeconds(1);
        std::vector<std::vector<double>> streaks;
        const auto& layer = overlay->getEffectContainer();
        for (int i = 0; i < layer->numChildren(); ++i) {
            auto streak = std::dynamic_pointer_cast<game::BoostParticle>(layer->getChildAt(i));
            if (!streak)
                continue;
            EXPECT_LE(streak->speedX, -60);
            EXPECT_GE(streak->speedX, -120);
            streaks.push_back({streak->x(), streak->y(), streak->speedX, streak->scaleX(),
                               streak->scaleY(), streak->alpha()});
        }
        overlay->removeFromParent(true);
        return streaks;
    };
    for (const char* word : {"smallBoost", "megaBoost"}) {
        const auto first = drawn(word);
        EXPECT_GE(first.size(), 32u) << word;
        EXPECT_LE(first.size(), 53u) << word;
        EXPECT_EQ(drawn(word), first) << word;
    }
}

TEST_F(BoostOverlayTest, PetGivenABoostGetsItsOverlayAndDropsItWhenTheBoostEnds) {
    auto pet = launch();
    pet->giveBoost("megaBoost", 5, true);
    auto overlay = std::dynamic_pointer_cast<game::OverlayMegaBoostMessage>(pet->overlay());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parent(), game.get());
    // The sixty steps are a limit, not an expected length: a boost that does not end in time
    // leaves the overlay set and fails the check below. Setting y before each step keeps the pet
    // in mid-air.
    for (int i = 0; i < 60 && pet->overlay(); ++i) {
        pet->setY(270);
        game->advanceTime(FRAME);
    }
    EXPECT_EQ(pet->overlay(), nullptr);
    EXPECT_TRUE(overlay->isDisposed());
    EXPECT_EQ(overlay->getTopBand()->parent(), nullptr);
}

// Starts from a pet with no fuel and both warning flags set. Tests then change the flags by hand,
// which works because gameFrames does not call the game's own advanceTime.
class FuelWarningTest : public InPlayFixture {
protected:
    void SetUp() override {
        InPlayFixture::SetUp();
        pet = launch();
        pet->fuel = 0;
        pet->isFuelLow = pet->isFuelEmpty = true;
    }
    std::shared_ptr<game::Player> pet;
};

TEST_F(FuelWarningTest, FuelLowLeavesOnceTheTankIsNoLongerLowOrRunsDry) {
    const struct {
        bool low, empty, dead;
        bool stays;
    } cases[] = {{true, false, false, true},
                 {false, false, false, false},
                 {true, true, false, false},
                 {true, false, true, false}};
    for (const auto& c : cases) {
        pet->isFuelLow = c.low;
        pet->isFuelEmpty = c.empty;
        pet->dead = c.dead;
        game->hooks.showFuelLowMessage();
        auto warnings = childrenOf<game::FuelLowMessage>(*scene);
        ASSERT_EQ(warnings.size(), 1u);
        // One frame is enough for the warning to look at the flags and go. It stays in the first
        // row alone: low, not empty, not dead.
        gameFrames(1);
        EXPECT_EQ(!warnings[0]->isDisposed(), c.stays) << c.low << c.empty << c.dead;
        // A warning that stayed would otherwise be found again in the next row and break the size
        // check.
        warnings[0]->removeFromParent(true);
    }
}

TEST_F(FuelWarningTest, FuelEmptyBouncesFromItsStartAtEachTapAndLeavesWithFuel) {
    game->hooks.showFuelEmptyMessage();
    auto warning = childrenOf<game::FuelEmptyMessage>(*scene).at(0);
    EXPECT_DOUBLE_EQ(warning->x(), 400);
    EXPECT_DOUBLE_EQ(warning->y(), 472);
    game->hooks.bounceFuelEmptyMessage();
    EXPECT_DOUBLE_EQ(warning->scaleX(), 1.3);
    gameFrames(6);
    EXPECT_LT(warning->scaleX(), 1.3);
    // The second tap comes 0.1 s into the first bounce, and the scale must jump back to 1.3, not
    // add to what is left of the first.
    game->hooks.bounceFuelEmptyMessage();
    EXPECT_DOUBLE_EQ(warning->scaleX(), 1.3);
    gameSeconds(0.25);
    EXPECT_DOUBLE_EQ(warning->scaleX(), 1);
    EXPECT_FALSE(warning->getIsBouncing());
    pet->isFuelEmpty = false;
    gameFrames(1);
    EXPECT_TRUE(warning->isDisposed());
}

class CountdownTest : public FuelWarningTest {
protected:
    std::shared_ptr<game::PlayerExplodingMessage> start() {
        game->hooks.showExplodingMessage(*pet);
        return childrenOf<game::PlayerExplodingMessage>(*game).at(0);
    }
};

TEST_F(CountdownTest, CountsThreeToZeroOverTwoSecondsOfPlayThenExplodesThePet) {
    auto countdown = start();
    std::vector<std::string> shown;
    int frame = 0;
    // The 200-frame limit ends the loop if the countdown stays. The text can be read even after
    // the last step, since the pointer keeps the disposed object alive, and it is recorded just
    // when it changes.
    while (!countdown->isDisposed() && frame < 200) {
        gameFrames(1);
        ++frame;
        const std::string text = countdown->getTimeTextField()->text();
        if (shown.empty() || shown.back() != text) {
            shown.push_back(text);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    // Two seconds are 120 frames, and the countdown ends on the one after.
    EXPECT_EQ(frame, 121);
    EXPECT_TRUE(pet->dead);
}

TEST_F(CountdownTest, FuelInTimeEndsTheCountAndThePetStaysAlive) {
    auto countdown = start();
    gameSeconds(1.5);
    pet->fuel = 50;
    gameFrames(1);
    EXPECT_TRUE(countdown->isDisposed());
    EXPECT_FALSE(pet->dead);
}

TEST_F(CountdownTest, APausedPlayHoldsTheCount) {
    auto countdown = start();
    gameSeconds(1);
    seconds(60);
    // The count stands at 1.9 s of play after this step and passes two seconds with the next 0.2;
    // the minute of app time is not counted.
    gameSeconds(0.9);
    EXPECT_FALSE(pet->dead);
    gameSeconds(0.2);
    EXPECT_TRUE(pet->dead);
}

TEST_F(InPlayMessagesTest, LastPetBadgeGoesBeforeShowingWhenThePetDiesInItsDelay) {
    auto pet = launch();
    game->hooks.showLastPetMessage();
    auto badge = childrenOf<game::LastPetMessage>(*scene).at(0);
    EXPECT_FALSE(badge->visible());
    // 1.2 s is inside the delay, as the next test finds the badge still hidden at 1.45 s.
    gameSeconds(1.2);
    pet->dead = true;
    gameFrames(1);
    EXPECT_TRUE(badge->isDisposed());
}

TEST_F(InPlayMessagesTest, LastPetBadgeShowsAfterItsDelayAndIsGoneAt4550ms) {
    launch();
    game->hooks.showLastPetMessage();
    auto badge = childrenOf<game::LastPetMessage>(*scene).at(0);
    EXPECT_DOUBLE_EQ(badge->x(), 745);
    gameSeconds(1.45);
    EXPECT_FALSE(badge->visible());
    gameSeconds(0.1);
    EXPECT_TRUE(badge->visible());
    // 1.45, 0.1 and 2.95 add up to 4.5 s, just short of the 4.55 s at which the badge goes; the
    // last 0.1 passes it.
    gameSeconds(2.95);
    EXPECT_FALSE(badge->isDisposed());
    gameSeconds(0.1);
    EXPECT_TRUE(badge->isDisposed());
}

TEST_F(InPlayMessagesTest, PetPanelLeavesWhenTheSwapInBoostIsNearlySpent) {
    auto pet = launch({"cat", "bunny"});
    // With 45 left the panel is still ENTERING after ten frames, and the drop to 1 sends it to
    // LEAVING on the next one. An entrance still under way does not hold the exit back.
    pet->boost = 45;
    game->hooks.showPetOverlay("bunny");
    auto panel = childrenOf<game::PetOverlayMessage>(*scene).at(0);
    EXPECT_EQ(panel->state, game::PetOverlayMessage::ENTERING);
    const double iconX = panel->characterIcon->x();
    seconds(5);
    EXPECT_EQ(panel->characterIcon->x(), iconX);
    gameFrames(10);
    EXPECT_EQ(panel->state, game::PetOverlayMessage::ENTERING);
    pet->boost = 1;
    gameFrames(1);
    EXPECT_EQ(panel->state, game::PetOverlayMessage::LEAVING);
    gameSeconds(0.25);
    EXPECT_TRUE(panel->isDisposed());
}

TEST_F(InPlayMessagesTest, NoPanelForTheCat) {
    game->hooks.showPetOverlay("cat");
    EXPECT_TRUE(childrenOf<game::PetOverlayMessage>(*scene).empty());
}

} // namespace
