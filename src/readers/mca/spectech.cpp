// SpecTech SPU files: the number of channels N (unsigned 32-bit) at offset 0, then N signed
// 32-bit counts. The file gives no live or real time, so channels 1 and 2 keep their counts.
#include "readers/mca/mca.h"

#include "outputs/channel_file.h"
#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/paths.h"
#include "runtime/session.h"

#include <cstdint>
#include <vector>

namespace trelvo {
namespace {

constexpr std::int64_t kCounts = 4;

} // namespace

void ConvSpec(std::string& specinName, Session& s) {
    const ByteFile in(specinName);
    specinName = s.outputPath(baseName(specinName) + ".dat");
    TextWriter out(specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);

    const std::uint32_t n = in.u32(0);
    s.nCanais = n;
    if (n == 0) fail(err::Subscript); // no channel array to size
    if (4ULL * n >= 0x80000000ULL) fail(err::Overflow);
    // A count that the file cannot hold is not taken on trust.
    in.require(kCounts, 4LL * n, std::to_string(n) + " channels");
    std::vector<std::int32_t> counts(n, 0);
    in.getArray(kCounts, counts.data(), counts.size());
    CountBlock block(out);
    for (std::int32_t c : counts) block.addInteger(c);
    out.close();
}

} // namespace trelvo
