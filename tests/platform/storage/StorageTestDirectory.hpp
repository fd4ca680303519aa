/*
 * Builds a folder under the system temp path whose name joins the tag, the process id and a
 * counter, so two instances or two test processes do not share one.
 */
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

// A fresh directory per test, removed afterwards.
class StorageTestDirectory {
public:
    explicit StorageTestDirectory(const std::string& tag) {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("fluxpaws-" + tag + "-" + std::to_string(::getpid()) + "-" +
                 std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~StorageTestDirectory() {
        // With an error_code the removal reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    std::size_t entryCount() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_))
            ++n;
        return n;
    }

private:
    std::filesystem::path path_;
};
