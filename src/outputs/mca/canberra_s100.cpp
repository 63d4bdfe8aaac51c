// The conversion of a Canberra S-100 file: a ".dat" channel file whose channels 1 and 2 carry
// the live and the real time in whole seconds unless the times are switched off with
// "/noTime". RealTime is the real time as stored (10 ms units). The channel count is a real
// number, (L - 128) / 4: a length that is not 128 plus a multiple of 4 leaves a fraction, and
// only the whole channels are written.
#include "outputs/mca/mca.h"

#include "model/formats/mca.h"
#include "outputs/channel_file.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace trelvo {
namespace {

constexpr double kCounts = 128;
constexpr double kTicksPerSecond = 100.0; // 10 ms units

// A time field: a top byte of 128 or more does not fit a signed Long (failure 6); one the file
// does not hold whole reads as the bytes that are there, never more than 24 bits.
std::int32_t timeField(const std::optional<std::uint32_t>& ticks) {
    return ticks ? checkedLong(*ticks) : 0;
}

} // namespace

void renderS100(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    const Spectrum& sp = d.spectra.front();
    c.specinName = s.outputPath(baseName(c.specinName) + ".dat");

    const S100Values& v = d.formatValues<S100Values>();
    const std::int32_t live = timeField(v.liveTicks);
    const std::int32_t real = timeField(v.realTicks);
    s.RealTime = real;
    const double channels = (static_cast<double>(v.fileLength) - kCounts) / 4.0;
    s.nCanais = channels;
    // the channels are sized by the rounded count: a channel array of one cannot carry both
    // times
    const double sized = roundHalfEven(channels);
    if (sized < 1) fail(err::Subscript);
    const bool times = !s.noTimeSwitch();
    if (times && sized < 2) fail(err::Subscript);

    std::vector<std::int64_t> counts = sp.counts;
    if (times) {
        counts.resize(std::max<std::size_t>(counts.size(), 2), 0);
        counts[0] = static_cast<std::int32_t>(roundHalfEven(live / kTicksPerSecond));
        counts[1] = static_cast<std::int32_t>(roundHalfEven(real / kTicksPerSecond));
    }
    const auto whole = static_cast<std::size_t>(std::floor(channels));
    TextWriter out(c.specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    CountBlock block(out);
    for (std::size_t i = 0; i < whole; ++i) block.addInteger(counts[i]);
    out.close();
}

} // namespace trelvo
