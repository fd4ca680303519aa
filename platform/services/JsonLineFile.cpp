#include "platform/services/JsonLineFile.hpp"

#include <fstream>
#include <stdexcept>
#include <utility>

namespace platform {

JsonLineFile::JsonLineFile(std::filesystem::path path) : path_(std::move(path)) {}

void JsonLineFile::append(const nlohmann::json& record) {
    std::lock_guard lock(mutex_);
    std::error_code ignored;
    if (path_.has_parent_path()) {
        std::filesystem::create_directories(path_.parent_path(), ignored);
    }
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    if (!out) {
        throw std::runtime_error("cannot open " + path_.string());
    }
    out << record.dump() << '\n';
    out.flush();
    if (!out) {
        throw std::runtime_error("cannot write " + path_.string());
    }
}

} // namespace platform
