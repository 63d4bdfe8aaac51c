// The conversion of a Canberra 35/40 file: a ".dat" channel file of the values, each block
// whole: a last block that runs past the end of the file is filled up with the value cut short
// by it. Channels 1 and 2 keep their counts; no shared variable is set.
#include "outputs/mca/mca.h"

#include "model/formats/mca.h"
#include "outputs/channel_file.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

namespace trelvo {

void renderS35(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    const Spectrum& sp = d.spectra.front();
    c.specinName = s.outputPath(baseName(c.specinName) + ".dat");
    TextWriter out(c.specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    CountBlock block(out);
    for (const std::int64_t v : sp.counts) block.addInteger(v);
    const S35Values& past = d.formatValues<S35Values>();
    for (long n = past.valuesPastEnd; n > 0; --n) block.addInteger(past.valuePastEnd);
    out.close();
}

void renderMca(RenderCall& c) {
    if (c.s.specSubtype == "S100")
        renderS100(c);
    else
        renderS35(c);
}

} // namespace trelvo
