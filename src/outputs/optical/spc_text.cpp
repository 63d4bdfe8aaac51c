// The conversion of a text file named ".spc": a two-column file (".odf") in the form the
// driver writes from a channel file, each line the abscissa written as a number and the value:
// for a channel text the channel numbers from 0, for a two-column text the file's abscissas.
// Any other text is rejected in a message.
#include "outputs/optical/optical.h"

#include "model/formats/optical.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <string>

namespace trelvo {

void renderSpcText(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    if (const std::string& why = d.formatValues<SpcTextValues>().rejected; !why.empty()) {
        s.reject(why, Icon::Critical);
        return;
    }
    const std::string odfPath = s.outputPath(withoutExtension(c.specinName) + ".odf");
    const Spectrum& sp = d.spectra.front();
    TextWriter out(odfPath, TextWriter::Mode::Create, s.regional.decimalSeparator);
    for (std::size_t k = 0; k < sp.size(); ++k)
        out.number(sp.x.empty() ? static_cast<double>(k) : sp.x[k]).line(shortText(sp.y[k]));
    out.close();
}

} // namespace trelvo
