#pragma once

#include "platform/storage/FreeSpaceProbe.hpp"

namespace platform {

// A probe that answers what the test set, whatever the directory.
class FixedFreeSpaceProbe : public FreeSpaceProbe {
public:
    explicit FixedFreeSpaceProbe(std::optional<std::uint64_t> bytes = std::uint64_t{1} << 30)
        : bytes_(bytes) {}
    void setFreeBytes(std::optional<std::uint64_t> bytes) { bytes_ = bytes; }
    std::optional<std::uint64_t> freeBytes(const std::filesystem::path&) const override {
        return bytes_;
    }

private:
    std::optional<std::uint64_t> bytes_;
};

} // namespace platform
