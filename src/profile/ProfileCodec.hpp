#pragma once

#include "Application.hpp"

#include "platform/serial/Amf3Value.hpp"

#include <memory>
#include <string>
#include <unordered_map>

namespace game {

// Turns the profile's members into the file's AMF3 values and back. Sub-quest records
// shared by a set's id map and lists become one shared AMF3 object, and decode back into
// one shared record.
class ProfileCodec {
public:
    static void registerAliases(platform::ClassAliasRegistry& aliases);

    // The whole profile as one anonymous object: the 77 names and "id".
    static std::shared_ptr<platform::Amf3Object> buildProfileObject(int id);
    // One member's value by its saved name (undefined for an unknown name).
    static platform::Amf3Value memberValue(const std::string& name);

    // Assigns every saved name the object holds with a value that is not null. A value
    // that cannot be converted leaves its member as it was; the names that failed are
    // returned.
    static std::vector<std::string> applyProfileObject(const platform::Amf3Object& object);

    static platform::Amf3Value encodeObjectives(const Application::ProgressSet& set);
    // None when the value is not a usable set.
    static Application::ProgressSet decodeObjectives(const platform::Amf3Value& value);

private:
    struct EncodeCache;
    struct DecodeCache;
    static platform::Amf3Value encodeMember(const Application::MemberRef& ref, EncodeCache& cache);
    // A list member takes at most `capacity` items of a stored list.
    static bool decodeMember(const Application::MemberRef& ref, const platform::Amf3Value& value,
                             std::size_t capacity, DecodeCache& cache);
    static platform::Amf3Value encodeSet(const ObjectiveProgressData& set, EncodeCache& cache);
    static Application::ProgressSet decodeSet(const platform::Amf3Value& value, DecodeCache& cache);
};

} // namespace game
