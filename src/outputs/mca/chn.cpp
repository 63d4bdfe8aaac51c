// The conversion of ORTEC spectra, CHN and integer SPC files: a channel file. Without SPE and
// SPO channels 1 and 2 carry the live and the real time in whole seconds; with either heading
// every channel keeps its count, and the SPE heading names the input and the acquisition start.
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

void writeOrtecChannelFile(RenderCall& c, const std::string& inputPath, const Decoded& d) {
    Session& s = c.s;
    const Spectrum& sp = d.spectra.front();
    c.specinName = s.outputPath(baseName(inputPath) + s.currentOutExt());
    // whole seconds in a Long (a CHN file's 20 ms ticks always fit; another file's time that
    // does not is failure 6)
    const std::int32_t realSeconds = toLong(roundHalfEven(sp.realTime.value_or(0)));
    const std::int32_t liveSeconds = toLong(roundHalfEven(sp.liveTime.value_or(0)));
    const long n = static_cast<long>(sp.counts.size());
    s.nCanais = n;
    if (n == 0) fail(err::Subscript, "the file declares 0 channels"); // no channel array to size
    if (!s.SPE && !s.SPO && n < 2)
        fail(err::Subscript,
             "the file declares 1 channel, none for the real time"); // no second channel for the
                                                                     // real time

    TextWriter out(c.specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    std::vector<std::int64_t> counts = sp.counts;
    if (s.SPE) {
        const DateTime measured = sp.start ? sp.start->when : fileModified(inputPath);
        writeSpeHeading(out, inputPath, dateAndTime(measured),
                        speTimesLineAligned(integerText(liveSeconds), integerText(realSeconds)), n);
    } else if (s.SPO) {
        writeSpoHeading(out, n);
    } else {
        counts[0] = liveSeconds;
        counts[1] = realSeconds;
    }
    CountBlock block(out);
    for (const std::int64_t v : counts) block.addInteger(v);
    out.close();
}

} // namespace

void renderChn(RenderCall& c) {
    const std::string inputPath = c.specinName;
    const Decoded d = c.decoded();
    c.s.RealTime = d.fileMeta.number("real time ticks"); // in the file's 20 ms units
    writeOrtecChannelFile(c, inputPath, d);
}

void renderOrtecSpc(RenderCall& c) {
    const std::string inputPath = c.specinName;
    const Decoded d = c.decoded();
    c.s.RealTime = d.spectra.front().realTime.value_or(0);
    writeOrtecChannelFile(c, inputPath, d);
}

} // namespace trelvo
