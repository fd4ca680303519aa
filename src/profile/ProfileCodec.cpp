/*
 * Converts profile members to AMF3 values for saving and back again for loading, choosing each
 * conversion from the member's C++ type. Encoding walks the saved names and turns each member into
 * a value; decoding looks the same names up in a stored object and assigns those that convert.
 * Objective sets take the longest path: their records go through a cache keyed by address, so a
 * record reached from the map and from several lists stays one object in both directions. A cache
 * lives for one public call, and decoding checks stored types, lengths and ids before it uses
 * them.
 */
#include "ProfileCodec.hpp"

#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

using platform::Amf3Object;
using platform::Amf3Value;

namespace {

// These names go both into the traits that encodeSet builds and into registerAliases, and the
// challenge one also names the element type of the encoded vectors, so all uses have to change
// together.
constexpr const char* progressAlias = "ObjectiveProgressData";
constexpr const char* challengeAlias = "ObjectiveChallengeData";

// encodeSet fills sealedValues by position, so this order must match its value list: the fourth
// name, awardedCoins, belongs to the fourth value. decodeSet finds fields by name and does not
// depend on the order.
const std::vector<std::string> challengeFields = {
    "id",       "description", "reward", "awardedCoins", "requirementType", "requirementValue",
    "completed"};
// The same positional rule ties these names to the second value list in encodeSet: the map, the
// full list, then the sub-level lists in rising order.
const std::vector<std::string> progressFields = {
    "challengesDictionary", "challenges",   "challenges_1", "challenges_2",
    "challenges_3",         "challenges_4", "challenges_5"};

// A stored number as a whole number held to [low, high]: a count past its type's limit
// reads as the limit, not as a value the game would then overflow.
std::optional<std::int64_t> wholeNumber(const Amf3Value& value, double low, double high) {
    auto number = value.asNumber();
    // NaN would pass through the clamp unchanged and leave the cast undefined, so it counts as no
    // number, and so does infinity.
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    // With int limits, 2.9 gives 2, -2.9 gives -2 and 3000000000 gives 2147483647. The cast is
    // defined because the clamp comes first and both callers pass limits that a double holds
    // exactly.
    return static_cast<std::int64_t>(std::clamp(std::trunc(*number), low, high));
}

std::optional<int> toInt(const Amf3Value& value) {
    auto v = wholeNumber(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!v)
        return std::nullopt;
    return static_cast<int>(*v);
}

// Takes a number in place of a boolean: 0 reads as false, 1 or -3 as true. Other types give none,
// which leaves the choice of a default to the caller.
std::optional<bool> toBool(const Amf3Value& value) {
    if (auto b = value.asBoolean())
        return b;
    if (auto n = value.asNumber())
        return *n != 0;
    return std::nullopt;
}

// Calls `each` with the elements of a list stored as a dense array or as a vector, at most
// `limit` of them, without copying the list first; false when the value is no list.
template <typename Each>
bool forEachListItem(const Amf3Value& value, std::size_t limit, Each&& each) {
    // Bounds each loop below: 100 items with a limit of 64 give 64 calls. An empty list gives no
    // calls but still counts as a list, and the callback has no way to end the walk early.
    auto firstOf = [limit](const auto& items) { return std::min(items.size(), limit); };
    if (auto array = value.asArray()) {
        for (std::size_t i = 0; i < firstOf(array->dense); ++i)
            each(array->dense[i]);
        return true;
    }
    auto vector = value.asVector();
    if (!vector)
        return false;
    switch (vector->kind) {
    case platform::Amf3VectorKind::Int:
        // Numeric vectors hold bare numbers, so each is wrapped as a value and the callback can
        // convert it just as it would an array element.
        for (std::size_t i = 0; i < firstOf(vector->ints); ++i)
            each(Amf3Value::integer(vector->ints[i]));
        break;
    case platform::Amf3VectorKind::UInt:
        for (std::size_t i = 0; i < firstOf(vector->uints); ++i)
            each(Amf3Value::integer(vector->uints[i]));
        break;
    case platform::Amf3VectorKind::Double:
        for (std::size_t i = 0; i < firstOf(vector->doubles); ++i)
            each(Amf3Value::number(vector->doubles[i]));
        break;
    case platform::Amf3VectorKind::Object:
        for (std::size_t i = 0; i < firstOf(vector->objects); ++i)
            each(vector->objects[i]);
        break;
    }
    return true;
}

// How many items a saved list can hold: what validation keeps of a longer one is its
// start, so a list from a file is never expanded past that.
std::size_t listCapacity(const std::string& name) {
    if (name == "hat_ul")
        return Application::hatTotal;
    if (name == "yourPetsArray")
        return Application::petsArray.size();
    // Also the answer for names that are not lists at all; decodeMember reads the capacity only in
    // its two plain list branches.
    return Application::worldTotal; // planet progress and best distances
}

// Far above the definitions' records of one sub-level.
constexpr std::size_t maxRecordsPerSubLevel = 64;

// The sub-level and the place in it that a record id of the form "<sub-level>_<index>"
// names; none for any other id.
std::optional<std::pair<int, int>> placeOfId(const std::string& id) {
    const auto split = id.find('_');
    // The sub-level must be exactly one character with something after the underscore: "2_13"
    // passes, while "_3", "2_" and "12_3" name no place.
    if (split == std::string::npos || split == 0 || split + 1 == id.size() || split > 1)
        return std::nullopt;
    const int subLevel = id[0] - '0';
    if (subLevel < 1 || subLevel > ObjectiveProgressData::subLevelCount)
        return std::nullopt;
    int index = 0;
    for (std::size_t i = split + 1; i < id.size(); ++i) {
        // The size test runs before the next digit is added, so index ends at 1000009 at most and
        // cannot overflow an int. For "2_13" it goes 0, 1, 13 and the result is the pair (2, 13).
        if (id[i] < '0' || id[i] > '9' || index > 100000)
            return std::nullopt;
        index = index * 10 + (id[i] - '0');
    }
    return std::make_pair(subLevel, index);
}

// A missing field and one of another type both give the fallback, so a damaged description does
// not cost the whole record. intOr follows the same rule for numbers.
std::string textOr(const Amf3Value* value, std::string fallback = {}) {
    if (value)
        if (auto* s = value->asString())
            return *s;
    return fallback;
}

int intOr(const Amf3Value* value, int fallback = 0) {
    if (value)
        if (auto v = toInt(*value))
            return *v;
    return fallback;
}

} // namespace

