// Old Canberra MCA files (".bin"): a 1024-byte header, then one value per channel to the end of
// the file, each two little-endian 16-bit words with the high word first: bytes b0 b1 b2 b3
// mean b2 + 256 x b3 + 65536 x b0 + 16777216 x b1. No times are kept in the file.
#include "readers/mca/mca.h"

#include "outputs/channel_file.h"
#include "runtime/bytefile.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"

#include <cstdint>

namespace trelvo {
namespace {

constexpr std::int64_t kCounts = 1024;

} // namespace

void ConvFileOld(std::string& specinName, Session& s) {
    const ByteFile in(specinName);
    specinName = s.outputPath(baseName(specinName) + ".dat");
    TextWriter out(specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    in.require(kCounts, 4, "one value after its header");

    // A value cut short by the end of the file keeps, for its missing bytes, those of the value
    // before it.
    std::uint8_t b[4] = {0, 0, 0, 0};
    CountBlock block(out);
    for (std::int64_t pos = kCounts; pos < in.length(); pos += 4) {
        in.readRaw(pos, b, 4);
        const long long value = b[2] + 256LL * b[3] + 65536LL * b[0] + 16777216LL * b[1];
        block.addInteger(checkedLong(value));
    }
    out.close();
}

} // namespace trelvo
