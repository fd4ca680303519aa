#pragma once

#include "platform/serial/Amf3Value.hpp"
#include "platform/serial/ClassAliasRegistry.hpp"
#include "platform/storage/AtomicFileWriter.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A named store of values kept as one file "<name>.kvs" in a directory (app storage),
// the values held as one AMF3 object. Changes stay in memory until `persist`, which
// writes the whole store atomically, through the writer when one is given.
class KeyValueStore {
public:
    KeyValueStore(std::filesystem::path directory, std::string name,
                  std::shared_ptr<AtomicFileWriter> writer = nullptr,
                  const ClassAliasRegistry* aliases = nullptr);

    const std::string& name() const { return name_; }
    std::filesystem::path filePath() const;

    // Reads the stored file; a missing or unreadable one leaves the store empty (false).
    bool load();

    void setValue(std::string_view key, Amf3Value value);
    const Amf3Value* value(std::string_view key) const;
    std::size_t size() const { return data_->dynamicMembers.size(); }
    void clear();
    bool isDirty() const { return *dirty_; }

    // Writes the store when it changed: queued on the writer, else at once.
    void persist();
    // Writes at once whatever the writer, and waits for it.
    FileWriteOutcome persistNow();

private:
    std::vector<std::uint8_t> encoded() const;

    std::filesystem::path directory_;
    std::string name_;
    std::shared_ptr<AtomicFileWriter> writer_;
    const ClassAliasRegistry* aliases_;
    std::shared_ptr<Amf3Object> data_;
    // Shared with queued writes, so a failed one marks the store changed again.
    std::shared_ptr<bool> dirty_ = std::make_shared<bool>(false);
};

} // namespace platform
