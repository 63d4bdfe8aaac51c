/*
 * Parses dates and times of day from text and returns nothing when the text does not fit. Both
 * parsers get their numbers from numberParts(), which also counts the digits of each; the counts
 * tell a leading year from a day and a short year from a full one. Ranges are checked afterwards,
 * by the parsers themselves.
 */
#include "runtime/date_text.h"

#include <array>
#include <utility>

namespace trelvo {
namespace {

// Up to three whole numbers separated by one of `seps`, blanks around the text allowed.
struct NumberParts {
    std::array<int, 3> value{0, 0, 0};
    std::array<int, 3> digits{0, 0, 0};
    int count = 0;
};

std::optional<NumberParts> numberParts(std::string_view text, std::string_view seps) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    NumberParts r;
    std::size_t i = 0;
    while (i < text.size()) {
        if (r.count == 3) return std::nullopt;
        const auto k = static_cast<std::size_t>(r.count++);
        // Stopping at four digits keeps the value small. A fifth digit is then met where a
        // separator belongs, so "12345" is refused.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && r.digits[k] < 4) {
            r.value[k] = r.value[k] * 10 + (text[i++] - '0');
            ++r.digits[k];
        }
        if (r.digits[k] == 0) return std::nullopt;
        if (i == text.size()) break;
        // The increment steps over the separator; a text that ends right after it, such as
        // "17-11-", is refused.
        if (seps.find(text[i]) == std::string_view::npos || ++i == text.size()) return std::nullopt;
    }
    if (r.count == 0) return std::nullopt;
    return r;
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

} // namespace

std::optional<DateTime> dayMonthYear(std::string_view text) {
    const auto p = numberParts(text, "-/");
    if (!p || p->count != 3) return std::nullopt;
    int day = p->value[0], month = p->value[1], year = p->value[2];
    const auto& d = p->digits;
    if (d[0] == 4) {
        if (d[1] > 2 || d[2] > 2) return std::nullopt;
        // "2018-11-17" was read as day 2018 and year 17, so the two change places.
        std::swap(day, year);
    } else {
        if (d[0] > 2 || d[1] > 2 || (d[2] != 2 && d[2] != 4)) return std::nullopt;
        // 19 becomes 2019 and 30 becomes 1930. This comes before the leap-year test, which needs
        // the full year.
        if (d[2] == 2) year += year < 30 ? 2000 : 1900;
    }
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return std::nullopt;
    if (day > days[month - 1] + (month == 2 && isLeap(year))) return std::nullopt;
    return fromCalendar(year, month, day);
}

std::optional<DateTime> clockTime(std::string_view text) {
    const auto p = numberParts(text, ":");
    if (!p || p->count < 2) return std::nullopt;
    // Seconds that were left out have 0 digits and the value 0, so "14:05" passes and gives
    // 14:05:00.
    for (int d : p->digits)
        if (d > 2) return std::nullopt;
    if (p->value[0] > 23 || p->value[1] > 59 || p->value[2] > 59) return std::nullopt;
    return fromCalendar(1899, 12, 30, p->value[0], p->value[1], p->value[2]);
}

} // namespace trelvo
