/*
 * Renders decoded spectra as comma-separated tables, with one JSON file beside them for the rest
 * of the model. `csvColumns` decides which columns a spectrum gets, and `writeCsv` walks that list
 * once for the header and again for each row, so a new column kind also needs a case in the row
 * switch. `writeCsvFiles` calls `writeCsv` for each spectrum, then writes the JSON, and returns
 * the paths in the order written.
 */
#include "outputs/csv_file.h"

#include "outputs/info_json.h"
#include "outputs/standard.h"
#include "runtime/encoding.h"
#include "runtime/paths.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace trelvo {
namespace {

// RFC 4180: a field that holds a comma, a quote or a line end is quoted, its quotes doubled.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string q = "\"";
    for (const char c : text) {
        // The text a,"b" comes out as "a,""b""".
        if (c == '"') q += '"';
        q += c;
    }
    return q + '"';
}

std::string named(const char* name, const std::string& unit) {
    return unit.empty() ? std::string(name) : std::string(name) + " (" + unit + ")";
}

// The shortest text that reads back as the same double; "NaN", "inf" and "-inf" as spreadsheets
// and pandas read them.
char* putNumber(char* out, double v) {
    if (std::isnan(v)) return std::copy_n("NaN", 3, out);
    if (std::isinf(v)) return v < 0 ? std::copy_n("-inf", 4, out) : std::copy_n("inf", 3, out);
    return std::to_chars(out, out + kNumberTextMax, v).ptr;
}

} // namespace

std::vector<CsvColumn> csvColumns(const Spectrum& sp) {
    std::vector<CsvColumn> columns;
    if (sp.x.empty()) {
        columns.push_back({CsvColumn::Kind::Channel, "channel", ""});
    } else {
        const std::string unit = asUtf8(sp.xUnit);
        columns.push_back({CsvColumn::Kind::X, named("x", unit), unit});
    }
    if (!sp.energyCalibration.empty())
        columns.push_back({CsvColumn::Kind::Energy, "energy (keV)", "keV"});
    const std::string unit = asUtf8(sp.yUnit);
    columns.push_back({CsvColumn::Kind::Y, named("y", unit), unit});
    if (!sp.counts.empty()) columns.push_back({CsvColumn::Kind::Counts, "counts", ""});
    return columns;
}

// Horner's scheme from the highest coefficient down: {1, 2, 3} at channel 2 gives 3, then 3*2+2 =
// 8, then 8*2+1 = 17. An empty calibration gives 0.
double channelEnergy(const std::vector<double>& calibration, double channel) {
    double v = 0;
    for (std::size_t k = calibration.size(); k-- > 0;) v = v * channel + calibration[k];
    return v;
}

void writeCsv(const Spectrum& sp, const std::string& path) {
    const std::vector<CsvColumn> columns = csvColumns(sp);
    TextWriter out(path);
    for (std::size_t c = 0; c < columns.size(); ++c)
        out.text(c ? "," : "").text(csvField(columns[c].name));
    out.endLine();
    // Where the two lengths differ, a counts column keeps its header and its commas but its cells
    // stay empty, so every row has as many fields as the header.
    const bool hasCounts = sp.counts.size() == sp.y.size();
    for (std::size_t i = 0; i < sp.y.size(); ++i) {
        // Room for the longest row: each column takes at most one number and one comma, and CR LF
        // ends the row. The writes through `p` rely on this bound, so a wider cell needs a larger
        // reserve.
        char* const line = out.reserve(columns.size() * (kNumberTextMax + 1) + 2);
        char* p = line;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c) *p++ = ',';
            switch (columns[c].kind) {
            case CsvColumn::Kind::Channel:
                p = std::to_chars(p, p + kNumberTextMax, i).ptr;
                break;
            case CsvColumn::Kind::X:
                // The rows follow `y`: a shorter axis is filled up with NaN, and points of a
                // longer one are dropped.
                p = putNumber(p, i < sp.x.size() ? sp.x[i] : std::nan(""));
                break;
            case CsvColumn::Kind::Energy:
                p = putNumber(p, channelEnergy(sp.energyCalibration, static_cast<double>(i)));
                break;
            case CsvColumn::Kind::Y:
                p = putNumber(p, sp.y[i]);
                break;
            case CsvColumn::Kind::Counts:
                if (hasCounts) p = std::to_chars(p, p + kNumberTextMax, sp.counts[i]).ptr;
                break;
            }
        }
        *p++ = '\r';
        *p++ = '\n';
        out.commit(static_cast<std::size_t>(p - line));
    }
    out.close();
}

std::string csvRefuses(const Spectrum&) {
    return "";
}

// One CSV file a spectrum and the JSON side file of the input's fields, times and
// calibrations, so that a table reader and a JSON reader rebuild the model.
std::vector<std::string> writeCsvFiles(const Decoded& d, const std::string& path,
                                       const StandardOptions& o) {
    std::vector<std::string> written;
    for (std::size_t k = 0; k < d.spectra.size(); ++k) {
        written.push_back(numberedPath(path, k, d.spectra.size()));
        writeCsv(d.spectra[k], written.back());
    }
    std::ostringstream side;
    writeInfo(side, o.sourceName, d, false, 1, "\r\n");
    const std::string crlf = std::move(side).str();
    // Named from the unnumbered path, so there is one JSON file however many spectra there are,
    // and it is the only file written when there are none.
    written.push_back(withoutExtension(path) + ".json");
    writeFileBytes(written.back(), crlf);
    return written;
}

} // namespace trelvo
