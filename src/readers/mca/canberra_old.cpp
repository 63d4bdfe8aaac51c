// Old Canberra MCA files (".bin"): a 1024-byte header, then one value per channel to the end of
// the file, each two little-endian 16-bit words with the high word first: bytes b0 b1 b2 b3
// mean b2 + 256 x b3 + 65536 x b0 + 16777216 x b1. No times are kept in the file. A value cut
// short by the end of the file is no count; the conversion still writes it, its missing bytes
// those of the value before it, so the decoder records it.
#include "readers/mca/mca.h"

#include "model/formats/mca.h"
#include "model/source.h"
#include "runtime/bytefile.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace trelvo {
namespace {

constexpr std::int64_t kCounts = 1024;

std::int64_t valueOf(const std::uint8_t b[4]) {
    return b[2] + 256LL * b[3] + 65536LL * b[0] + 16777216LL * b[1];
}

} // namespace

Decoded decodeOldMca(const Source& src) {
    const ByteFile& in = src.bytes();
    in.require(kCounts, 4, "one value after its header");
    Decoded d;
    d.format = "bin";
    Spectrum& sp = d.spectra.emplace_back();

    std::uint8_t b[4] = {0, 0, 0, 0};
    std::vector<std::int64_t> counts;
    counts.reserve(static_cast<std::size_t>((in.length() - kCounts) / 4));
    std::int64_t pos = kCounts;
    for (; pos + 4 <= in.length(); pos += 4) {
        in.readRaw(pos, b, 4);
        counts.push_back(valueOf(b));
    }
    auto values = std::make_shared<OldMcaValues>();
    d.values = values;
    if (pos < in.length()) {
        in.readRaw(pos, b, 4);
        d.fileMeta.addInteger("value cut short", valueOf(b));
        values->valueCutShort = valueOf(b);
    }
    sp.setCounts(std::move(counts));
    return d;
}

} // namespace trelvo
