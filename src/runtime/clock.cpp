/*
 * Reads the system clock as local time, either as seconds since midnight with a fraction or as a
 * calendar date and time.
 */
#include "runtime/clock.h"

#include "runtime/platform.h"

#include <chrono>
#include <ctime>

namespace trelvo {

double SystemClock::secondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localTime(t, tm);
    const auto whole = std::chrono::system_clock::from_time_t(t);
    // `whole` is the same instant cut to whole seconds, so the difference is the fraction; a
    // conversion that rounded up would make it negative, and it then counts as 0.
    const double frac = std::chrono::duration<double>(now - whole).count();
    return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + (frac < 0 ? 0 : frac);
}

DateTime SystemClock::now() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localTime(t, tm);
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

} // namespace trelvo
