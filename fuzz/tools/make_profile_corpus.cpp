// Writes the fuzzers' seed corpus: real profile files (new, mid-game, full), profiles with
// their counts at and past the ends of their ranges, the file a launch on the fullest of
// them writes for the next launch, one value of every kind, and the reference bombs (one
// payload, 2000 references to it). Run from the repository root:
// make_profile_corpus fuzz/corpus
#include "Application.hpp"
#include "profile/ProfileCodec.hpp"

#include "platform/serial/Amf3Encoder.hpp"
#include "support/HostileProfiles.hpp"
#include "support/LimitProfiles.hpp"

#include <cstdio>
#include <fstream>
#include <unistd.h>

using game::Application;
using platform::Amf3Value;

namespace {

// Encodes before the file is opened, so a value that cannot be encoded ends the run with status 1
// and leaves an earlier seed of that name as it was.
void write(const std::filesystem::path& path, const Amf3Value& value) {
    auto encoded = platform::Amf3Encoder().encode(value);
    if (!encoded.ok()) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), encoded.error.c_str());
        std::exit(1);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(encoded.bytes.data()),
              static_cast<std::streamsize>(encoded.bytes.size()));
    std::printf("%s: %zu bytes\n", path.c_str(), encoded.bytes.size());
}

// For bytes that are already a finished file: the hostile inputs skip the encoder and go to disk
// as built.
void writeBytes(const std::filesystem::path& path, const hostile::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    std::printf("%s: %zu bytes\n", path.c_str(), bytes.size());
}

// Takes whatever Application's static members hold at the moment of the call, so main first sets
// them and then calls this for each state to be saved.
Amf3Value profile() {
    return Amf3Value(game::ProfileCodec::buildProfileObject(0));
}

