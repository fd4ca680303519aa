/*
 * Plays the messages for reached distance goals and completed sub-quests by stepping time, and
 * checks what they show at chosen moments. The goals come from Application::sessionResults, which
 * the tests fill before show() builds the message; the message then presents the entries in turn
 * and reports once through its completion callback, counted in `completions`.
 */
#include "MessageFixture.hpp"

#include "global/TextureLookup.hpp"
#include "messages/AwardedPetResult.hpp"
#include "messages/DistanceGoalReachedMessage.hpp"
#include "messages/ObjectivesCompleteMessage.hpp"

using game::Application;

namespace {

class AwardMessagesTest : public MessageFixture {
protected:
    void SetUp() override {
        MessageFixture::SetUp();
        addTexture("character_cat", 120, 140);
        addTexture("character_hats_12", 50, 40);
        Application::sessionResults = std::make_shared<game::GameSessionResultData>();
    }
    void TearDown() override {
        // The results are static and would otherwise carry over into the next test.
        Application::sessionResults.reset();
        MessageFixture::TearDown();
    }
    // Appends in the order of presentation and needs the sessionResults that SetUp creates.
    void passed(int distance, const std::string& pet, int hat) {
        Application::sessionResults->distanceGoals.push_back(
            std::make_shared<game::GameResultDistanceGoalData>(distance, pet, hat));
    }
    std::shared_ptr<game::DistanceGoalReachedMessage> show() {
        auto message = std::make_shared<game::DistanceGoalReachedMessage>();
        // The callback refers to the fixture, which outlives the message's part in the test.
        message->setOnComplete([this] { ++completions; });
        message->animateIn();
        scene->addChild(message);
        return message;
    }
    int completions = 0;
};

TEST_F(AwardMessagesTest, PresentsTheTargetWithItsPetAndHatThenCompletesOnce) {
    passed(1200, "cat", 12);
    auto message = show();
    seconds(1.15);
    EXPECT_EQ(message->getBanner()->goalInfo->infoTextField->text(), "Distance To Reach 1200m");
    seconds(0.75);
    // This pointer keeps the pet alive after the message lets go of it, so that isDisposed() can
    // still be asked below.
    auto pet = message->getPetResult();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(message->getChildIndex(pet.get()), 1);
    EXPECT_EQ(pet->hat->content->texture(), game::getTexture("character_hats_12"));
    seconds(1.5);
    EXPECT_TRUE(pet->hat->visible());
    EXPECT_EQ(completions, 0);
    // The checks fall at 1.15, 1.9, 3.4 and 4.4 s after the start; completion comes between the
    // last two.
    seconds(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(message->getPetResult(), nullptr);
    EXPECT_TRUE(pet->isDisposed());
    seconds(5);
    EXPECT_EQ(completions, 1);
    // The info of the last entry stays on the banner.
    EXPECT_TRUE(message->getBanner()->goalInfo->container->visible());
}

TEST_F(AwardMessagesTest, TwoEntriesArePresentedOneAfterTheOther) {
    passed(500, "cat", 12);
    passed(900, "dog", 3);
    auto message = show();
    // At 4.1 s the first entry has made way for the second, and completion has to wait until that
    // one is over as well.
    seconds(4.1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(message->getBanner()->goalInfo->infoTextField->text(), "Distance To Reach 900m");
    seconds(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(AwardMessagesTest, AHatWithoutAPictureShowsTheEmptyPictureAndTheSequenceRuns) {
    // No texture is added for hat 84, so the picture named "empty" has to stand in for it.
    passed(500, "cat", 84);
    auto empty = addTexture("empty", 2, 2);
    auto message = show();
    seconds(2);
    ASSERT_NE(message->getPetResult(), nullptr);
    EXPECT_EQ(message->getPetResult()->hat->content->texture(), empty);
    seconds(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(AwardMessagesTest, NothingToPresentCompletesAfterTheEntrance) {
    // The results are absent here, not merely empty; completion then comes between 1.0 and 1.2 s,
    // with no entry shown.
    Application::sessionResults.reset();
    show();
    seconds(1.0);
    EXPECT_EQ(completions, 0);
    seconds(0.2);
    EXPECT_EQ(completions, 1);
}

TEST_F(AwardMessagesTest, TheMessageTakesNoInputAndPushesNoNavigationEntry) {
    passed(500, "cat", 12);
    auto message = show();
    EXPECT_EQ(game::NavigationStack::getLength(), 0);
    EXPECT_EQ(stage->hitTest({400, 100}).get(), message->getChildAt(0).get());
}

TEST_F(AwardMessagesTest, SubQuestMedalCaptionAndAnEntranceThatWaitsForItsCaller) {
    auto medal = std::make_shared<game::ObjectivesCompleteMessage>(4, 5);
    EXPECT_EQ(medal->messageText->text(), "4-5 All Sub-Quests Complete");
    // The returned animation is not yet in the engine, which stays empty for the 2 s below. The
    // medal is hidden at once and appears only when the caller adds the animation.
    auto entrance = medal->animateIn(0.3);
    EXPECT_FALSE(medal->visible());
    seconds(2);
    EXPECT_FALSE(medal->visible());
    EXPECT_EQ(engine->getObjects().getLength(), 0);
    engine->addObject(entrance);
    // By now the entrance has settled: full scale and no tilt left.
    seconds(0.9);
    EXPECT_TRUE(medal->visible());
    EXPECT_DOUBLE_EQ(medal->scaleX(), 1);
    EXPECT_DOUBLE_EQ(medal->rotation(), 0);
}

} // namespace
