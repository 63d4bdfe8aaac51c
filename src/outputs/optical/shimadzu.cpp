// The conversions of Shimadzu files. A ".pho" file is listed as a header file (".hdrx"): the
// recording date, the number of measurements and one line per measurement. A Shimadzu ".spc"
// file is not converted; the user is told so and nothing is read.
#include "outputs/optical/optical.h"

#include "model/formats/optical.h"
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
    const PhoValues& v = d.spectra.front().formatValues<PhoValues>();
    const char sep = s.regional.decimalSeparator;
    TextWriter hdr(s.outputPath(withoutExtension(c.specinName) + ".hdrx"), TextWriter::Mode::Create,
                   sep);

    using std::to_string;
    hdr.line("Recorded date-time as yyyy-mm-dd hh:mm:ss is " + to_string(v.year) + "-" +
             to_string(v.month) + "-" + to_string(v.day) + " " + to_string(v.hour) + ":" +
             to_string(v.minute) + ":" + to_string(v.second) + "." + to_string(v.secondFraction));
    hdr.text("Recorded number of measurements is ")
        .number(static_cast<double>(v.measurements.size()))
        .endLine();
    hdr.line("### Absorbance k*Absorbance");
    for (const PhoValues::Measurement& m : v.measurements)
        hdr.line(rightAlign(to_string(m.number), 3) + " " + absorbanceText(m.absorbance, sep) +
                 "     " + absorbanceText(m.scaled, sep));
    hdr.close();
}

void renderShimSpc(RenderCall& c) {
    c.s.reject("Shimadzu .spc conversion not yet available, please be patient grassshopper",
               Icon::None);
}

} // namespace trelvo
