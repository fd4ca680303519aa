/*
 * Compares constants from the texture, font, sound and world tables with values written out here,
 * so an edit to a table's text or number shows up as a failed check. The first test walks an array
 * of pairs, the second checks one constant a line. Nothing is loaded or drawn, so a pass says
 * nothing about whether an asset of that name exists.
 */
#include "constants/AdCampaignTagNames.hpp"
#include "constants/FontNames.hpp"
#include "constants/SoundIds.hpp"
#include "constants/TextureAtlasNames.hpp"
#include "constants/TextureNames.hpp"
#include "constants/WorldConstants.hpp"
#include "engine/constants/SoundNames.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace game {
namespace {

TEST(TextureNamesTest, NamesThatBreakTheSpellingRuleKeepTheirTexts) {
    // Both sides are held as std::string, so the loop compares characters and not addresses. Two
    // constants may share one text, as TILE and UI_TILE do.
    const std::pair<std::string, std::string> cases[] = {
        {TextureNames::TILE, "tile"},
        {TextureNames::UI_TILE, "tile"},
        {TextureNames::CLOUD, "clouds"},
        {TextureNames::ROCKET_MISSILE, "rocket_missle"},
        {TextureNames::ROCKET_BLUE_MISSILE, "rocket_blue_missle"},
        {TextureNames::CANNON_GUN, "cannon"},
        {TextureNames::UI_ARROWICON, "arrow"},
        {TextureNames::UI_FUELGAUGEBACKGROUND, "fuelGuageBackground"},
        {TextureNames::UI_BONUSTARGETMARKER, "bonusTargetMarkerIcon"},
        {TextureNames::UI_MAINMENUMOREGAMESBUTTON, "moreGamesMainMenuButton"},
        {TextureNames::COIN_PARTICLE, "coin_particle"},
        {TextureNames::GAME_HUDBESTARROW, "hudBestArrow"},
        {TextureNames::UI_KAVOLOGO, "kavoLogo"},
        {TextureNames::UI_CHARACTER_CHICKEN, "character_chicken"},
    };
    for (const auto& [constant, text] : cases) {
        EXPECT_EQ(constant, text);
    }
}

TEST(VocabularyTest, SmallTablesHoldTheirTexts) {
    EXPECT_STREQ(TextureAtlasNames::MAIN, "main");
    EXPECT_STREQ(FontNames::DARORIZU, "Darorizu Basic");
    EXPECT_STREQ(FontNames::DARORIZU_EFFECTS, "Darorizu Effects");
    EXPECT_STREQ(AdCampaignTagNames::REWARD_COINS, "reward-coins");
    EXPECT_STREQ(AdCampaignTagNames::REWARD_PAWS, "reward-paws");
    EXPECT_STREQ(SoundNames::sfx_goohit, "sfx_goohit");
    EXPECT_EQ(SoundIds::FUEL_PICKUP, 6);
    // The factor is pi / 180, about 0.01745; the tolerance leaves room for rounding in the last
    // bits of a double.
    EXPECT_NEAR(WorldConstants::DEGREE_RADIANS * 180, M_PI, 1e-15);
    EXPECT_NEAR(WorldConstants::RADIANS_DEGREE * WorldConstants::DEGREE_RADIANS, 1.0, 1e-15);
}

} // namespace
} // namespace game
