// The conversion of a Thermo-Scientific SPA file: a header file (".hdr") of the header fields
// and where the data segment was found (after its signature, or as the directory names it),
// and a two-column file (".odf", "abscissa," then the ordinate from column 20). A file without
// a data segment leaves the two-column file empty, is rejected in a message, and the plot
// stays off from then on.
#include "outputs/optical/optical.h"

#include "model/formats/optical.h"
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
    const SpaValues& v = d.formatValues<SpaValues>();
    using Segment = SpaValues::Segment;
    const std::string base = s.outputPath(baseName(c.specinName));
    TextWriter odf(base + ".odf", TextWriter::Mode::Create, s.regional.decimalSeparator);
    TextWriter hdr(base + ".hdr", TextWriter::Mode::Create, s.regional.decimalSeparator);

    const double n = v.points;
    const double step = (static_cast<double>(v.lastX) - v.firstX) / (n - 1);
    hdr.text("Offset: ").number(static_cast<double>(v.offset)).endLine();
    hdr.text("Number of data points : ").number(n).endLine();
    hdr.text("1st_X, last_X, X-step : ").number(v.firstX).number(v.lastX).number(step).endLine();
    hdr.text("Estimated noise level : ").number(v.noise).endLine();
    hdr.text("Total points collected: ").number(static_cast<double>(v.collected)).endLine();

    if (v.segment == Segment::NotFound || v.segment == Segment::Short)
        hdr.line("Data segment signature not found. Attempting short signature...");
    if (v.segment == Segment::NotFound) {
        hdr.line(kNotFound);
        hdr.close();
        odf.close();
        s.reject(kNotFound, Icon::None);
        s.DsGr = false;
        s.host.optionsChanged();
        return;
    }

    // Positions are reported 1-based.
    const double dataAt = static_cast<double>(v.dataAt);
    if (v.segment == Segment::Directory) {
        hdr.text("Data block of the directory at byte ").number(dataAt + 1).endLine();
    } else {
        const double at = static_cast<double>(v.signatureAt) + 1;
        hdr.text("Data segment signature found at byte ").number(at).endLine();
        hdr.text("End-of-header at byte :").number(at).endLine();
    }
    hdr.text("1st_Y sp_data at byte :").number(dataAt + 1).endLine();
    hdr.close();

    const Spectrum& sp = d.spectra.front();
    for (std::size_t k = 0; k < sp.size(); ++k)
        odf.line(pointLine(sp.x[k], static_cast<float>(sp.y[k])));
    odf.close();
}

} // namespace trelvo
