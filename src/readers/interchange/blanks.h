// Blank handling shared by the interchange readers: trimming removes blanks only, never tabs.
#pragma once

#include <string>
#include <string_view>

namespace trelvo {

inline std::string trimBlanks(std::string_view s) {
    const std::size_t from = s.find_first_not_of(' ');
    if (from == std::string_view::npos) return {};
    return std::string(s.substr(from, s.find_last_not_of(' ') - from + 1));
}

inline bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

} // namespace trelvo
