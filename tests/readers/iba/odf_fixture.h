// Two-column files built in the tests, and file dates set by them.
#pragma once

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <utime.h>
#include <vector>

#include "runtime/dates.h"
#include "support/fixtures.h"

namespace trelvo::test {

// One line per value as the driver writes them: " index  value".
inline std::string odfText(const std::vector<double>& values) {
    std::string text;
    char line[64];
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double v = values[i];
        if (v == std::trunc(v) && std::fabs(v) < 1e15)
            std::snprintf(line, sizeof line, " %zu %s%.0f\r\n", i, v < 0 ? "" : " ", v);
        else
            std::snprintf(line, sizeof line, " %zu %s%g\r\n", i, v < 0 ? "" : " ", v);
        text += line;
    }
    return text;
}

inline std::string writeOdf(const std::string& path, const std::vector<double>& values) {
    writeBytes(path, odfText(values));
    return path;
}

// Sets the last modification of a file to a local date and time.
inline void setModified(const std::string& path, const DateTime& t) {
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;
    utimbuf times{};
    times.actime = times.modtime = std::mktime(&tm);
    utime(path.c_str(), &times);
}

} // namespace trelvo::test