// The one object sits twice in the dense part and once more as the dictionary's key, and "value"
// occurs as two strings, so the seed covers repeated items, which AMF3 can store as references.
Amf3Value everyKind() {
    auto array = std::make_shared<platform::Amf3Array>();
    array->associative.emplace_back("key", Amf3Value::string("value"));
    auto object = platform::Amf3Object::makeDynamic();
    object->set("n", Amf3Value::number(2.5));
    auto ints = std::make_shared<platform::Amf3Vector>();
    ints->kind = platform::Amf3VectorKind::Int;
    ints->ints = {1, -1};
    auto uints = std::make_shared<platform::Amf3Vector>();
    uints->kind = platform::Amf3VectorKind::UInt;
    uints->uints = {7};
    auto doubles = std::make_shared<platform::Amf3Vector>();
    doubles->kind = platform::Amf3VectorKind::Double;
    doubles->doubles = {0.5};
    auto dictionary = std::make_shared<platform::Amf3Dictionary>();
    dictionary->entries.emplace_back(Amf3Value(object), Amf3Value::integer(1));
    auto bytes = std::make_shared<platform::Amf3ByteArray>();
    bytes->bytes = {1, 2, 3};
    // 1 << 29 is 536870912, above 268435455, the largest number AMF3's 29-bit integer type can
    // hold; -5 covers negative numbers.
    array->dense = {Amf3Value::undefined(),
                    Amf3Value::null(),
                    Amf3Value::boolean(true),
                    Amf3Value::boolean(false),
                    Amf3Value::integer(-5),
                    Amf3Value::integer(1 << 29),
                    Amf3Value::string("value"),
                    Amf3Value::date(1.7e12),
                    Amf3Value::xml("<x/>", false),
                    Amf3Value(object),
                    Amf3Value(object),
                    Amf3Value(ints),
                    Amf3Value(uints),
                    Amf3Value(doubles),
                    Amf3Value(dictionary),
                    Amf3Value(bytes)};
    return Amf3Value(array);
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : "fuzz/corpus";
    std::filesystem::create_directories(dir);
    // Fixed before startup, so a time that reaches a profile through this hook is the same in
    // every run; the dates set below, 1.69e12 and 1.6e12, both lie before it.
    Application::hooks.dateNow = [] { return 1.7e12; };
    Application::startup(); // no storage: a new profile, nothing written
    write(dir / "profile_new.amf", profile());

    // These assignments pile up: the full profile further down starts from this state, and
    // gamePlays, for one, is still 23 there.
    Application::gamePlays = 23;
    Application::total_coins = 4312;
    Application::total_paws = 6;
    Application::planetLevel_1 = 3;
    Application::planetProgress_1 = {3, 3, 1, 0, 0};
    Application::bestDist_1 = {310, 460, 402, 0, 0};
    Application::yourPetsArray = {"cat", "bunny"};
    Application::bunny_ul = true;
    for (int hat : {12, 32, 4, 5, 40, 16, 14})
        Application::setHatUnlocked(hat);
    Application::setPetHatType("bunny", 32);
    Application::cat_rocketFuel = 2;
    Application::cannon = 2;
    Application::lastAdTime = 1.69e12;
    for (const char* id : {"1_0", "1_1", "1_3", "2_2", "3_4"})
        Application::lvl_1_objectives->setChallengeComplete(id);
    write(dir / "profile_mid.amf", profile());

    Application::total_coins = 999999;
    Application::total_paws = 321;
    Application::cannon = 4;
    Application::yourPetsArray = Application::petsArray;
    // Builds member names from the pet's, so "bunny" reaches bunny_ul, bunny_rocketFuel and
    // bunny_coinMagnet, and the loop follows petsArray when that list changes.
    for (const auto& pet : Application::petsArray) {
        Application::setNumber(pet + "_ul", 1);
        Application::setNumber(pet + "_rocketFuel", 3);
        Application::setNumber(pet + "_coinMagnet", 3);
    }
    // Hats 43, 48 and 62 are passed over, and the mid-game list above has none of them either.
    for (int hat = 0; hat < Application::hatTotal; ++hat)
        if (hat != 43 && hat != 48 && hat != 62)
            Application::setHatUnlocked(hat);
    // The pointers looked up here are used unchecked, so the members named must exist for levels 1
    // to 4.
    for (int level = 1; level <= 4; ++level) {
        Application::setNumber("planet_" + std::to_string(level), 1);
        Application::setNumber("planetLevel_" + std::to_string(level), 5);
        *Application::intListMember("planetProgress_" + std::to_string(level)) = {3, 3, 3, 3, 3};
        *Application::intListMember("bestDist_" + std::to_string(level)) = {900, 950, 1000, 1100,
                                                                            3400};
        auto set = *Application::objectivesMember("lvl_" + std::to_string(level) + "_objectives");
        for (const auto& c : set->challenges) {
            c->completed = true;
            c->awardedCoins = c->reward;
        }
    }
    Application::tut1 = Application::tut6 = Application::tut9 = true;
    Application::isCoinDoublerEnabled = true;
    Application::coinDoublerStartDate = 1.6e12;
    write(dir / "profile_full.amf", profile());
    write(dir / "every_kind.amf", everyKind());

    // There is still no storage, so this starts over from a new profile before the limit rows are
    // built.
    Application::startup();
    for (const auto& row : limits::all())
        write(dir / ("limits_" + std::string(row.name) + ".amf"),
              Amf3Value(limits::storedProfile(row)));
    // A launch on the fullest wallets that is granted and spends: what the next one reads.
    const auto storage = std::filesystem::temp_directory_path() /
                         ("make_profile_corpus_" + std::to_string(::getpid()));
    // Must exist before the write below, as an output stream makes no directories; the process id
    // in the name keeps two runs at once apart.
    std::filesystem::create_directories(storage);
    write(storage / Application::playerFileName,
          Amf3Value(limits::storedProfile(limits::all().front())));
    // Comes after the file is in place and before startup, so that this startup can find the
    // stored profile instead of making a new one.
    Application::setEnvironment({storage, nullptr, nullptr, nullptr});
    Application::startup();
    Application::applyProductToInventory("zv_earn_coins");
    Application::applyProductToInventory("zv_earn_paws");
    Application::buy(Application::pawPrice, "coins");
    // Storage is detached before its directory is deleted; the state after the purchases stays in
    // Application's members for profile() to read.
    Application::setEnvironment({});
    std::filesystem::remove_all(storage);
    write(dir / "limits_second_launch.amf", profile());
    using hostile::Payload;
    // Copying the payload out for each reference would take 400,000 x 2000 = 800,000,000 units of
    // it from one short file.
    writeBytes(dir / "bomb_xml.amf", hostile::referenceBomb(Payload::Xml, 400'000, 2000));
    writeBytes(dir / "bomb_string.amf", hostile::referenceBomb(Payload::String, 400'000, 2000));
    writeBytes(dir / "bomb_bytes.amf", hostile::referenceBomb(Payload::ByteArray, 400'000, 2000));
    writeBytes(dir / "long_vector.amf", hostile::giantIntVector(20'000));
    return 0;
}
