// The conversion of a WinSpec SPE file: one two-column file per row of each frame, base +
// ".odf" for a file of one row and one frame, otherwise base + "_1.odf", "_2.odf", ... (the
// rows of the first frame, then those of the next). Each line holds the abscissa (the
// calibrated value where the header holds a calibration, otherwise the pixel number from 1),
// blanks up to column 20 and the value. A file that is not read is rejected in a message.
#include "outputs/optical/optical.h"

#include "model/formats/optical.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <string>

namespace trelvo {
namespace {

constexpr std::size_t kValueColumn = 20; // 1-based column where the value begins

} // namespace

void renderWinSpecSpe(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    const WinSpecValues& v = d.formatValues<WinSpecValues>();
    if (!v.rejected.empty()) {
        s.reject(v.rejected, Icon::Critical);
        return;
    }
    const std::string base = s.outputPath(baseName(c.specinName));
    const bool one = d.spectra.size() == 1;
    const Precision p = v.singles ? Precision::Single : Precision::Double;
    for (std::size_t i = 0; i < d.spectra.size(); ++i) {
        const Spectrum& sp = d.spectra[i];
        TextWriter out(base + (one ? std::string() : "_" + std::to_string(i + 1)) + ".odf");
        for (std::size_t k = 0; k < sp.size(); ++k) {
            std::string line = sp.x.empty() ? std::to_string(k + 1) : compactText(sp.x[k]);
            line.resize(std::max(line.size() + 1, kValueColumn - 1), ' ');
            line += sp.counts.empty() ? compactText(sp.y[k], p) : std::to_string(sp.counts[k]);
            out.line(line);
        }
        out.close();
    }
}

} // namespace trelvo
