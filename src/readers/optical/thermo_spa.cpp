// Thermo-Scientific SPA files (OMNIC infrared and UV-visible spectra): one spectrum with an
// evenly spaced abscissa. The header fields the reader takes stand at fixed offsets:
//   386 Long   a value reported as the "Offset"
//   564 Long   n, the number of points
//   576 Single first abscissa, 580 Single last abscissa, 584 Single estimated noise level
//   588 Long   total number of points collected
// The ordinates are n Singles whose place varies from file to file: they follow the first
// CR LF CR LF NUL NUL NUL at or after offset 592 or, when the file has none, the first
// CR LF CR LF NUL. A file with neither decodes into its header fields and no spectrum.
#include "readers/optical/optical.h"

#include "runtime/bytefile.h"
#include "runtime/failure.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace trelvo {
namespace {

struct SpaHeader {
    static constexpr std::int64_t offsetField = 386;
    static constexpr std::int64_t points = 564;
    static constexpr std::int64_t firstX = 576;
    static constexpr std::int64_t lastX = 580;
    static constexpr std::int64_t noise = 584;
    static constexpr std::int64_t collected = 588;
    static constexpr std::int64_t searchFrom = 592;
};

constexpr std::string_view kLongSignature{"\r\n\r\n\0\0\0", 7};
constexpr std::string_view kShortSignature{"\r\n\r\n\0", 5};

} // namespace

Decoded decodeSpa(const Source& src) {
    const ByteFile& in = src.bytes();
    Decoded d;
    d.format = "spa";

    // A file shorter than the header reads zeros for the fields it does not hold.
    const std::int32_t n = in.i32(SpaHeader::points);
    const float firstX = in.f32(SpaHeader::firstX);
    const float lastX = in.f32(SpaHeader::lastX);
    if (n == 1) fail(err::DivisionByZero); // no step between a first and a last abscissa
    d.fileMeta.addInteger("offset", in.i32(SpaHeader::offsetField));
    d.fileMeta.addInteger("points", n);
    d.fileMeta.addSingle("first X", firstX);
    d.fileMeta.addSingle("last X", lastX);
    d.fileMeta.addSingle("noise level", in.f32(SpaHeader::noise));
    d.fileMeta.addInteger("points collected", in.i32(SpaHeader::collected));

    // A signature counts only when all its bytes lie in the file.
    std::string_view signature = kLongSignature;
    std::int64_t at = in.find(kLongSignature, SpaHeader::searchFrom);
    if (at < 0) {
        signature = kShortSignature;
        at = in.find(kShortSignature, SpaHeader::searchFrom);
    }
    if (at < 0) return d;
    const std::int64_t data = at + static_cast<std::int64_t>(signature.size());
    d.fileMeta.add("signature", signature == kLongSignature ? "long" : "short");
    d.fileMeta.addInteger("signature at", at);
    d.fileMeta.addInteger("data at", data);

    if (n < 1) fail(err::Subscript);
    // Ordinates that the file does not hold are not made up.
    if (static_cast<std::int64_t>(n) > (in.length() - data) / 4) fail(err::PastEnd);
    std::vector<float> values(static_cast<std::size_t>(n));
    in.getArray(data, values.data(), values.size());
    Spectrum& sp = d.spectra.emplace_back();
    sp.y.assign(values.begin(), values.end());
    const double step = (static_cast<double>(lastX) - firstX) / (static_cast<double>(n) - 1);
    sp.x.resize(values.size());
    for (std::int32_t k = 0; k < n; ++k) sp.x[static_cast<std::size_t>(k)] = firstX + k * step;
    return d;
}

} // namespace trelvo
