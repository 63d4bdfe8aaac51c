// PANalytical (Philips) RD files: X-ray diffractograms. A 250-byte header holds the Kα1 and
// Kα2 wavelengths in ångström and their intensity ratio (Doubles at 94, 102, 110) and the scan
// as 2θ step, start and stop (Doubles at 214, 222, 230); one signed 16-bit value per step
// follows, to the end of the file. The intensity of a step is the square of its stored value
// over 100; the spectrum keeps the stored values, on the 2θ of each step.
#include "readers/optical/optical.h"

#include "model/formats/optical.h"
#include "runtime/bytefile.h"
#include "runtime/numtext.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace trelvo {
namespace {

constexpr std::int64_t kHeaderLength = 250;

struct RdHeader {
    static constexpr std::int64_t kAlpha1 = 94, kAlpha2 = 102, ratio = 110;
    static constexpr std::int64_t step = 214, start = 222, stop = 230;
};

} // namespace

Decoded decodeRd(const Source& src) {
    const ByteFile& in = src.bytes();
    Decoded d;
    d.format = "rd";
    const std::int64_t lof = in.length();
    auto values = std::make_shared<RdValues>();
    RdValues& v = *values;
    d.values = values;
    // A file shorter than the header reads zeros for the fields it does not hold.
    v.fileLength = lof;
    v.kAlpha1 = in.f64(RdHeader::kAlpha1);
    v.kAlpha2 = in.f64(RdHeader::kAlpha2);
    v.ratio = in.f64(RdHeader::ratio);
    v.step = in.f64(RdHeader::step);
    v.start = in.f64(RdHeader::start);
    v.stop = in.f64(RdHeader::stop);
    d.fileMeta.addInteger("file length", lof);
    d.fileMeta.add("kAlpha1", v.kAlpha1);
    d.fileMeta.add("kAlpha2", v.kAlpha2);
    d.fileMeta.add("kAlpha2/kAlpha1", v.ratio);
    d.fileMeta.add("2theta step", v.step);
    d.fileMeta.add("start 2theta", v.start);
    d.fileMeta.add("stop 2theta", v.stop);

    // Two bytes a step; a file of odd length gives its last value from the one byte there is.
    const double count = roundHalfEven(static_cast<double>(lof - kHeaderLength) / 2.0);
    Spectrum& sp = d.spectra.emplace_back();
    if (count < 1) return d;
    std::vector<std::int16_t> stored(static_cast<std::size_t>(count), 0);
    in.getArray(kHeaderLength, stored.data(), stored.size());
    sp.y.assign(stored.begin(), stored.end());
    sp.x.resize(stored.size());
    for (std::size_t k = 0; k < stored.size(); ++k)
        sp.x[k] = v.start + static_cast<double>(k) * v.step;
    return d;
}

} // namespace trelvo