// State shared by the sets encoded in one call. The record keys are plain addresses, so the cache
// must not outlive the profile data it was filled from.
struct ProfileCodec::EncodeCache {
    std::shared_ptr<const platform::Amf3Traits> challengeTraits;
    std::shared_ptr<const platform::Amf3Traits> progressTraits;
    std::unordered_map<const ObjectiveChallengeData*, std::shared_ptr<Amf3Object>> records;
};

// Maps a stored object's address to the record made from it, so two references to one object give
// one record. The stored value has to stay alive while the cache is in use.
struct ProfileCodec::DecodeCache {
    std::unordered_map<const Amf3Object*, std::shared_ptr<ObjectiveChallengeData>> records;
};

void ProfileCodec::registerAliases(platform::ClassAliasRegistry& aliases) {
    for (const char* alias : {progressAlias, challengeAlias, "String", "int", "Date"})
        aliases.registerAlias(alias);
}

Amf3Value ProfileCodec::encodeSet(const ObjectiveProgressData& set, EncodeCache& cache) {
    // Both traits are filled together on first use, so testing one is enough. The objects made
    // here serve only to obtain the traits, which all later records and sets of this call then
    // share.
    if (!cache.challengeTraits) {
        cache.challengeTraits = Amf3Object::makeSealed(challengeAlias, challengeFields)->traits;
        cache.progressTraits = Amf3Object::makeSealed(progressAlias, progressFields)->traits;
    }
    auto recordOf = [&cache](const ObjectiveProgressData::Challenge& c) -> Amf3Value {
        // An empty slot becomes null instead of being skipped, so the records after it keep their
        // positions in the list.
        if (!c)
            return Amf3Value::null();
        // A reference to the cache slot: filling it below also stores the object, and the next
        // list that holds the same record gets that object back.
        auto& object = cache.records[c.get()];
        if (!object) {
            object = std::make_shared<Amf3Object>();
            object->traits = cache.challengeTraits;
            object->sealedValues = {
                Amf3Value::string(c->id),
                Amf3Value::string(c->description),
                Amf3Value::integer(c->reward),
                Amf3Value::integer(c->awardedCoins),
                Amf3Value::string(c->requirementType),
                Amf3Value::integer(c->requirementValue),
                Amf3Value::boolean(c->completed),
            };
        }
        return Amf3Value(object);
    };
    auto vectorOf = [&](const ObjectiveProgressData::ChallengeList& list) {
        auto vector = std::make_shared<platform::Amf3Vector>();
        vector->kind = platform::Amf3VectorKind::Object;
        vector->typeName = challengeAlias;
        for (const auto& c : list)
            vector->objects.push_back(recordOf(c));
        return Amf3Value(vector);
    };
    auto dictionary = std::make_shared<platform::Amf3Dictionary>();
    // Goes through the same recordOf as the lists, so a map entry and a list entry for one record
    // point to one AMF3 object.
    for (const auto& [id, c] : set.challengesDictionary)
        dictionary->entries.emplace_back(Amf3Value::string(id), recordOf(c));
    auto object = std::make_shared<Amf3Object>();
    object->traits = cache.progressTraits;
    object->sealedValues = {Amf3Value(dictionary),      vectorOf(set.challenges),
                            vectorOf(set.challenges_1), vectorOf(set.challenges_2),
                            vectorOf(set.challenges_3), vectorOf(set.challenges_4),
                            vectorOf(set.challenges_5)};
    return Amf3Value(object);
}

