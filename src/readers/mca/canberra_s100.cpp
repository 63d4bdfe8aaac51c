// Canberra S-100 MCA files. Layout read:
//   offset  48  live time, signed 32-bit, in units of 10 ms
//   offset  52  real time, the same form
//   offset 128  the counts, signed 32-bit, to the end of the file: N = (L - 128) / 4
// Channels 1 and 2 carry the live and the real time in whole seconds unless the times are
// switched off with "/noTime".
#include "readers/mca/mca.h"

#include "outputs/channel_file.h"
#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace trelvo {
namespace {

constexpr std::int64_t kLiveTime = 48;
constexpr std::int64_t kRealTime = 52;
constexpr std::int64_t kCounts = 128;
constexpr double kTicksPerSecond = 100.0; // 10 ms units

std::int32_t timeField(const ByteFile& in, std::int64_t pos) {
    return checkedLong(in.u32(pos));
}

} // namespace

void ConvS100File(std::string& specinName, Session& s) {
    const ByteFile in(specinName);
    specinName = s.outputPath(baseName(specinName) + ".dat");
    TextWriter out(specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);

    const std::int32_t live = timeField(in, kLiveTime);
    const std::int32_t real = timeField(in, kRealTime);
    s.RealTime = real;

    // The channel count is a real number: a length that is not 128 plus a multiple of 4 leaves a
    // fraction, and only the whole channels are written.
    s.nCanais = (in.length() - kCounts) / 4.0;
    const double read = roundHalfEven(s.nCanais);
    if (read < 1) fail(err::Subscript); // no channel array to size
    std::vector<std::int32_t> counts(static_cast<std::size_t>(read), 0);
    in.getArray(kCounts, counts.data(), counts.size());

    if (!s.noTimeSwitch()) {
        if (counts.size() < 2) fail(err::Subscript);
        counts[0] = static_cast<std::int32_t>(roundHalfEven(live / kTicksPerSecond));
        counts[1] = static_cast<std::int32_t>(roundHalfEven(real / kTicksPerSecond));
    }
    const auto whole = static_cast<std::size_t>(std::floor(s.nCanais));
    CountBlock block(out);
    for (std::size_t c = 0; c < whole; ++c) block.addInteger(counts[c]);
    out.close();
}

} // namespace trelvo
