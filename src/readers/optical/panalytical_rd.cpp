// PANalytical (Philips) RD files: X-ray diffractograms. A 250-byte header holds the Kα1 and
// Kα2 wavelengths in ångström and their intensity ratio (Doubles at 94, 102, 110) and the scan
// as 2θ step, start and stop (Doubles at 214, 222, 230); one signed 16-bit value per step
// follows. The intensity of a step is the square of its stored value over 100.
//
// The reader writes the header file (the input path + ".hdr") with nine lines and a table of
// 2θ, intensity and stored value per step, and the two-column file of step index and stored
// value.
#include "readers/optical/optical.h"

#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstdint>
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

void ConvPANrd(std::string& specinName, Session& s) {
    const ByteFile in(specinName);
    const std::int64_t lof = in.length();
    const double n = static_cast<double>(lof - kHeaderLength) / 2.0; // a fraction when odd
    const char sep = s.regional.decimalSeparator;
    auto regional = [sep](double v) { return regionalText(v, Precision::Double, sep); };

    TextWriter hdr(s.outputPath(specinName + ".hdr"), TextWriter::Mode::Create, sep);
    hdr.line("File " + specinName + " is " + std::to_string(lof) + " bytes long!");
    hdr.line("Spec " + specinName + " has " + regional(n) + " intensity values!");
    const double step = in.f64(RdHeader::step);
    const double start = in.f64(RdHeader::start);
    const double stop = in.f64(RdHeader::stop);
    hdr.line("kAlpha1/nm = " + regional(in.f64(RdHeader::kAlpha1) / 10));
    hdr.line("kAlpha2/nm = " + regional(in.f64(RdHeader::kAlpha2) / 10));
    hdr.line("k2/1 ratio = " + regional(in.f64(RdHeader::ratio)));
    hdr.line("Start2theta = " + regional(start));
    hdr.line("Stop 2theta = " + regional(stop));
    hdr.line("2theta step = " + regional(step));
    if (step == 0) fail(err::DivisionByZero);
    // only reported: the data are the values the file holds
    hdr.line("Calculated number of data points = " +
             std::to_string(toInteger((stop - start) / step)));

    // n rounded: a file of odd length gives its last value from the one byte there is
    const double count = roundHalfEven(n);
    if (count < 1) fail(err::Subscript); // no value array of that size
    std::vector<std::int16_t> stored(static_cast<std::size_t>(count), 0);
    in.getArray(kHeaderLength, stored.data(), stored.size());

    TextWriter odf(s.outputPath(dropLast(specinName, 3) + ".odf"), TextWriter::Mode::Create, sep);
    for (std::size_t k = 0; k < stored.size(); ++k) {
        const double sk = stored[k];
        const double x = start + static_cast<double>(k) * step;
        const float y = static_cast<float>(sk * sk / 100);
        hdr.number(x).number(y).number(sk).endLine();
        odf.number(static_cast<double>(k)).zone().number(sk).endLine();
    }
    odf.close();
    hdr.close();
}

} // namespace trelvo
