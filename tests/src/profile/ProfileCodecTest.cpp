#include "profile/ProfileCodec.hpp"

#include "platform/serial/Amf3Decoder.hpp"
#include "platform/serial/Amf3Encoder.hpp"

#include <gtest/gtest.h>

using game::ObjectiveChallengeData;
using game::ObjectiveProgressData;
using game::ProfileCodec;
using platform::Amf3Value;

namespace {

using Bytes = std::vector<std::uint8_t>;

// An inline string of fewer than 64 bytes: its length header, then its bytes.
void text(Bytes& out, const std::string& s) {
    out.push_back(static_cast<std::uint8_t>(s.size() << 1 | 1));
    out.insert(out.end(), s.begin(), s.end());
}

} // namespace

// One set with one record, written out by hand: the record stands in full once, inside
// the id map, and the lists refer back to it (object 2); repeated texts are string
// references.
TEST(ProfileCodec, SubQuestSetGoldenBytes) {
    auto set = std::make_shared<ObjectiveProgressData>();
    set->addChallenge(1, std::make_shared<ObjectiveChallengeData>("1_0", "d", 75, "coins", 15));

    Bytes expected = {0x0A, 0x73};
    text(expected, "ObjectiveProgressData"); // string 0
    for (const char* name : {"challengesDictionary", "challenges", "challenges_1", "challenges_2",
                             "challenges_3", "challenges_4", "challenges_5"})
        text(expected, name);                                  // strings 1-7
    expected.insert(expected.end(), {0x11, 0x03, 0x00, 0x06}); // dictionary, one pair, strong
    text(expected, "1_0");                                     // string 8
    expected.insert(expected.end(), {0x0A, 0x73});
    text(expected, "ObjectiveChallengeData"); // string 9
    for (const char* name : {"id", "description", "reward", "awardedCoins", "requirementType",
                             "requirementValue", "completed"})
        text(expected, name);
    expected.insert(expected.end(), {0x06, 0x10, 0x06}); // id by reference to string 8
    text(expected, "d");
    expected.insert(expected.end(), {0x04, 0x4B, 0x04, 0x00, 0x06});
    text(expected, "coins");
    expected.insert(expected.end(), {0x04, 0x0F, 0x02});
    // challenges and challenges_1: one element, the record by object reference.
    for (int i = 0; i < 2; ++i)
        expected.insert(expected.end(), {0x10, 0x03, 0x00, 0x12, 0x0A, 0x04});
    for (int i = 0; i < 4; ++i)
        expected.insert(expected.end(), {0x10, 0x01, 0x00, 0x12});

    auto encoded = platform::Amf3Encoder().encode(ProfileCodec::encodeObjectives(set));
    ASSERT_TRUE(encoded.ok());
    EXPECT_EQ(encoded.bytes, expected);

    platform::ClassAliasRegistry aliases;
    ProfileCodec::registerAliases(aliases);
    auto decoded = platform::Amf3Decoder(&aliases).decode(expected);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    auto loaded = ProfileCodec::decodeObjectives(decoded.value);
    ASSERT_TRUE(loaded);
    loaded->setChallengeComplete("1_0");
    EXPECT_TRUE(loaded->getLevelChallenges(1).at(0)->completed);
    EXPECT_EQ(loaded->challenges.at(0)->reward, 75);
    EXPECT_EQ(loaded->challenges.at(0)->requirementType, "coins");
}

// Another writer may store lists as dense arrays and the id map as a plain object.
TEST(ProfileCodec, SubQuestSetFromArraysAndAPlainMapLoads) {
    auto record = platform::Amf3Object::makeSealed(
        "ObjectiveChallengeData", {"completed", "requirementValue", "id", "reward"});
    record->sealedValues = {Amf3Value::boolean(true), Amf3Value::number(3),
                            Amf3Value::string("5_2"), Amf3Value::integer(550)};
    auto map = platform::Amf3Object::makeDynamic();
    map->set("5_2", Amf3Value(record));
    auto list = std::make_shared<platform::Amf3Array>();
    list->dense = {Amf3Value(record), Amf3Value::string("not a record")};
    auto set = platform::Amf3Object::makeDynamic();
    set->set("challengesDictionary", Amf3Value(map));
    set->set("challenges", Amf3Value(list));
    set->set("challenges_5", Amf3Value(list));
    set->set("challenges_9", Amf3Value(list));

    auto loaded = ProfileCodec::decodeObjectives(Amf3Value(set));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->challengeTotal(), 1);
    auto c = loaded->getChallenge("5_2");
    ASSERT_TRUE(c);
    EXPECT_EQ(loaded->getLevelChallenges(5).at(0), c);
    EXPECT_TRUE(c->completed);
    EXPECT_EQ(c->requirementValue, 3);
    EXPECT_EQ(c->reward, 550);
    EXPECT_EQ(c->description, "");
    EXPECT_FALSE(ProfileCodec::decodeObjectives(Amf3Value::string("x")));
}
