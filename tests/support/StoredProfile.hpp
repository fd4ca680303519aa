/*
 * Decodes the saved profile straight from disk, so a test sees what was written and not what the
 * game holds in memory.
 */
#pragma once

#include "platform/serial/Amf3Decoder.hpp"
#include "profile/ProfileCodec.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace testsupport {

// The coins of the profile file in `storage`, or -1 without a readable one.
inline int storedCoins(const std::filesystem::path& storage) {
    std::ifstream in(storage / "playerdata.bin", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    platform::ClassAliasRegistry aliases;
    game::ProfileCodec::registerAliases(aliases);
    auto decoded = platform::Amf3Decoder(&aliases).decode(bytes);
    auto object = decoded.ok() ? decoded.value.asObject() : nullptr;
    const auto* coins = object ? object->find("total_coins") : nullptr;
    // A profile without a whole-number coin entry gives -1 too, so the result alone does not tell
    // which step failed.
    return coins && coins->asInteger() ? static_cast<int>(*coins->asInteger()) : -1;
}

} // namespace testsupport
