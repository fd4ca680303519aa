#pragma once

#include <set>
#include <string>
#include <string_view>

namespace platform {

// The class aliases a decoder may build typed objects for. A typed object whose alias is
// not registered makes the decode fail, so an outside file cannot name arbitrary types.
class ClassAliasRegistry {
public:
    void registerAlias(std::string alias) { aliases_.insert(std::move(alias)); }
    bool isRegistered(std::string_view alias) const {
        return aliases_.find(alias) != aliases_.end();
    }
    std::size_t size() const { return aliases_.size(); }

private:
    std::set<std::string, std::less<>> aliases_;
};

} // namespace platform
