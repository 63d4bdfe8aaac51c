// Canberra S-100 MCA files. Layout read:
//   offset  48  live time, 32-bit, in units of 10 ms
//   offset  52  real time, the same form
//   offset 128  the counts, signed 32-bit, to the end of the file: N = (L - 128) / 4
// A time field the file does not hold whole is left out; so are the bytes after the last whole
// channel. The file's length is kept: the conversion counts channels by it.
#include "readers/mca/mca.h"

#include "model/formats/mca.h"
#include "model/source.h"
#include "runtime/bytefile.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace trelvo {
namespace {

constexpr std::int64_t kLiveTime = 48;
constexpr std::int64_t kRealTime = 52;
constexpr std::int64_t kCounts = 128;
constexpr double kTicksPerSecond = 100.0; // 10 ms units

} // namespace

Decoded decodeS100(const Source& src) {
    const ByteFile& in = src.bytes();
    Decoded d;
    d.format = "mca";
    Spectrum& sp = d.spectra.emplace_back();
    auto values = std::make_shared<S100Values>();
    d.values = values;
    values->fileLength = in.length();
    d.fileMeta.addInteger("file length", in.length());
    if (in.length() >= kLiveTime + 4) {
        const std::uint32_t live = in.u32(kLiveTime);
        d.fileMeta.addInteger("live time ticks", live);
        values->liveTicks = live;
        sp.liveTime = live / kTicksPerSecond;
    }
    if (in.length() >= kRealTime + 4) {
        const std::uint32_t real = in.u32(kRealTime);
        d.fileMeta.addInteger("real time ticks", real);
        values->realTicks = real;
        sp.realTime = real / kTicksPerSecond;
    }
    const std::int64_t n = in.length() > kCounts ? (in.length() - kCounts) / 4 : 0;
    std::vector<std::int32_t> counts(static_cast<std::size_t>(n), 0);
    in.getArray(kCounts, counts.data(), counts.size());
    sp.setCounts(std::vector<std::int64_t>(counts.begin(), counts.end()));
    return d;
}

} // namespace trelvo
