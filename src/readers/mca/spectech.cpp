// SpecTech SPU files: the number of channels N (unsigned 32-bit) at offset 0, then N signed
// 32-bit counts. The file gives no live or real time. 4 x N must stay below 2^31 (failure 6);
// a count that the file cannot hold is not taken on trust.
#include "readers/mca/mca.h"

#include "model/source.h"
#include "runtime/bytefile.h"
#include "runtime/failure.h"

#include <cstdint>
#include <vector>

namespace trelvo {
namespace {

constexpr std::int64_t kCounts = 4;

} // namespace

Decoded decodeSpu(const Source& src) {
    const ByteFile& in = src.bytes();
    const std::uint32_t n = in.u32(0);
    if (4ULL * n >= 0x80000000ULL)
        fail(err::Overflow,
             "its channel count " + std::to_string(n) + " is beyond what a file holds");
    if (n > 0) in.require(kCounts, 4LL * n, std::to_string(n) + " channels");
    Decoded d;
    d.format = "spu";
    Spectrum& sp = d.spectra.emplace_back();
    d.fileMeta.addInteger("channels", n);
    std::vector<std::int32_t> stored(n, 0);
    in.getArray(kCounts, stored.data(), stored.size());
    sp.setCounts(std::vector<std::int64_t>(stored.begin(), stored.end()));
    return d;
}

} // namespace trelvo
