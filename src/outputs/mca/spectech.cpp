// The conversion of a SpecTech SPU file: a ".dat" channel file whose channels 1 and 2 keep
// their counts, the file having no times to put there.
#include "outputs/mca/mca.h"

#include "outputs/channel_file.h"
#include "runtime/failure.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

namespace trelvo {

void renderSpu(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    const Spectrum& sp = d.spectra.front();
    c.specinName = s.outputPath(baseName(c.specinName) + ".dat");
    s.nCanais = static_cast<double>(sp.counts.size());
    if (sp.counts.empty()) fail(err::Subscript); // no channel array to size
    TextWriter out(c.specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    CountBlock block(out);
    for (const std::int64_t v : sp.counts) block.addInteger(v);
    out.close();
}

} // namespace trelvo