// Rebuilds a set in three passes: the id map settles which record stands for each id, the numbered
// lists place records in their sub-levels, and whatever is still unplaced goes where its id says.
// A value that is not an object gives null; missing or odd fields inside one only leave the set
// smaller.
Application::ProgressSet ProfileCodec::decodeSet(const Amf3Value& value, DecodeCache& cache) {
    auto object = value.asObject();
    if (!object)
        return nullptr;
    auto recordOf = [&cache](const Amf3Value& item) -> std::shared_ptr<ObjectiveChallengeData> {
        auto source = item.asObject();
        if (!source)
            return nullptr;
        auto& record = cache.records[source.get()];
        if (!record) {
            const Amf3Value* id = source->find("id");
            // The id is the one field a record cannot do without, since placing and sharing both
            // rest on it. The slot stays null in that case, so another reference to the same
            // object is simply checked again.
            if (!id || !id->asString())
                return nullptr;
            record = std::make_shared<ObjectiveChallengeData>(
                *id->asString(), textOr(source->find("description")), intOr(source->find("reward")),
                textOr(source->find("requirementType")), intOr(source->find("requirementValue")));
            record->awardedCoins = intOr(source->find("awardedCoins"));
            const Amf3Value* completed = source->find("completed");
            record->completed = completed && toBool(*completed).value_or(false);
        }
        return record;
    };

    // The id map names the canonical record of each id; a writer that did not share
    // records still gets one record per id.
    std::unordered_map<std::string, std::shared_ptr<ObjectiveChallengeData>> byId;
    if (const Amf3Value* map = object->find("challengesDictionary")) {
        if (auto dictionary = map->asDictionary()) {
            // The stored key is ignored in favour of the record's own id. When two entries carry
            // the same id, emplace keeps the first.
            for (const auto& [key, item] : dictionary->entries)
                if (auto record = recordOf(item))
                    byId.emplace(record->id, record);
        } else if (auto members = map->asObject()) {
            for (const auto& [key, item] : members->dynamicMembers)
                if (auto record = recordOf(item))
                    byId.emplace(record->id, record);
        }
    }
    auto set = std::make_shared<ObjectiveProgressData>();
    auto place = [&](int subLevel, const std::shared_ptr<ObjectiveChallengeData>& record) {
        // If the id is already known, emplace returns the earlier record and this copy is dropped.
        // Two separate objects with id "2_3", one in the map and one in a list, thus end as the
        // map's record.
        auto canonical = byId.emplace(record->id, record).first->second;
        // An id is placed once, so a record listed under sub-levels 1 and 2 stays in 1, which is
        // read first. The size test is needed as well as the list limit, because the unplaced
        // records also arrive here.
        if (!set->getChallenge(canonical->id) &&
            set->getLevelChallenges(subLevel).size() < maxRecordsPerSubLevel)
            set->addChallenge(subLevel, canonical);
    };
    for (int subLevel = 1; subLevel <= ObjectiveProgressData::subLevelCount; ++subLevel) {
        const Amf3Value* list = object->find("challenges_" + std::to_string(subLevel));
        if (!list)
            continue;
        forEachListItem(*list, maxRecordsPerSubLevel, [&](const Amf3Value& item) {
            if (auto record = recordOf(item))
                place(subLevel, record);
        });
    }
    // Records that stand only in the full list or in the id map go to the sub-level their
    // id names, in the order of their ids.
    std::vector<std::shared_ptr<ObjectiveChallengeData>> unplaced;
    auto keepUnplaced = [&](const std::shared_ptr<ObjectiveChallengeData>& record) {
        auto canonical = byId.emplace(record->id, record).first->second;
        // Ids that name no place are dropped here. That is what lets the sort and the last loop
        // dereference placeOfId without a test.
        if (!set->getChallenge(canonical->id) && placeOfId(canonical->id))
            unplaced.push_back(canonical);
    };
    if (const Amf3Value* list = object->find("challenges"))
        forEachListItem(*list, maxRecordsPerSubLevel * ObjectiveProgressData::subLevelCount,
                        [&](const Amf3Value& item) {
                            if (auto record = recordOf(item))
                                keepUnplaced(record);
                        });
    // Each key equals its record's id, so the emplace inside keepUnplaced finds an entry and
    // inserts nothing, which keeps this iteration valid. A record already gathered from the full
    // list is gathered twice, and place ignores the second.
    for (const auto& [id, record] : byId)
        keepUnplaced(record);
    // Compares sub-level first, then index as a number, so "1_9" comes before "1_10", which
    // comparing the text would reverse. It also removes the arbitrary order of the hash map.
    std::stable_sort(unplaced.begin(), unplaced.end(), [](const auto& a, const auto& b) {
        return *placeOfId(a->id) < *placeOfId(b->id);
    });
    for (const auto& record : unplaced)
        place(placeOfId(record->id)->first, record);
    return set;
}

