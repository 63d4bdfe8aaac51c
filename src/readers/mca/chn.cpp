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
// the input file instead. A 512-byte trailer may follow the counts: a 16-bit -102 (or -101),
// two reserved bytes, the energy calibration as 32-bit floats (offset, slope and, for -102, the
// quadratic term), the peak-width calibration, and from byte 256 and 320 the detector and
// the sample description (a length byte, then up to 63 characters).
#include "readers/mca/mca.h"

#include "model/formats/mca.h"
#include "model/source.h"
#include "runtime/bytefile.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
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
constexpr std::int16_t kTrailerQuadratic = -102;
constexpr std::int16_t kTrailerLinear = -101;
constexpr std::int64_t kTrailerLength = 512;
constexpr std::int64_t kDetectorText = 256;
constexpr std::int64_t kSampleText = 320;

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

// The calibration of the trailer that follows the counts (-102: energy and peak-width
// polynomials of three terms each, -101: of two), without zero terms of the highest orders;
// empty when there is no trailer.
std::vector<double> trailerCalibration(const ByteFile& in, std::int64_t at) {
    const int terms = in.i16(at) == kTrailerQuadratic ? 3 : in.i16(at) == kTrailerLinear ? 2 : 0;
    if (terms == 0 || at + kTrailerLength > in.length()) return {};
    std::vector<double> c;
    for (int i = 0; i < terms; ++i) c.push_back(in.f32(at + 4 + 4 * i));
    while (!c.empty() && c.back() == 0) c.pop_back();
    for (const double v : c)
        if (!std::isfinite(v)) return {};
    return c.size() < 2 ? std::vector<double>{} : c;
}

// A description of the trailer: a length byte and up to 63 characters.
std::string trailerText(const ByteFile& in, std::int64_t at) {
    const std::size_t n = std::min<std::size_t>(in.u8(at), 63);
    return in.text(at + 1, n);
}

} // namespace

Decoded decodeChn(const Source& src) {
    const ByteFile& in = src.bytes();
    in.require(0, kCounts, "the 32 bytes of its header");
    Decoded d;
    d.format = "chn";
    Spectrum& sp = d.spectra.emplace_back();

    const std::int32_t realTicks = timeField(in, kRealTime);
    const std::int32_t liveTicks = timeField(in, kLiveTime);
    d.fileMeta.addInteger("real time ticks", realTicks);
    d.fileMeta.addInteger("live time ticks", liveTicks);
    auto values = std::make_shared<ChnValues>();
    values->realTicks = realTicks;
    d.values = values;
    sp.realTime = realTicks / kTicksPerSecond;
    sp.liveTime = liveTicks / kTicksPerSecond;
    DateTime measured;
    if (headerStart(in, measured))
        sp.start = StartTime{measured, true};
    else if (const std::optional<DateTime> modified = src.modified())
        sp.start = StartTime{*modified, false};

    const long n = in.u16(kChannelCount);
    // Channels that the file does not hold are not made up.
    in.require(kCounts, 4LL * n, std::to_string(n) + " channels");
    std::vector<std::int32_t> counts(static_cast<std::size_t>(n), 0);
    in.getArray(kCounts, counts.data(), counts.size());
    sp.setCounts(std::vector<std::int64_t>(counts.begin(), counts.end()));

    const std::int64_t trailer = kCounts + 4LL * n;
    sp.energyCalibration = trailerCalibration(in, trailer);
    if (!sp.energyCalibration.empty()) {
        d.fileMeta.add("detector", trailerText(in, trailer + kDetectorText));
        d.fileMeta.add("sample", trailerText(in, trailer + kSampleText));
        d.title = d.fileMeta.text("sample");
        sp.detector.description = d.fileMeta.text("detector");
        d.remarks.add("sample", d.title);
    }
    return d;
}

} // namespace trelvo
