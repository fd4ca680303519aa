#pragma once

#include "platform/serial/ClassAliasRegistry.hpp"

namespace fuzzing {

// The aliases the profile file registers, so typed records are built as in the game.
inline const platform::ClassAliasRegistry& profileAliases() {
    static const platform::ClassAliasRegistry aliases = [] {
        platform::ClassAliasRegistry r;
        for (const char* alias :
             {"ObjectiveProgressData", "ObjectiveChallengeData", "String", "int", "Date"})
            r.registerAlias(alias);
        return r;
    }();
    return aliases;
}

} // namespace fuzzing
