/*
 * Keeps values by name in one dynamic AMF3 object and moves that object to and from a file. load
 * decodes the file into a fresh object, setValue and clear change it in memory and raise the dirty
 * flag, and persist or persistNow encode it whole and write it. Queued writes share the flag, so a
 * failure reported later makes the next persist try again.
 */
#include "platform/storage/KeyValueStore.hpp"

#include "platform/runtime/Log.hpp"
#include "platform/serial/Amf3Decoder.hpp"
#include "platform/serial/Amf3Encoder.hpp"

#include <fstream>
#include <iterator>

namespace platform {

KeyValueStore::KeyValueStore(std::filesystem::path directory, std::string name,
                             std::shared_ptr<AtomicFileWriter> writer,
                             const ClassAliasRegistry* aliases)
    : directory_(std::move(directory)), name_(std::move(name)), writer_(std::move(writer)),
      aliases_(aliases), data_(Amf3Object::makeDynamic()) {}

std::filesystem::path KeyValueStore::filePath() const {
    return directory_ / (name_ + ".kvs");
}

// On failure the values and dirty flag held before the call stay as they were; the object is
// swapped after the checks pass.
bool KeyValueStore::load() {
    std::ifstream in(filePath(), std::ios::binary);
    if (!in)
        return false;
    // The extra parentheses stop this line from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    auto result = Amf3Decoder(aliases_).decode(bytes);
    auto object = result.ok() ? result.value.asObject() : nullptr;
    // The "not an object" message also covers an object that has a class name or is not dynamic.
    if (!object || !object->traits || !object->traits->dynamic ||
        !object->traits->className.empty()) {
        logLine("key-value store " + name_ +
                " unreadable: " + (result.ok() ? std::string("not an object") : result.error));
        return false;
    }
    data_ = Amf3Object::makeDynamic();
    data_->dynamicMembers = object->dynamicMembers;
    *dirty_ = false;
    return true;
}

void KeyValueStore::setValue(std::string_view key, Amf3Value value) {
    if (key.empty())
        return; // the format cannot hold an empty member name
    data_->set(key, std::move(value));
    *dirty_ = true;
}

// Scans the members in order. The pointer leads into the live object, so do not keep it across
// setValue, clear or load.
const Amf3Value* KeyValueStore::value(std::string_view key) const {
    for (const auto& [name, item] : data_->dynamicMembers)
        if (name == key)
            return &item;
    return nullptr;
}

void KeyValueStore::clear() {
    data_ = Amf3Object::makeDynamic();
    *dirty_ = true;
}

std::vector<std::uint8_t> KeyValueStore::encoded() const {
    auto result = Amf3Encoder().encode(Amf3Value(data_));
    if (!result.ok())
        logLine("key-value store " + name_ + " not encodable: " + result.error);
    return result.bytes;
}

void KeyValueStore::persist() {
    if (!*dirty_)
        return;
    if (!writer_) {
        persistNow();
        return;
    }
    // Empty bytes mean the encoding failed; returning before the flag is lowered lets a later
    // persist try again.
    auto bytes = encoded();
    if (bytes.empty())
        return;
    *dirty_ = false;
    // The flag is already down, so a setValue made while the job waits raises it again and a
    // successful completion leaves it up. The lambda copies the name and the flag pointer instead
    // of `this`, because the store may be gone when the completion is drained.
    writer_->write(filePath(), std::move(bytes),
                   [storeName = name_, dirty = dirty_](const FileWriteOutcome& outcome) {
                       if (outcome.ok)
                           return;
                       *dirty = true;
                       logLine("key-value store " + storeName + " not written: " + outcome.error);
                   });
}

// Ignores the dirty flag and the writer, and lowers the flag only when the write succeeded.
FileWriteOutcome KeyValueStore::persistNow() {
    auto bytes = encoded();
    if (bytes.empty())
        return {false, "not encodable"};
    auto outcome = AtomicFileWriter::writeNow(filePath(), bytes);
    if (outcome.ok)
        *dirty_ = false;
    else
        logLine("key-value store " + name_ + " not written: " + outcome.error);
    return outcome;
}

} // namespace platform
