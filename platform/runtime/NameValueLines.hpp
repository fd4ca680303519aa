#pragma once

#include <functional>
#include <string_view>

namespace platform {

// The settings files' form: one "name = value" a line, both sides trimmed. Blank lines,
// lines starting with '#', lines without '=' and lines with an empty name are skipped.
void forEachNameValue(
    std::string_view text,
    const std::function<void(std::string_view name, std::string_view value)>& visit);

} // namespace platform
