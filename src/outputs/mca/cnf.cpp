// The conversion of a Genie2K CNF file: a channel file whose channels 1 and 2 hold the live and
// the real time in whole seconds (with SPE, the heading's times line instead), the start of the
// acquisition after the counts with "/time", a trace of the times in Test.txt with "/debug".
// A file without times converts with both times 0 and the start at zero, and the user is told
// so; "/noTime" leaves the times out without telling.
#include "outputs/mca/mca.h"

#include "model/formats/mca.h"
#include "outputs/channel_file.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace trelvo {
namespace {

constexpr double kTicksPerSecond = 10'000'000.0; // 100 ns units
constexpr double kDays1858To1899 = 15018.0;      // 17-Nov-1858 to 30-Dec-1899

struct Times {
    double tsec = 0; // start, seconds since 17-Nov-1858
    double live = 0; // whole seconds
    double real = 0;
};

void traceStart(Session& s, const std::string& path) {
    const DateTime now = s.clock.now();
    TextWriter log(s.workPath("Test.txt"), TextWriter::Mode::Append, s.regional.decimalSeparator);
    log.line(std::string(20, '_'));
    log.line("Opened file " + path + " on the " + shortDate(now, s.regional) + "at " +
             shortTime(now, s.regional));
    log.endLine();
}

Times timesOf(const CnfValues::TimeRecord& r) {
    Times t;
    t.tsec = static_cast<double>(r.startTicks) / kTicksPerSecond;
    t.real = roundHalfEven(static_cast<double>(r.realTicks) / kTicksPerSecond);
    t.live = roundHalfEven(static_cast<double>(r.liveTicks) / kTicksPerSecond);
    return t;
}

void traceTimes(Session& s, const CnfValues::TimeRecord& r, const Times& t) {
    const auto start = static_cast<double>(r.startTicks);
    const auto real = static_cast<double>(r.realTicks);
    const auto live = static_cast<double>(r.liveTicks);
    TextWriter log(s.workPath("Test.txt"), TextWriter::Mode::Append, s.regional.decimalSeparator);
    const DateTime started = fromDayNumber(t.tsec / 86400.0 - kDays1858To1899);
    log.text("Tempo/100 ns =").number(start);
    log.text("Tempo (referido a 17-Nov-1858, 00:00:00):").number(t.tsec);
    log.line("s, ou " + shortDate(started, s.regional) + " " + shortTime(started, s.regional))
        .endLine();
    log.text("Tempo/100 ns =").number(real).text(" Tempo/s =");
    log.number(real / kTicksPerSecond).text("RealTime/s =").number(t.real);
    log.endLine().endLine();
    log.text("Tempo/100 ns =").number(live).text(" Tempo/s =");
    log.number(live / kTicksPerSecond).text("LiveTime/s =").number(t.live);
    log.endLine().endLine();
}

void writeChannelFile(Session& s, const Spectrum& sp, const Times& t,
                      const std::string& channelPath) {
    const long n = static_cast<long>(sp.counts.size());
    s.nCanais = n;
    if (n < 2) fail(err::Subscript); // no channel array to hold the two times
    TextWriter out(channelPath, TextWriter::Mode::Create, s.regional.decimalSeparator);
    std::vector<std::int64_t> counts = sp.counts;
    counts[0] = toLong(t.live);
    counts[1] = toLong(t.real);

    const DateTime started = fromDayNumber(t.tsec / 86400.0 - kDays1858To1899);
    if (s.SPE) {
        writeSpeHeading(out, "", dateAndTime(started),
                        speTimesLineAligned(integerText(counts[0]), integerText(counts[1])), n);
        counts[0] = counts[1] = 0;
    } else if (s.SPO) {
        writeSpoHeading(out, n);
    }
    CountBlock block(out);
    for (const std::int64_t c : counts) block.addInteger(c);
    if (s.timeSwitch())
        out.text(std::string(kAcquisitionStartText) + shortDate(started, s.regional) + " " +
                 shortTime(started, s.regional))
            .endLine();
    out.close();
}

void reportFailure(Session& s, Failure f, const std::string& channelPath,
                   const std::string& inputPath) {
    f.nameCause(fileNameOf(inputPath));
    s.reject(failureMessage(f, "'CNF convFile'       ", folderOf(channelPath)));
    s.errFlag = 1;
}

} // namespace

void renderCnf(RenderCall& c) {
    Session& s = c.s;
    const bool debug = s.debugSwitch();
    if (debug) traceStart(s, c.specinName);
    const std::string inputPath = c.specinName;
    const std::string channelPath = s.outputPath(baseName(inputPath) + s.currentOutExt());
    // A file that cannot be opened or declares too many channels is the driver's to report;
    // one without channels or too short for its counts, like every failure of the channel
    // file, is this format's.
    Decoded d;
    try {
        d = c.decoded();
    } catch (const Failure& f) {
        if (f.number() != err::BadRecord && f.number() != err::Subscript) throw;
        c.specinName = channelPath;
        reportFailure(s, f, channelPath, inputPath);
        return;
    }
    c.specinName = channelPath;
    try {
        const std::optional<CnfValues::TimeRecord>& record = d.formatValues<CnfValues>().times;
        const bool useTimes = !s.noTimeSwitch() && record.has_value();
        Times t;
        if (useTimes) {
            t = timesOf(*record);
            if (debug) traceTimes(s, *record, t);
        }
        s.RealTime = t.real; // no real time of an earlier file may stand in this one
        writeChannelFile(s, d.spectra.front(), t, c.specinName);
        if (!useTimes && !s.noTimeSwitch())
            s.message("No acquisition times found in " + inputPath +
                          ": live and real time set to 0",
                      Icon::Information);
    } catch (const Failure& f) {
        reportFailure(s, f, c.specinName, inputPath);
    }
}

} // namespace trelvo
