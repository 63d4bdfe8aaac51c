// Thermo-Scientific SPA files (OMNIC infrared and UV-visible spectra): one spectrum with an
// evenly spaced abscissa. The header fields the reader takes stand at fixed offsets:
//   386 Long   a value reported as the "Offset"
//   564 Long   n, the number of points
//   576 Single first abscissa, 580 Single last abscissa, 584 Single estimated noise level
//   588 Long   total number of points collected
// The ordinates are n Singles whose place varies from file to file: they follow the first
// CR LF CR LF NUL NUL NUL at or after offset 592 or, when the file has none, the first
// CR LF CR LF NUL. The reader writes a header file (".hdr") and a two-column file (".odf",
// "abscissa," then the ordinate from column 20).
#include "readers/optical/optical.h"

#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace trelvo {
namespace {

struct SpaHeader {
    static constexpr std::int64_t offsetField = 386;
    static constexpr std::int64_t points = 564;
    static constexpr std::int64_t firstX = 576;
    static constexpr std::int64_t lastX = 580;
    static constexpr std::int64_t noise = 584;
    static constexpr std::int64_t collected = 588;
    static constexpr std::int64_t searchFrom = 592;
};

constexpr std::string_view kLongSignature{"\r\n\r\n\0\0\0", 7};
constexpr std::string_view kShortSignature{"\r\n\r\n\0", 5};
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

void ConvFileSPA(std::string& specinName, Session& s) {
    const ByteFile in(specinName);
    const std::string base = s.outputPath(baseName(specinName));
    TextWriter odf(base + ".odf", TextWriter::Mode::Create, s.regional.decimalSeparator);
    TextWriter hdr(base + ".hdr", TextWriter::Mode::Create, s.regional.decimalSeparator);

    // A file shorter than the header reads zeros for the fields it does not hold.
    const std::int32_t n = in.i32(SpaHeader::points);
    const float firstX = in.f32(SpaHeader::firstX);
    const float lastX = in.f32(SpaHeader::lastX);
    if (n == 1) fail(err::DivisionByZero);
    const double step = (static_cast<double>(lastX) - firstX) / (static_cast<double>(n) - 1);

    hdr.text("Offset: ").number(static_cast<double>(in.i32(SpaHeader::offsetField))).endLine();
    hdr.text("Number of data points : ").number(static_cast<double>(n)).endLine();
    hdr.text("1st_X, last_X, X-step : ").number(firstX).number(lastX).number(step).endLine();
    hdr.text("Estimated noise level : ").number(in.f32(SpaHeader::noise)).endLine();
    hdr.text("Total points collected: ")
        .number(static_cast<double>(in.i32(SpaHeader::collected)))
        .endLine();

    // A signature counts only when all its bytes lie in the file.
    std::int64_t at = in.find(kLongSignature, SpaHeader::searchFrom);
    std::int64_t data = at + static_cast<std::int64_t>(kLongSignature.size());
    if (at < 0) {
        hdr.line("Data segment signature not found. Attempting short signature...");
        at = in.find(kShortSignature, SpaHeader::searchFrom);
        data = at + static_cast<std::int64_t>(kShortSignature.size());
    }
    if (at < 0) {
        hdr.line(kNotFound);
        hdr.close();
        odf.close();
        s.reject(kNotFound, Icon::None);
        s.DsGr = false;
        s.host.optionsChanged();
        return;
    }

    // Positions are reported 1-based.
    hdr.text("Data segment signature found at byte ").number(static_cast<double>(at + 1)).endLine();
    hdr.text("End-of-header at byte :").number(static_cast<double>(at + 1)).endLine();
    hdr.text("1st_Y sp_data at byte :").number(static_cast<double>(data + 1)).endLine();
    hdr.close();

    if (n < 1) fail(err::Subscript);
    // Ordinates that the file does not hold are not made up.
    if (static_cast<std::int64_t>(n) > (in.length() - data) / 4) fail(err::PastEnd);
    std::vector<float> y(static_cast<std::size_t>(n));
    in.getArray(data, y.data(), y.size());
    for (std::int32_t k = 0; k < n; ++k)
        odf.line(pointLine(firstX + k * step, y[static_cast<std::size_t>(k)]));
    odf.close();
}

} // namespace trelvo
