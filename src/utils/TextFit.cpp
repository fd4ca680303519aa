#include "utils/TextFit.hpp"

#include <string>
#include <vector>

namespace game {

namespace {

constexpr double SLACK = 0.01;

bool fits(const platform::TextField& field, double maxWidth, double maxHeight) {
    const platform::Rectangle bounds = field.textBounds();
    return bounds.width <= maxWidth + SLACK && bounds.height <= maxHeight + SLACK;
}

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::string cutAt(std::string_view text, std::size_t end) {
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\n' || text[end - 1] == '\r')) {
        --end;
    }
    std::string cut(text.substr(0, end));
    cut += TextFit::ELLIPSIS;
    return cut;
}

} // namespace

bool TextFit::fit(platform::TextField& field, std::string_view text, double maxWidth,
                  double maxHeight) {
    // Blank space at either end shows nothing and would only push the words away.
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.size() <= MAX_BYTES) {
        field.setText(std::string(text));
        if (fits(field, maxWidth, maxHeight)) {
            return false;
        }
    }
    // Where a cut may fall: before each character of the part that could ever show.
    const std::string_view head = text.substr(0, MAX_BYTES);
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (!continuationByte(head[i])) {
            cuts.push_back(i);
        }
    }
    // The longest cut that fits; the empty one ("...") when none does.
    std::size_t low = 0;
    std::size_t high = cuts.size();
    while (high - low > 1) {
        const std::size_t mid = (low + high) / 2;
        field.setText(cutAt(head, cuts[mid]));
        if (fits(field, maxWidth, maxHeight)) {
            low = mid;
        } else {
            high = mid;
        }
    }
    field.setText(cutAt(head, cuts.empty() ? 0 : cuts[low]));
    if (!fits(field, maxWidth, maxHeight)) {
        field.setText("");
    }
    return true;
}

bool TextFit::fitToBox(platform::TextField& field, std::string_view text) {
    return fit(field, text, field.boxWidth(), field.boxHeight());
}

} // namespace game
