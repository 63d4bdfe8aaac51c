// The conversion of a Thermo-Scientific SPA file: a header file (".hdr") of the header fields
// and where the data segment was found (after its signature, or as the directory names it),
// and a two-column file (".odf", "abscissa," then the ordinate from column 20). A file without
// a data segment leaves the two-column file empty, is rejected in a message, and the plot
// stays off from then on.
#include "outputs/optical/optical.h"

#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <string>

namespace trelvo {
namespace {

constexpr std::size_t kOrdinateColumn = 20; // 1-based column where the ordinate begins

const char* const kNotFound =
    "Data segment signature not found. Unable to find data segment... extraction halted!";

// One point of the two-column file: the comma follows the abscissa, blanks lead up to the
// ordinate's column; an abscissa too long for that column still keeps one blank before it.
std::string pointLine(double x, float y) {
    std::string line = compactText(x) + ",";
    if (line.size() < kOrdinateColumn - 1)
        line.resize(kOrdinateColumn - 1, ' ');
    else
        line += ' ';
    return line + compactText(y, Precision::Single);
}

} // namespace

void renderSpa(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    const Fields& f = d.fileMeta;
    const std::string base = s.outputPath(baseName(c.specinName));
    TextWriter odf(base + ".odf", TextWriter::Mode::Create, s.regional.decimalSeparator);
    TextWriter hdr(base + ".hdr", TextWriter::Mode::Create, s.regional.decimalSeparator);

    const double n = f.number("points");
    const auto firstX = static_cast<float>(f.number("first X"));
    const auto lastX = static_cast<float>(f.number("last X"));
    const double step = (static_cast<double>(lastX) - firstX) / (n - 1);
    hdr.text("Offset: ").number(f.number("offset")).endLine();
    hdr.text("Number of data points : ").number(n).endLine();
    hdr.text("1st_X, last_X, X-step : ").number(firstX).number(lastX).number(step).endLine();
    hdr.text("Estimated noise level : ")
        .number(static_cast<float>(f.number("noise level")))
        .endLine();
    hdr.text("Total points collected: ").number(f.number("points collected")).endLine();

    const bool found = f.has("signature");
    const bool fromDirectory = found && !f.has("signature at");
    if (!found || f.text("signature") == "short")
        hdr.line("Data segment signature not found. Attempting short signature...");
    if (!found) {
        hdr.line(kNotFound);
        hdr.close();
        odf.close();
        s.reject(kNotFound, Icon::None);
        s.DsGr = false;
        s.host.optionsChanged();
        return;
    }

    // Positions are reported 1-based.
    if (fromDirectory) {
        hdr.text("Data block of the directory at byte ").number(f.number("data at") + 1).endLine();
    } else {
        const double at = f.number("signature at") + 1;
        hdr.text("Data segment signature found at byte ").number(at).endLine();
        hdr.text("End-of-header at byte :").number(at).endLine();
    }
    hdr.text("1st_Y sp_data at byte :").number(f.number("data at") + 1).endLine();
    hdr.close();

    const Spectrum& sp = d.spectra.front();
    for (std::size_t k = 0; k < sp.size(); ++k)
        odf.line(pointLine(sp.x[k], static_cast<float>(sp.y[k])));
    odf.close();
}

} // namespace trelvo
