// The conversions of Shimadzu files. A ".pho" file is listed as a header file (".hdrx"): the
// recording date, the number of measurements and one line per measurement. A Shimadzu ".spc"
// file is not converted; the user is told so and nothing is read.
#include "outputs/optical/optical.h"

#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace trelvo {
namespace {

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

void renderPho(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    const Fields& m = d.spectra.front().meta;
    const char sep = s.regional.decimalSeparator;
    TextWriter hdr(s.outputPath(withoutExtension(c.specinName) + ".hdrx"), TextWriter::Mode::Create,
                   sep);

    hdr.line("Recorded date-time as yyyy-mm-dd hh:mm:ss is " + m.text("year") + "-" +
             m.text("month") + "-" + m.text("day") + " " + m.text("hour") + ":" + m.text("minute") +
             ":" + m.text("second") + "." + m.text("second fraction"));
    const double n = m.number("measurements");
    hdr.text("Recorded number of measurements is ").number(n).endLine();
    hdr.line("### Absorbance k*Absorbance");

    // the three fields of each measurement follow the count, in order
    std::size_t at = 0;
    while (m.items[at].key != "measurements") ++at;
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
        const Field* f = &m.items[at + 1 + 3 * k];
        hdr.line(rightAlign(f[0].text, 3) + " " +
                 absorbanceText(static_cast<float>(*f[1].number), sep) + "     " +
                 absorbanceText(static_cast<float>(*f[2].number), sep));
    }
    hdr.close();
}

void renderShimSpc(RenderCall& c) {
    c.s.reject("Shimadzu .spc conversion not yet available, please be patient grassshopper",
               Icon::None);
}

} // namespace trelvo