Amf3Value ProfileCodec::encodeObjectives(const Application::ProgressSet& set) {
    EncodeCache cache;
    return set ? encodeSet(*set, cache) : Amf3Value::null();
}

Application::ProgressSet ProfileCodec::decodeObjectives(const Amf3Value& value) {
    DecodeCache cache;
    return decodeSet(value, cache);
}

// The branch is picked at compile time from the type the reference points to. A new member type
// needs a branch here and in decodeMember; without one it falls to the last branch, is written as
// undefined and is refused on reading.
Amf3Value ProfileCodec::encodeMember(const Application::MemberRef& ref, EncodeCache& cache) {
    return std::visit(
        [&cache](auto* member) -> Amf3Value {
            using T = std::remove_pointer_t<decltype(member)>;
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::uint32_t>) {
                return Amf3Value::integer(*member);
            } else if constexpr (std::is_same_v<T, bool>) {
                return Amf3Value::boolean(*member);
            } else if constexpr (std::is_same_v<T, double>) {
                return Amf3Value::number(*member);
            } else if constexpr (std::is_same_v<T, Application::Date>) {
                return *member ? Amf3Value::date(**member) : Amf3Value::null();
            } else if constexpr (std::is_same_v<T, std::vector<int>>) {
                auto array = std::make_shared<platform::Amf3Array>();
                for (int v : *member)
                    array->dense.push_back(Amf3Value::integer(v));
                return Amf3Value(array);
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                auto array = std::make_shared<platform::Amf3Array>();
                for (const auto& v : *member)
                    array->dense.push_back(Amf3Value::string(v));
                return Amf3Value(array);
            } else if constexpr (std::is_same_v<T, Application::ProgressSet>) {
                return *member ? encodeSet(**member, cache) : Amf3Value::null();
            } else {
                return Amf3Value::undefined(); // tables are never saved
            }
        },
        ref);
}

