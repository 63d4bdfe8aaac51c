// Genie2K CNF files (Canberra's Genie 2000 acquisition software). The reader does not walk the
// block structure; it scans for the three things it needs:
//   - the channel count N: the two bytes after the first D0 01 pair (N below 32768);
//   - the time record: a byte 01 followed by the start time (unsigned 64-bit, 100 ns units
//     since 17-Nov-1858), the real and the live time (each stored as the bitwise complement of
//     a 64-bit duration in 100 ns units, so that record offsets 16 and 24 hold FF);
//   - the spectrum: N signed 32-bit counts, the last 4 x N bytes of the file.
// It writes a channel file whose channels 1 and 2 hold the live and the real time. Files of
// newer acquisition versions hold no time record that the scan finds: their counts are
// converted with both times 0 and the start at zero, and the user is told so.
#include "readers/mca/mca.h"

#include "outputs/channel_file.h"
#include "runtime/bytefile.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace trelvo {
namespace {

constexpr double kTicksPerSecond = 10'000'000.0; // 100 ns units
constexpr double kDays1858To1899 = 15018.0;      // 17-Nov-1858 to 30-Dec-1899
constexpr int kRecordLength = 25;

// The channel count after the first D0 01 pair; 0 when there is none.
long channelCount(const ByteFile& in) {
    const std::int64_t m = in.find("\xD0\x01");
    if (m < 0) return 0;
    return checkedInteger(in.u8(m + 2) + 256L * in.u8(m + 3));
}

// The offset of the time record, -1 when there is none. A byte 01 whose record fails the test
// is skipped with the 24 bytes after it.
std::int64_t timeRecord(const ByteFile& in) {
    const std::string& b = in.bytes();
    std::int64_t k = 0;
    while (k < in.length()) {
        if (static_cast<std::uint8_t>(b[static_cast<std::size_t>(k)]) == 0x01) {
            if (k + 24 < in.length() && in.u8(k + 16) == 0xFF && in.u8(k + 24) == 0xFF) return k;
            k += kRecordLength;
        } else {
            ++k;
        }
    }
    return -1;
}

struct Times {
    double tsec = 0; // start, seconds since 17-Nov-1858
    double live = 0; // whole seconds
};

void traceStart(Session& s, const std::string& path) {
    const DateTime now = s.clock.now();
    TextWriter log(s.workPath("Test.txt"), TextWriter::Mode::Append, s.regional.decimalSeparator);
    log.line(std::string(20, '_'));
    log.line("Opened file " + path + " on the " + shortDate(now, s.regional) + "at " +
             shortTime(now, s.regional));
    log.endLine();
}

Times readTimes(Session& s, const ByteFile& in, std::int64_t k, bool debug) {
    const std::uint64_t start = in.u64(k + 1);
    const std::uint64_t real = ~in.u64(k + 9);
    const std::uint64_t live = ~in.u64(k + 17);
    Times t;
    t.tsec = static_cast<double>(start) / kTicksPerSecond;
    s.RealTime = roundHalfEven(static_cast<double>(real) / kTicksPerSecond);
    t.live = roundHalfEven(static_cast<double>(live) / kTicksPerSecond);
    if (!debug) return t;
    TextWriter log(s.workPath("Test.txt"), TextWriter::Mode::Append, s.regional.decimalSeparator);
    const DateTime started = fromDayNumber(t.tsec / 86400.0 - kDays1858To1899);
    log.text("Tempo/100 ns =").number(static_cast<double>(start));
    log.text("Tempo (referido a 17-Nov-1858, 00:00:00):").number(t.tsec);
    log.line("s, ou " + shortDate(started, s.regional) + " " + shortTime(started, s.regional))
        .endLine();
    log.text("Tempo/100 ns =").number(static_cast<double>(real)).text(" Tempo/s =");
    log.number(static_cast<double>(real) / kTicksPerSecond).text("RealTime/s =").number(s.RealTime);
    log.endLine().endLine();
    log.text("Tempo/100 ns =").number(static_cast<double>(live)).text(" Tempo/s =");
    log.number(static_cast<double>(live) / kTicksPerSecond).text("LiveTime/s =").number(t.live);
    log.endLine().endLine();
    return t;
}

void writeChannelFile(Session& s, const ByteFile& in, long n, const Times& t,
                      const std::string& channelPath) {
    TextWriter out(channelPath, TextWriter::Mode::Create, s.regional.decimalSeparator);
    s.nCanais = n;
    if (n < 2) fail(err::Subscript); // no channel array to hold the two times
    const std::int64_t from = in.length() - 4LL * n;
    if (from < 0) fail(err::BadRecord);
    std::vector<std::int32_t> counts(static_cast<std::size_t>(n), 0);
    in.getArray(from, counts.data(), counts.size());
    counts[0] = toLong(t.live);
    counts[1] = toLong(s.RealTime);

    const DateTime started = fromDayNumber(t.tsec / 86400.0 - kDays1858To1899);
    if (s.SPE) {
        writeSpeHeading(out, "", dateAndTime(started),
                        speTimesLineAligned(integerText(counts[0]), integerText(counts[1])), n);
        counts[0] = counts[1] = 0;
    } else if (s.SPO) {
        writeSpoHeading(out, n);
    }
    CountBlock block(out);
    for (std::int32_t c : counts) block.addInteger(c);
    if (s.timeSwitch())
        out.text(std::string(kAcquisitionStartText) + shortDate(started, s.regional) + " " +
                 shortTime(started, s.regional))
            .endLine();
    out.close();
}

} // namespace

void ConvFile(std::string& specinName, Session& s) {
    const bool debug = s.debugSwitch();
    if (debug) traceStart(s, specinName);
    const ByteFile in(specinName);
    const long n = channelCount(in);
    const std::int64_t k = s.noTimeSwitch() ? -1 : timeRecord(in);
    Times t;
    if (k >= 0)
        t = readTimes(s, in, k, debug);
    else
        s.RealTime = 0; // no real time of an earlier file may stand in this one
    const bool timesMissing = k < 0 && !s.noTimeSwitch();
    const std::string inputPath = specinName;

    specinName = s.outputPath(baseName(specinName) + s.currentOutExt());
    try {
        writeChannelFile(s, in, n, t, specinName);
        if (timesMissing)
            s.message("No acquisition times found in " + inputPath +
                          ": live and real time set to 0",
                      Icon::Information);
    } catch (const Failure& f) {
        s.reject(failureMessage(f, "'CNF convFile'       ", folderOf(specinName)));
        s.errFlag = 1;
    }
}

} // namespace trelvo
