// Text files named ".spc" (other programs' exports): a channel text of one number per line, or
// a two-column text of an abscissa and a value per line, the numbers apart by blanks, tabs,
// commas or semicolons; blank lines are skipped. Any other text is rejected in words.
#include "readers/optical/optical.h"

#include "model/formats/optical.h"
#include "model/source.h"
#include "runtime/bytefile.h"
#include "runtime/paths.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo {
namespace {

bool separator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ';';
}

// The numbers of a line; false when a part of it is not a number.
bool numbersOf(std::string_view line, std::vector<double>& v) {
    v.clear();
    std::size_t p = 0;
    for (;;) {
        while (p < line.size() && separator(line[p])) ++p;
        if (p == line.size()) return true;
        std::size_t end = p;
        while (end < line.size() && !separator(line[end])) ++end;
        std::string_view token = line.substr(p, end - p);
        if (token.size() > 1 && token[0] == '+') token.remove_prefix(1);
        double value = 0;
        const auto [last, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        // "nan" and "inf" are words, not a measurement's numbers
        if (ec != std::errc() || last != token.data() + token.size() || !std::isfinite(value))
            return false;
        v.push_back(value);
        p = end;
    }
}

std::string shown(std::string_view line) {
    constexpr std::size_t kShown = 40;
    return "\"" + std::string(line.substr(0, kShown)) + (line.size() > kShown ? "...\"" : "\"");
}

} // namespace

bool isTextSpc(std::string_view head) {
    if (head.empty()) return false;
    for (const char ch : head) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 32 && ch != '\t' && ch != '\r' && ch != '\n') return false;
    }
    return true;
}

Decoded decodeSpcText(const Source& src) {
    const std::string_view text = src.bytes().view();
    Decoded d;
    d.format = "spc";
    Spectrum& sp = d.spectra.emplace_back();
    const std::string name = fileNameOf(src.path());
    auto values = std::make_shared<SpcTextValues>();
    d.values = values;
    auto refuse = [&](const std::string& why) {
        values->rejected = name + " is not a Galactic SPC file: it is a text file, " + why;
        d.fileMeta.add("rejected", values->rejected);
        sp.x.clear();
        sp.y.clear();
        return d;
    };
    std::size_t columns = 0;
    long lineNumber = 0;
    std::vector<double> v;
    for (std::size_t p = 0; p < text.size();) {
        std::size_t end = text.find_first_of("\r\n", p);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(p, end - p);
        p = end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n'
                ? end + 2
                : end + 1;
        ++lineNumber;
        if (!numbersOf(line, v))
            return refuse("and its line " + std::to_string(lineNumber) + " " + shown(line) +
                          " is not one or two numbers");
        if (v.empty()) continue;
        if (v.size() > 2)
            return refuse("and its line " + std::to_string(lineNumber) + " holds " +
                          std::to_string(v.size()) + " numbers, not one or two");
        if (columns == 0) columns = v.size();
        if (v.size() != columns)
            return refuse("and its line " + std::to_string(lineNumber) + " holds " +
                          std::to_string(v.size()) + " numbers where the lines before hold " +
                          std::to_string(columns));
        if (columns == 2) sp.x.push_back(v[0]);
        sp.y.push_back(v.back());
    }
    if (sp.y.empty()) return refuse("and it holds no numbers");
    d.fileMeta.addInteger("columns", static_cast<long long>(columns));
    return d;
}

} // namespace trelvo
