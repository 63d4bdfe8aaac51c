// ORTEC CHN files (ORTEC multichannel analysers and their Maestro software). A fixed 32-byte
// header, then the counts:
//   offset  6  acquisition start, seconds: two ASCII digits
//   offset  8  real time, signed 32-bit, in units of 20 ms
//   offset 12  live time, the same form
//   offset 16  acquisition start, date: "DDMMMYY" and a century character, "1" for 20xx and
//              "0" for 19xx ("17NOV181")
//   offset 24  acquisition start, time of day: "hhmm"
//   offset 30  number of channels N, unsigned 16-bit
//   offset 32  N signed 32-bit counts, channel 1 first
// The measurement date is the acquisition start of the header, as Maestro's own SPE export
// gives it; a header whose fields form no valid date and time gives the last modification of
// the input file instead. Without SPE and SPO channels 1 and 2 carry the live and the real
// time in whole seconds; with either heading every channel keeps its count.
#include "readers/mca/mca.h"

#include "outputs/channel_file.h"
#include "runtime/bytefile.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo {
namespace {

constexpr std::int64_t kStartSeconds = 6;
constexpr std::int64_t kRealTime = 8;
constexpr std::int64_t kLiveTime = 12;
constexpr std::int64_t kStartDate = 16; // 8 characters
constexpr std::int64_t kStartTime = 24; // 4 characters
constexpr std::int64_t kChannelCount = 30;
constexpr std::int64_t kCounts = 32;
constexpr double kTicksPerSecond = 50.0; // 20 ms units

// A 32-bit time field: a top byte of 128 or more does not fit a signed Long.
std::int32_t timeField(const ByteFile& in, std::int64_t pos) {
    return checkedLong(in.u32(pos));
}

// The value of a field of decimal digits, -1 when a character is not a digit.
int digits(std::string_view text) {
    int v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return -1;
        v = 10 * v + (c - '0');
    }
    return v;
}

bool isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The acquisition start of the header; false when its fields form no valid date and time.
bool headerStart(const ByteFile& in, DateTime& start) {
    static constexpr std::array<std::string_view, 12> kMonths = {
        "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    static constexpr std::array<int, 12> kMonthDays = {31, 29, 31, 30, 31, 30,
                                                       31, 31, 30, 31, 30, 31};
    const std::string date = in.text(kStartDate, 8);
    const std::string time = in.text(kStartTime, 4);
    std::string month = date.substr(2, 3);
    for (char& c : month)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    int m = 0;
    while (m < 12 && kMonths[static_cast<std::size_t>(m)] != month) ++m;
    const int day = digits(date.substr(0, 2));
    const int yy = digits(date.substr(5, 2));
    const int century = date[7] == '1' ? 2000 : date[7] == '0' ? 1900 : -1;
    const int hour = digits(time.substr(0, 2));
    const int minute = digits(time.substr(2, 2));
    const int second = digits(in.text(kStartSeconds, 2));
    if (m == 12 || yy < 0 || century < 0 || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return false;
    const int year = century + yy;
    const int monthDays =
        m == 1 && !isLeapYear(year) ? 28 : kMonthDays[static_cast<std::size_t>(m)];
    if (day < 1 || day > monthDays) return false;
    start = fromCalendar(year, m + 1, day, hour, minute, second);
    return true;
}

} // namespace

void ConvChnFile(std::string& specinName, Session& s) {
    const std::string inputPath = specinName;
    const ByteFile in(inputPath);
    specinName = s.outputPath(baseName(inputPath) + s.currentOutExt());
    TextWriter out(specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    in.require(0, kCounts, "the 32 bytes of its header");

    const std::int32_t realTicks = timeField(in, kRealTime);
    const std::int32_t liveTicks = timeField(in, kLiveTime);
    s.RealTime = realTicks;
    const double realSeconds = roundHalfEven(realTicks / kTicksPerSecond);
    const double liveSeconds = roundHalfEven(liveTicks / kTicksPerSecond);

    const long n = in.u16(kChannelCount);
    s.nCanais = n;
    if (n == 0) fail(err::Subscript); // no channel array to size
    // Channels that the file does not hold are not made up.
    in.require(kCounts, 4LL * n, std::to_string(n) + " channels");
    std::vector<std::int32_t> counts(static_cast<std::size_t>(n), 0);
    in.getArray(kCounts, counts.data(), counts.size());

    if (s.SPE) {
        DateTime measured;
        if (!headerStart(in, measured)) measured = fileModified(inputPath);
        writeSpeHeading(out, inputPath, dateAndTime(measured),
                        speTimesLineAligned(integerText(static_cast<long long>(liveSeconds)),
                                            integerText(static_cast<long long>(realSeconds))),
                        n);
    } else if (s.SPO) {
        writeSpoHeading(out, n);
    } else {
        if (n < 2) fail(err::Subscript); // no second channel for the real time
        counts[0] = static_cast<std::int32_t>(liveSeconds);
        counts[1] = static_cast<std::int32_t>(realSeconds);
    }
    CountBlock block(out);
    for (std::int32_t c : counts) block.addInteger(c);
    out.close();
}

} // namespace trelvo
