/*
 * Converts between day numbers, calendar fields and texts. Calendar arithmetic goes through a
 * count of days from 1-Jan-1970: daysFromCivil makes it, civilFromDays undoes it, and kDay0 shifts
 * it to the origin of the day numbers. fromDayNumber and toDayNumber share one sign rule for dates
 * before that origin, so a change to one needs the same change in the other. The text functions
 * print the fields of a DateTime as they stand, without checking them.
 */
#include "runtime/dates.h"

#include "runtime/failure.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/platform.h"
#include "runtime/regional.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace trelvo {
namespace {

// Days from 1-Jan-1970 for a proleptic Gregorian date (H. Hinnant's algorithm).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // The year is counted from March, so that a leap day falls at its end and needs no case of its
    // own; January and February belong to the year before.
    y -= m <= 2;
    // Division truncates towards zero, so a negative year is lowered by 399 first to round down:
    // year -1 lies in era -1, and yoe stays within 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The leap days are taken out before dividing by 365, or the last day of a leap year would
    // count as the next year: day 1460 gives 1459 / 365 = 3, not 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// Comes to -25569: 30-Dec-1899 is day 304 of year 299 of era 4, hence 584388 + 109511 - 719468.
const long long kDay0 = daysFromCivil(1899, 12, 30);

std::string two(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

// The result is empty when the formatted text does not fit the buffer, as strftime then returns 0.
std::string strftimeForm(const DateTime& t, const std::string& form) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    char buf[128];
    const std::size_t n = std::strftime(buf, sizeof buf, form.c_str(), &tm);
    return std::string(buf, n);
}

} // namespace

DateTime fromDayNumber(double dayNumber) {
    // Refused before any conversion to an integer, which is undefined for a NaN or a value out of
    // range.
    if (!std::isfinite(dayNumber) || std::fabs(dayNumber) > 3e6) fail(err::Overflow);
    double whole = std::trunc(dayNumber);
    long long secs = std::llround(std::fabs(dayNumber - whole) * 86400.0);
    // For example 1.999999 leaves 86399.9 seconds, which round to 86400: the result is day 2 at
    // 00:00:00, not an hour of 24.
    if (secs >= 86400) { // rounding reached midnight
        secs -= 86400;
        whole += dayNumber < 0 ? -1 : 1;
    }
    DateTime t;
    civilFromDays(kDay0 + static_cast<long long>(whole), t.year, t.month, t.day);
    t.hour = static_cast<int>(secs / 3600);
    t.minute = static_cast<int>(secs / 60 % 60);
    t.second = static_cast<int>(secs % 60);
    return t;
}

double toDayNumber(const DateTime& t) {
    const double days = static_cast<double>(daysFromCivil(t.year, t.month, t.day) - kDay0);
    const double frac = (t.hour * 3600 + t.minute * 60 + t.second) / 86400.0;
    // Before the origin the time is subtracted, as fromDayNumber reads it: 29-Dec-1899 06:00 is
    // -1.25, not -0.75.
    return days < 0 ? days - frac : days + frac;
}

DateTime afterEpoch(const DateTime& epoch, double seconds) {
    const double whole = std::floor(seconds + 0.5);
    const long long total = (daysFromCivil(epoch.year, static_cast<unsigned>(epoch.month),
                                           static_cast<unsigned>(epoch.day))) *
                                86400LL +
                            epoch.hour * 3600LL + epoch.minute * 60LL + epoch.second +
                            static_cast<long long>(whole);
    long long days = total / 86400, rest = total % 86400;
    // Division leaves a negative remainder before 1970; one second before the origin gives 0 days
    // and -1, made into day -1 and 86399, or 23:59:59.
    if (rest < 0) rest += 86400, --days;
    DateTime t;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

// Nothing is checked or carried: 31 November stays as given, though toDayNumber gives it the
// number of 1 December.
DateTime fromCalendar(int year, int month, int day, int hour, int minute, int second) {
    return DateTime{year, month, day, hour, minute, second};
}

DateTime fileModified(const std::string& path) {
    std::error_code ec;
    // an output of the input being converted, read back, is dated as it stands waiting
    const auto written = std::filesystem::last_write_time(filePath(readablePath(path)), ec);
    // Whatever keeps the time from being read ends as failure 53, not only a missing file.
    if (ec) fail(err::FileNotFound);
    const auto secs =
        std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(written));
    std::tm tm{};
    localTime(static_cast<std::time_t>(secs.time_since_epoch().count()), tm);
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string ddmmyyyy(const DateTime& t) {
    char b[32];
    std::snprintf(b, sizeof b, "%02d-%02d-%04d", t.day, t.month, t.year);
    return b;
}

std::string isoDateTime(const DateTime& t) {
    char b[32];
    std::snprintf(b, sizeof b, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return b;
}

std::string hhmmss(const DateTime& t) {
    return two(t.hour) + ":" + two(t.minute) + ":" + two(t.second);
}

std::string dateAndTime(const DateTime& t) {
    return ddmmyyyy(t) + "  " + hhmmss(t);
}

// fmod keeps the sign, so -1 becomes 86399 and gives "23:59:59"; the second modulo is for
// rounding, as 86399.6 becomes 86400 and must give "00:00:00".
std::string timeOfDay(double seconds) {
    long long s = std::llround(std::fmod(seconds, 86400.0));
    if (s < 0) s += 86400;
    s %= 86400;
    DateTime t;
    t.hour = static_cast<int>(s / 3600);
    t.minute = static_cast<int>(s / 60 % 60);
    t.second = static_cast<int>(s % 60);
    return hhmmss(t);
}

std::string shortDate(const DateTime& t, const Regional& r) {
    return strftimeForm(t, r.shortDateForm);
}
std::string shortTime(const DateTime& t, const Regional& r) {
    return strftimeForm(t, r.timeForm);
}

} // namespace trelvo
