// The conversion of an ORTEC CHN file: a channel file. Without SPE and SPO channels 1 and 2
// carry the live and the real time in whole seconds; with either heading every channel keeps
// its count, and the SPE heading names the input and the acquisition start.
#include "outputs/mca/mca.h"

#include "outputs/channel_file.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstdint>
#include <vector>

namespace trelvo {
namespace {
constexpr double kTicksPerSecond = 50.0; // 20 ms units
} // namespace

void renderChn(RenderCall& c) {
    Session& s = c.s;
    const std::string inputPath = c.specinName;
    const Decoded d = c.decoded();
    const Spectrum& sp = d.spectra.front();
    c.specinName = s.outputPath(baseName(inputPath) + s.currentOutExt());

    const double realTicks = d.fileMeta.number("real time ticks");
    s.RealTime = realTicks;
    const double realSeconds = roundHalfEven(realTicks / kTicksPerSecond);
    const double liveSeconds =
        roundHalfEven(d.fileMeta.number("live time ticks") / kTicksPerSecond);
    const long n = static_cast<long>(sp.counts.size());
    s.nCanais = n;
    if (n == 0) fail(err::Subscript);                    // no channel array to size
    if (!s.SPE && !s.SPO && n < 2) fail(err::Subscript); // no second channel for the real time

    TextWriter out(c.specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    std::vector<std::int64_t> counts = sp.counts;
    if (s.SPE) {
        const DateTime measured = sp.start ? sp.start->when : fileModified(inputPath);
        writeSpeHeading(out, inputPath, dateAndTime(measured),
                        speTimesLineAligned(integerText(static_cast<long long>(liveSeconds)),
                                            integerText(static_cast<long long>(realSeconds))),
                        n);
    } else if (s.SPO) {
        writeSpoHeading(out, n);
    } else {
        counts[0] = static_cast<std::int32_t>(liveSeconds);
        counts[1] = static_cast<std::int32_t>(realSeconds);
    }
    CountBlock block(out);
    for (const std::int64_t v : counts) block.addInteger(v);
    out.close();
}

} // namespace trelvo
