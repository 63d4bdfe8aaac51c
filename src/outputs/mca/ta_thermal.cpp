// The conversion of an old TA Instruments TGA/DSC file: the heading copied into
// "<base><ext>.hdr" and each group of three values as one line of "<base><ext>.odf", the three
// written as numbers, the second from column 15 and the third from column 30. For SAMPLE.001
// these are SAMPLE001.hdr and SAMPLE001.odf.
#include "outputs/mca/mca.h"

#include "model/formats/mca.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <string>

namespace trelvo {
namespace {

// Blanks up to (1-based) column `column`; a single value's text never reaches it.
void toColumn(TextWriter& out, std::size_t column) {
    if (out.column() + 1 < column) out.text(std::string(column - 1 - out.column(), ' '));
}

} // namespace

void renderTaThermal(RenderCall& c) {
    Session& s = c.s;
    // The extension joins the name: SAMPLE.001 gives SAMPLE001. A name without an extension
    // keeps its whole name.
    const std::string stem =
        s.outputPath(withoutExtension(c.specinName) + extensionOf(c.specinName));
    const Decoded d = c.decoded();
    const char sep = s.regional.decimalSeparator;
    {
        TextWriter heading(stem + ".hdr", TextWriter::Mode::Create, sep);
        for (const std::string& line : d.formatValues<TaThermalValues>().headingLines)
            heading.line(line);
        heading.close();
    }
    const Spectrum& second = d.spectra[0];
    const Spectrum& third = d.spectra[1];
    TextWriter out(stem + ".odf", TextWriter::Mode::Create, sep);
    for (std::size_t i = 0; i < second.x.size(); ++i) {
        out.number(static_cast<float>(second.x[i]));
        toColumn(out, 15);
        out.number(static_cast<float>(second.y[i]));
        toColumn(out, 30);
        out.number(static_cast<float>(third.y[i])).endLine();
    }
    out.close();
}

} // namespace trelvo
