// The conversion of a generic XML point list: the two-column file, one line per point, the two
// values as they stand in the file separated by one blank.
#include "outputs/mca/mca.h"

#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

namespace trelvo {

void renderGenericXml(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    c.specinName = s.outputPath(baseName(c.specinName) + ".odf");
    TextWriter out(c.specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    const std::vector<Field>& texts = d.spectra.front().meta.items; // x and y of each point
    for (std::size_t i = 0; i + 1 < texts.size(); i += 2)
        out.text(texts[i].text).text(" ").text(texts[i + 1].text).endLine();
    out.close();
}

} // namespace trelvo
