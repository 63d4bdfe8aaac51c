// Shimadzu files. A ".pho" file (photometric measurements of a UV-visible spectrophotometer)
// is listed as a header file (".hdrx"), one line per measurement; it holds
//   40 Integer year, 42..47 Bytes month, day, hour, minute, second, a further time byte
//  114 Long    n, the number of measurements
//  128         three blocks of n values each: Longs (the "###" column), Singles (the
//              absorbances), Singles (the k*Absorbance values)
// Shimadzu ".spc" files are not converted; the user is told so.
#include "readers/optical/optical.h"

#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace trelvo {
namespace {

struct PhoLayout {
    static constexpr std::int64_t recorded = 40;
    static constexpr std::int64_t count = 114;
    static constexpr std::int64_t blocks = 128;
};

// An absorbance column entry: the sign place (a blank, or the minus sign of a negative value),
// the integer digits, the decimal separator and five decimals, so that the columns line up.
std::string absorbanceText(float value, char separator) {
    const double v = value;
    if (!std::isfinite(v)) return rightAlign(compactText(v, Precision::Single), 7);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.5f", std::fabs(v));
    std::string digits = buf;
    for (char& c : digits)
        if (c == '.') c = separator;
    const bool negative = v < 0 && digits.find_first_not_of("0.,") != std::string::npos;
    return (negative ? "-" : " ") + digits;
}

} // namespace

void ConvShim_PHObin(std::string& specinName, Session& s) {
    const ByteFile in(specinName);
    TextWriter hdr(s.outputPath(withoutExtension(specinName) + ".hdrx"), TextWriter::Mode::Create,
                   s.regional.decimalSeparator);

    const std::int64_t t = PhoLayout::recorded;
    hdr.line("Recorded date-time as yyyy-mm-dd hh:mm:ss is " + std::to_string(in.i16(t)) + "-" +
             std::to_string(in.u8(t + 2)) + "-" + std::to_string(in.u8(t + 3)) + " " +
             std::to_string(in.u8(t + 4)) + ":" + std::to_string(in.u8(t + 5)) + ":" +
             std::to_string(in.u8(t + 6)) + "." + std::to_string(in.u8(t + 7)));
    const std::int32_t n = in.i32(PhoLayout::count);
    hdr.text("Recorded number of measurements is ").number(static_cast<double>(n)).endLine();

    if (n < 1) fail(err::Subscript);
    // The three blocks must lie in the file: missing measurements are not made up.
    if (static_cast<std::int64_t>(n) > (in.length() - PhoLayout::blocks) / 12) fail(err::PastEnd);
    const std::size_t count = static_cast<std::size_t>(n);
    std::vector<std::int32_t> whole(count);
    std::vector<float> absorbance(count), scaled(count);
    in.getArray(PhoLayout::blocks, whole.data(), count);
    hdr.line("### Absorbance k*Absorbance");
    in.getArray(PhoLayout::blocks + 4LL * n, absorbance.data(), count);
    in.getArray(PhoLayout::blocks + 8LL * n, scaled.data(), count);

    const char sep = s.regional.decimalSeparator;
    for (std::size_t k = 0; k < count; ++k)
        hdr.line(rightAlign(std::to_string(whole[k]), 3) + " " +
                 absorbanceText(absorbance[k], sep) + "     " + absorbanceText(scaled[k], sep));
    hdr.close();
}

void ConvShim_SPCbin(std::string&, Session& s) {
    s.reject("Shimadzu .spc conversion not yet available, please be patient grassshopper",
             Icon::None);
}

} // namespace trelvo
