// Old TA Instruments TGA/DSC files. A text heading runs up to and including the first line
// that begins with "Time"; two bytes after that line's end, single-precision values (4 bytes,
// little-endian) run to the end of the file in groups of three, one group per sample. The
// reader copies the heading into "<base><ext>.hdr" and writes each group as one line of
// "<base><ext>.odf": the three values written as numbers, the second from column 15 and the
// third from column 30. For SAMPLE.001 these are SAMPLE001.hdr and SAMPLE001.odf.
#include "readers/mca/mca.h"

#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstdint>

namespace trelvo {
namespace {

// Blanks up to (1-based) column `column`; a single value's text never reaches it.
void toColumn(TextWriter& out, std::size_t column) {
    if (out.column() + 1 < column) out.text(std::string(column - 1 - out.column(), ' '));
}

} // namespace

void ConvATA_b(std::string& specinName, Session& s) {
    // The extension joins the name: SAMPLE.001 gives SAMPLE001. A name without an extension
    // keeps its whole name.
    const std::string stem = s.outputPath(withoutExtension(specinName) + extensionOf(specinName));
    const std::string headingPath = stem + ".hdr";
    const std::string valuePath = stem + ".odf";

    const ByteFile in(specinName);
    std::int64_t dataStart = 0;
    {
        TextReader text = TextReader::fromText(in.bytes());
        TextWriter heading(headingPath, TextWriter::Mode::Create, s.regional.decimalSeparator);
        for (;;) {
            if (text.eof()) {
                heading.close();
                fail(err::PastEnd); // no "Time" line: the values never begin
            }
            const std::string line = text.readLine();
            heading.line(line);
            if (line.compare(0, 4, "Time") == 0) break;
        }
        heading.close();
        dataStart = static_cast<std::int64_t>(text.position()) + 2;
    }

    TextWriter out(valuePath, TextWriter::Mode::Create, s.regional.decimalSeparator);
    in.require(dataStart, 4, "one value after its heading");
    const double q = static_cast<double>(in.length() - dataStart) / 4.0;
    // Only values whose four bytes are all in the file count: a group that needs one more is
    // incomplete, like a group cut short by the end of the file.
    const std::int64_t whole = in.length() > dataStart ? (in.length() - dataStart) / 4 : 0;
    for (std::int64_t k = 1; static_cast<double>(k) <= q; k += 3) {
        if (k + 2 > whole) fail(err::Subscript);
        const std::int64_t at = dataStart + 4 * (k - 1);
        out.number(in.f32(at));
        toColumn(out, 15);
        out.number(in.f32(at + 4));
        toColumn(out, 30);
        out.number(in.f32(at + 8)).endLine();
    }
    out.close();
}

} // namespace trelvo