// Returns whether the member was assigned. Each branch converts into a local first and writes the
// member only on success.
bool ProfileCodec::decodeMember(const Application::MemberRef& ref, const Amf3Value& value,
                                std::size_t capacity, DecodeCache& cache) {
    return std::visit(
        [&](auto* member) -> bool {
            using T = std::remove_pointer_t<decltype(member)>;
            if constexpr (std::is_same_v<T, int>) {
                auto v = toInt(value);
                if (v)
                    *member = *v;
                return v.has_value();
            } else if constexpr (std::is_same_v<T, std::uint32_t>) {
                auto v = wholeNumber(value, 0, std::numeric_limits<std::uint32_t>::max());
                if (v)
                    *member = static_cast<std::uint32_t>(*v);
                return v.has_value();
            } else if constexpr (std::is_same_v<T, bool>) {
                auto v = toBool(value);
                if (v)
                    *member = *v;
                return v.has_value();
            } else if constexpr (std::is_same_v<T, double>) {
                auto v = value.asNumber();
                if (v)
                    *member = *v;
                return v.has_value();
            } else if constexpr (std::is_same_v<T, Application::Date>) {
                auto v = value.asDate();
                if (v && std::isfinite(v->ms))
                    *member = v->ms;
                return v && std::isfinite(v->ms);
            } else if constexpr (std::is_same_v<T, std::vector<int>>) {
                std::vector<int> list;
                bool usable = true;
                // One item that does not convert rejects the whole list, since skipping it would
                // shift later items to other positions. Items past the capacity are not looked at,
                // so they cannot cause a rejection.
                const bool isList = forEachListItem(value, capacity, [&](const Amf3Value& item) {
                    auto v = toInt(item);
                    usable = usable && v.has_value();
                    if (usable)
                        list.push_back(*v);
                });
                if (!isList || !usable)
                    return false;
                *member = std::move(list);
                return true;
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                std::vector<std::string> list;
                bool usable = true;
                const bool isList = forEachListItem(value, capacity, [&](const Amf3Value& item) {
                    usable = usable && item.asString();
                    if (usable)
                        list.push_back(*item.asString());
                });
                if (!isList || !usable)
                    return false;
                *member = std::move(list);
                return true;
            } else if constexpr (std::is_same_v<T, Application::ProgressSet>) {
                auto set = decodeSet(value, cache);
                if (!set)
                    return false;
                *member = std::move(set);
                return true;
            } else {
                return false;
            }
        },
        ref);
}

std::shared_ptr<Amf3Object> ProfileCodec::buildProfileObject(int id) {
    EncodeCache cache;
    auto object = Amf3Object::makeDynamic();
    object->dynamicMembers.reserve(Application::savePropertyNames.size() + 1);
    // Every saved name must be known to findMember, because its result is dereferenced unchecked
    // here and in applyProfileObject. One cache serves all names, so sets that share a record also
    // share its encoded object.
    for (const auto& name : Application::savePropertyNames)
        object->dynamicMembers.emplace_back(name,
                                            encodeMember(*Application::findMember(name), cache));
    object->dynamicMembers.emplace_back("id", Amf3Value::integer(id));
    return object;
}

Amf3Value ProfileCodec::memberValue(const std::string& name) {
    auto ref = Application::findMember(name);
    if (!ref)
        return Amf3Value::undefined();
    // The cache covers this one member only, so nothing is shared with values from other calls.
    EncodeCache cache;
    return encodeMember(*ref, cache);
}

std::vector<std::string> ProfileCodec::applyProfileObject(const Amf3Object& object) {
    DecodeCache cache;
    std::vector<std::string> failed;
    for (const auto& name : Application::savePropertyNames) {
        const Amf3Value* value = object.find(name);
        // A missing or null value is not a failure: the member keeps what it had and its name is
        // not reported.
        if (!value || value->isNullish())
            continue;
        // A failure does not stop the loop, so the names after it are still applied and the
        // profile may end partly updated.
        if (!decodeMember(*Application::findMember(name), *value, listCapacity(name), cache))
            failed.push_back(name);
    }
    return failed;
}

} // namespace game
