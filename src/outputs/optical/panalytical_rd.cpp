// The conversion of a PANalytical RD file: the header file (the input path + ".hdr") with nine
// lines and a table of 2θ, intensity and stored value per step, and the two-column file of step
// index and stored value.
#include "outputs/optical/optical.h"

#include "model/formats/optical.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstdint>
#include <string>

namespace trelvo {
namespace {
constexpr double kHeaderLength = 250;
} // namespace

void renderRd(RenderCall& c) {
    Session& s = c.s;
    const std::string& specinName = c.specinName;
    const Decoded d = c.decoded();
    const RdValues& v = d.formatValues<RdValues>();
    const Spectrum& sp = d.spectra.front();
    const char sep = s.regional.decimalSeparator;
    auto regional = [sep](double v) { return regionalText(v, Precision::Double, sep); };

    const double lof = static_cast<double>(v.fileLength);
    const double n = (lof - kHeaderLength) / 2.0; // a fraction when odd
    const double step = v.step;
    const double start = v.start;
    const double stop = v.stop;
    // A file that fails leaves no output behind: the failures come before any file is opened.
    if (step == 0) fail(err::DivisionByZero);
    // only reported: the data are the values the file holds
    const std::int16_t calculated = toInteger((stop - start) / step);
    if (sp.size() == 0) fail(err::Subscript); // no value array of that size

    TextWriter hdr(s.outputPath(specinName + ".hdr"), TextWriter::Mode::Create, sep);
    hdr.line("File " + specinName + " is " + std::to_string(v.fileLength) + " bytes long!");
    hdr.line("Spec " + specinName + " has " + regional(n) + " intensity values!");
    hdr.line("kAlpha1/nm = " + regional(v.kAlpha1 / 10));
    hdr.line("kAlpha2/nm = " + regional(v.kAlpha2 / 10));
    hdr.line("k2/1 ratio = " + regional(v.ratio));
    hdr.line("Start2theta = " + regional(start));
    hdr.line("Stop 2theta = " + regional(stop));
    hdr.line("2theta step = " + regional(step));
    hdr.line("Calculated number of data points = " + std::to_string(calculated));

    TextWriter odf(s.outputPath(dropLast(specinName, 3) + ".odf"), TextWriter::Mode::Create, sep);
    for (std::size_t k = 0; k < sp.size(); ++k) {
        const double sk = sp.y[k];
        const float y = static_cast<float>(sk * sk / 100);
        hdr.number(sp.x[k]).number(y).number(sk).endLine();
        odf.number(static_cast<double>(k)).zone().number(sk).endLine();
    }
    odf.close();
    hdr.close();
}

} // namespace trelvo
