/*
 * Answers lookups of named settings from an environment lookup first and from stored values
 * second. load() reads a bounded piece of a file and hands it to parse(), which fills the map and
 * keeps the lookup. get() asks the lookup anew on each call, so it also overrides a value stored
 * by set().
 */
#include "platform/services/ServiceSettings.hpp"

#include "platform/runtime/FileRead.hpp"
#include "platform/runtime/NameValueLines.hpp"

#include <cctype>
#include <cstdlib>

namespace platform {

ServiceSettings ServiceSettings::load(const std::filesystem::path& file,
                                      EnvironmentLookup environment) {
    // The one byte beyond the limit tells a longer file from one that fits exactly.
    std::string text = readFileStart(file, MAX_FILE_BYTES + 1).value_or("");
    if (text.size() > MAX_FILE_BYTES) {
        // A line cut at the limit would give a wrong value: it is left out.
        const auto lastEnd = text.rfind('\n', MAX_FILE_BYTES - 1);
        text.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    }
    return parse(text, std::move(environment));
}

ServiceSettings ServiceSettings::parse(const std::string& text, EnvironmentLookup environment) {
    ServiceSettings settings;
    settings.environment_ = std::move(environment);
    forEachNameValue(text, [&settings](std::string_view name, std::string_view value) {
        // When a name appears twice, the later line wins.
        settings.values_[std::string(name)] = std::string(value);
    });
    return settings;
}

ServiceSettings::EnvironmentLookup ServiceSettings::processEnvironment() {
    return [](const std::string& variable) -> std::optional<std::string> {
        const char* value = std::getenv(variable.c_str());
        if (!value) {
            return std::nullopt;
        }
        return std::string(value);
    };
}

std::string ServiceSettings::environmentName(const std::string& name) {
    std::string out = "FLUXPAWS_";
    // "mediation.local.load_ms" becomes FLUXPAWS_MEDIATION_LOCAL_LOAD_MS; names that differ only
    // in case or punctuation share one variable.
    for (char c : name) {
        out += std::isalnum(static_cast<unsigned char>(c))
                   ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                   : '_';
    }
    return out;
}

std::optional<std::string> ServiceSettings::get(const std::string& name) const {
    // Calling an empty std::function throws, and default-constructed settings hold one.
    if (environment_) {
        if (auto value = environment_(environmentName(name)); value && !value->empty()) {
            return value;
        }
    }
    auto found = values_.find(name);
    if (found == values_.end() || found->second.empty()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace platform
