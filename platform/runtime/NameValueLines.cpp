/*
 * Walks settings text line by line and hands the visitor views into the caller's text, valid only
 * as long as that text is.
 */
#include "platform/runtime/NameValueLines.hpp"

namespace platform {
namespace {

std::string_view trim(std::string_view text) {
    // Trimming '\r' lets files with CRLF line ends read the same.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

} // namespace

void forEachNameValue(
    std::string_view text,
    const std::function<void(std::string_view name, std::string_view value)>& visit) {
    while (!text.empty()) {
        // Without a final newline this is npos, which substr takes as the rest.
        const auto end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // The first '=' splits, so "a = b=c" gives "b=c" as the value.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view name = trim(line.substr(0, equals));
        if (!name.empty()) {
            visit(name, trim(line.substr(equals + 1)));
        }
    }
}

} // namespace platform
