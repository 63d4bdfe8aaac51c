// The conversion of a generic XML point list: the two-column file, one line per point, the two
// values as they stand in the file separated by one blank.
#include "outputs/mca/mca.h"

#include "model/formats/mca.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

namespace trelvo {

void renderGenericXml(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    c.specinName = s.outputPath(baseName(c.specinName) + ".odf");
    TextWriter out(c.specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    for (const auto& [x, y] : d.spectra.front().formatValues<XmlPointTexts>().points)
        out.text(x).text(" ").text(y).endLine();
    out.close();
}

} // namespace trelvo
