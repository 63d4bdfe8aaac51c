// ORTEC CHN files (ORTEC multichannel analysers and their Maestro software). A fixed 32-byte
// header, then the counts:
//   offset  8  real time, signed 32-bit, in units of 20 ms
//   offset 12  live time, the same form
//   offset 30  number of channels N, unsigned 16-bit
//   offset 32  N signed 32-bit counts, channel 1 first
// The start date and time of the header are not read: the measurement date is the last
// modification of the input file. Without SPE and SPO channels 1 and 2 carry the live and the
// real time in whole seconds; with either heading every channel keeps its count.
#include "readers/mca/mca.h"

#include "outputs/channel_file.h"
#include "runtime/bytefile.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"

#include <cstdint>
#include <vector>

namespace trelvo {
namespace {

constexpr std::int64_t kRealTime = 8;
constexpr std::int64_t kLiveTime = 12;
constexpr std::int64_t kChannelCount = 30;
constexpr std::int64_t kCounts = 32;
constexpr double kTicksPerSecond = 50.0; // 20 ms units

// A 32-bit time field: a top byte of 128 or more does not fit a signed Long.
std::int32_t timeField(const ByteFile& in, std::int64_t pos) {
    return checkedLong(in.u32(pos));
}

} // namespace

void ConvChnFile(std::string& specinName, Session& s) {
    const std::string inputPath = specinName;
    const ByteFile in(inputPath);
    specinName = s.outputPath(baseName(inputPath) + s.currentOutExt());
    TextWriter out(specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);

    const std::int32_t realTicks = timeField(in, kRealTime);
    const std::int32_t liveTicks = timeField(in, kLiveTime);
    s.RealTime = realTicks;
    const double realSeconds = roundHalfEven(realTicks / kTicksPerSecond);
    const double liveSeconds = roundHalfEven(liveTicks / kTicksPerSecond);

    const long n = in.u16(kChannelCount);
    s.nCanais = n;
    if (n == 0) fail(err::Subscript); // no channel array to size
    // Channels that a short file does not hold stay 0.
    std::vector<std::int32_t> counts(static_cast<std::size_t>(n), 0);
    in.getArray(kCounts, counts.data(), counts.size());

    if (s.SPE) {
        writeSpeHeading(out, inputPath, dateAndTime(fileModified(inputPath)),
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
