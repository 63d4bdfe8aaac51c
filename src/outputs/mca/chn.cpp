// The conversion of ORTEC spectra, CHN and SPC files: a channel file. Without SPE and SPO
// channels 1 and 2 carry the live and the real time in whole seconds; with either heading every
// channel keeps its count, and the SPE heading names the input and the acquisition start. The
// values of a real spectrum that are not all whole numbers are written each as a count where it
// is whole and otherwise as its short number text (single precision).
#include "outputs/mca/mca.h"

#include "model/formats/mca.h"
#include "outputs/channel_file.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cmath>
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
    const long n = static_cast<long>(sp.size());
    s.nCanais = n;
    if (n == 0) fail(err::Subscript, "the file declares 0 channels"); // no channel array to size
    if (!s.SPE && !s.SPO && n < 2)
        fail(err::Subscript,
             "the file declares 1 channel, none for the real time"); // no second channel for the
                                                                     // real time

    TextWriter out(c.specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    if (s.SPE) {
        const DateTime measured = sp.start ? sp.start->when : fileModified(inputPath);
        writeSpeHeading(out, inputPath, dateAndTime(measured),
                        speTimesLineAligned(integerText(liveSeconds), integerText(realSeconds)), n);
    } else if (s.SPO) {
        writeSpoHeading(out, n);
    }
    const bool times = !s.SPE && !s.SPO;
    CountBlock block(out);
    if (times) {
        block.addInteger(liveSeconds);
        block.addInteger(realSeconds);
    }
    if (!sp.counts.empty()) {
        for (std::size_t k = times ? 2 : 0; k < sp.counts.size(); ++k)
            block.addInteger(sp.counts[k]);
    } else {
        for (std::size_t k = times ? 2 : 0; k < sp.y.size(); ++k) {
            const double v = sp.y[k];
            if (std::trunc(v) == v && std::fabs(v) < 9.2e18)
                block.addInteger(static_cast<long long>(v));
            else
                block.add(v, Precision::Single);
        }
    }
    out.close();
}

} // namespace

void renderChn(RenderCall& c) {
    const std::string inputPath = c.specinName;
    const Decoded d = c.decoded();
    c.s.RealTime = d.formatValues<ChnValues>().realTicks; // in the file's 20 ms units
    writeOrtecChannelFile(c, inputPath, d);
}

void renderOrtecSpc(RenderCall& c) {
    const std::string inputPath = c.specinName;
    const Decoded d = c.decoded();
    c.s.RealTime = d.spectra.front().realTime.value_or(0);
    writeOrtecChannelFile(c, inputPath, d);
}

} // namespace trelvo
