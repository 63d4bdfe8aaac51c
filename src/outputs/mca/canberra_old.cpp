// The conversion of an old Canberra MCA file: a ".dat" channel file of every value, the one
// cut short by the end of the file included; channels 1 and 2 keep their counts.
#include "outputs/mca/mca.h"

#include "model/formats/mca.h"
#include "outputs/channel_file.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstdint>
#include <optional>

namespace trelvo {

void renderOldMca(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    const Spectrum& sp = d.spectra.front();
    c.specinName = s.outputPath(baseName(c.specinName) + ".dat");
    // a value of 2^31 or more does not fit a signed Long (failure 6)
    for (const std::int64_t v : sp.counts) checkedLong(v);
    const std::optional<std::int64_t>& cut = d.formatValues<OldMcaValues>().valueCutShort;
    if (cut) checkedLong(*cut);

    TextWriter out(c.specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    CountBlock block(out);
    for (const std::int64_t v : sp.counts) block.addInteger(v);
    if (cut) block.addInteger(*cut);
    out.close();
}

} // namespace trelvo
