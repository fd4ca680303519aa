#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

// Identifiers and keys of the outside services, read from a settings file and the
// environment; nothing of them is built into the program.
//
// File form: one "name = value" per line; blank lines and lines starting with '#'
// are skipped. The environment variable FLUXPAWS_<NAME> (the name in capitals, dots
// and hyphens as underscores) overrides the file. An empty value counts as unset.
class ServiceSettings {
public:
    using EnvironmentLookup = std::function<std::optional<std::string>(const std::string&)>;

    // Read of the file at most: it lies in the app-storage folder, where anything may stand.
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;

    ServiceSettings() = default;
    // A missing or unreadable file gives no entries from the file; of a longer one, the
    // whole lines within MAX_FILE_BYTES.
    static ServiceSettings load(const std::filesystem::path& file,
                                EnvironmentLookup environment = processEnvironment());
    static ServiceSettings parse(const std::string& text,
                                 EnvironmentLookup environment = EnvironmentLookup{});
    static EnvironmentLookup processEnvironment();
    static std::string environmentName(const std::string& name);

    std::optional<std::string> get(const std::string& name) const;
    void set(const std::string& name, std::string value) { values_[name] = std::move(value); }

private:
    std::map<std::string, std::string> values_;
    EnvironmentLookup environment_;
};

} // namespace platform
