// DXP channel files (XIA digital X-ray processors): 4096 channels and no header. The bytes per
// channel, file length \ 4096, tell the layout: 4 a Long per channel, 3 a skipped byte and a
// packed 16-bit value, 2 the packed value alone. A packed value holds a count in floating
// form: its top four bits an exponent x, its low twelve a mantissa m, the count m x 2^x; counts
// up to 4095 are exact. A file of another length holds no layout: it decodes into no counts.
// EVT files: a plain sequence of doubles, N = file length / 8.
#include "readers/iba/iba.h"

#include "model/source.h"
#include "runtime/bytefile.h"

#include <cstdint>
#include <vector>

namespace trelvo {
namespace {

constexpr long kDxpChannels = 4096;

std::int64_t unpack(std::uint16_t w) {
    return static_cast<std::int64_t>(w % 4096) << (w / 4096);
}

} // namespace

Decoded decodeDxp(const Source& src) {
    const ByteFile& in = src.bytes();
    // shorter than 4096 two-byte records, a file holds no layout: its counts are not made up
    in.require(0, 2 * kDxpChannels, "4096 channels");
    Decoded d;
    d.format = "dxp";
    Spectrum& sp = d.spectra.emplace_back();
    const std::int64_t bytesPerChannel = in.length() / kDxpChannels;
    d.fileMeta.addInteger("bytes per channel", bytesPerChannel);
    if (bytesPerChannel < 2 || bytesPerChannel > 4) return d;
    std::vector<std::int64_t> counts(kDxpChannels, 0);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const auto at = static_cast<std::int64_t>(i) * bytesPerChannel;
        if (bytesPerChannel == 4)
            counts[i] = in.i32(at);
        else if (bytesPerChannel == 3)
            counts[i] = unpack(in.u16(at + 1));
        else
            counts[i] = unpack(in.u16(at));
    }
    sp.setCounts(std::move(counts));
    return d;
}

Decoded decodeEvt(const Source& src) {
    const ByteFile& in = src.bytes();
    in.require(0, 8, "one value");
    Decoded d;
    d.format = "evt";
    Spectrum& sp = d.spectra.emplace_back();
    sp.y.assign(static_cast<std::size_t>(in.length() / 8), 0.0);
    in.getArray(0, sp.y.data(), sp.y.size());
    return d;
}

} // namespace trelvo
