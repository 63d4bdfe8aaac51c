// The conversion of an EVT file: a ".dat" file of its values, each written as a number, 256 to
// a line; channels 1 and 2 keep their values.
#include "outputs/iba/iba.h"

#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

namespace trelvo {

void renderEvt(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    const Spectrum& sp = d.spectra.front();
    c.specinName = s.outputPath(baseName(c.specinName) + ".dat");
    s.nCanais = static_cast<double>(sp.size());
    TextWriter out(c.specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    for (std::size_t i = 0; i < sp.y.size(); ++i) {
        out.number(sp.y[i]);
        if ((i + 1) % 256 == 0) out.endLine();
    }
    out.close();
}

} // namespace trelvo
