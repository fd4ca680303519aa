#include "platform/services/ServiceSettings.hpp"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

ServiceSettings ServiceSettings::load(const std::filesystem::path& file,
                                      EnvironmentLookup environment) {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in) {
        text.resize(MAX_FILE_BYTES + 1);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
        if (text.size() > MAX_FILE_BYTES) {
            // A line cut at the limit would give a wrong value: it is left out.
            const auto lastEnd = text.rfind('\n', MAX_FILE_BYTES - 1);
            text.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
        }
    }
    return parse(text, std::move(environment));
}

ServiceSettings ServiceSettings::parse(const std::string& text, EnvironmentLookup environment) {
    ServiceSettings settings;
    settings.environment_ = std::move(environment);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::string trimmed = trim(line);
        if (trimmed.empty() || trimmed[0] == '#') {
            continue;
        }
        const auto equals = trimmed.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string name = trim(trimmed.substr(0, equals));
        if (!name.empty()) {
            settings.values_[name] = trim(trimmed.substr(equals + 1));
        }
    }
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
    for (char c : name) {
        out += std::isalnum(static_cast<unsigned char>(c))
                   ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                   : '_';
    }
    return out;
}

std::optional<std::string> ServiceSettings::get(const std::string& name) const {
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
