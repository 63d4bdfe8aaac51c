// The count block a channel file holds for the given values: each as integer text
// right-aligned in 8 characters, CR LF after every eighth value.
#pragma once

#include <string>
#include <vector>

namespace trelvo::test {

inline std::string countBlockText(const std::vector<long long>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string t = values[i] < 0 ? std::to_string(values[i]) : " " + std::to_string(values[i]);
        if (t.size() < 8) t.insert(0, 8 - t.size(), ' ');
        out += t;
        if ((i + 1) % 8 == 0) out += "\r\n";
    }
    return out;
}

} // namespace trelvo::test
