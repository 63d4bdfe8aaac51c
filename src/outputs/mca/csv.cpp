// The conversion of a comma-separated table: field k of every record (k = 2 ... count - 1)
// goes to "<base>-<k-1>.dat", one value per line: a number written as a number, a text as it
// stands. The first field of a record is written nowhere. The user is told how many fields the
// heading has before anything is written; a table whose fields end inside a record fails then
// (input past end of file) and writes no column file.
#include "outputs/mca/mca.h"

#include "model/formats/mca.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <string>

namespace trelvo {
namespace {
// At most this many column files; the model holds no wider table.
constexpr std::size_t kMaxColumns = 65536;
} // namespace

void renderCsv(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    const CsvValues& table = d.formatValues<CsvValues>();
    const std::size_t count = table.columns;
    s.message("Found " + std::to_string(count) + " arguments");
    if (count < 2) return; // a record of no field: nothing to read or write
    const std::size_t files = count - 2;
    if (files > kMaxColumns || d.spectra.size() != count - 1) {
        s.reject("Too many columns: at most " + std::to_string(kMaxColumns + 2) + " can be split",
                 Icon::Exclamation);
        return;
    }
    if (table.endsInsideRecord) fail(err::PastEnd);

    const std::string base = s.outputPath(baseName(c.specinName));
    const char sep = s.regional.decimalSeparator;
    for (std::size_t k = 0; k < files; ++k) {
        const Spectrum& column = d.spectra[k + 1];
        const auto& texts = column.formatValues<CsvColumnTexts>().texts; // in record order
        TextWriter out(base + "-" + std::to_string(k + 1) + ".dat");
        std::size_t text = 0; // the next of the column's texts
        for (std::size_t r = 0; r < column.y.size(); ++r) {
            if (text < texts.size() && texts[text].first == r + 1)
                out.text(texts[text++].second);
            else
                out.text(asNumber(column.y[r], Precision::Double, sep));
            out.endLine();
        }
        out.close();
    }
}

} // namespace trelvo
