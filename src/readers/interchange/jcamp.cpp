// JCAMP-DX files (the IUPAC text format for spectra). The reader takes one block of
// equidistant data, "##XYDATA=(X++(Y..Y))", and eight header labels (the factors, the first
// and last abscissa, the first ordinate, the step and the point count). Each data line is an
// abscissa followed by ordinates, either as plain numbers (AFFN) or in the compressed ASDF
// forms: SQZ letters carry the first digit of a value, DIF letters the first digit of a
// difference to the value before, DUP letters a repeat count. In the DIF form the last
// difference of a line repeats the first ordinate of the next line (the Y check value).
// The header file (".hdrx") lists the scales and every data line as read; the two-column
// file holds the NPOINTS points with the ordinate at column 25.
#include "readers/interchange/interchange.h"

#include "readers/interchange/asdf.h"
#include "readers/interchange/blanks.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace trelvo {
namespace {

constexpr char kVariableList[] = "(X++(Y..Y))";
constexpr std::size_t kOrdinateColumn = 24; // the ordinate text begins at column 25

struct Header {
    double XFACTOR = 0, YFACTOR = 0, FIRSTX = 0, FIRSTY = 0, LASTX = 0, DELTAX = 0;
    std::int16_t NPOINTS = 0;
};

// The header labels, tested in this order; the first one found in a line decides.
struct Label {
    const char* text;
    double Header::*value; // null: the point count
};
constexpr std::array<Label, 7> kLabels{{
    {"##XFACTOR=", &Header::XFACTOR},
    {"##YFACTOR=", &Header::YFACTOR},
    {"##FIRSTX=", &Header::FIRSTX},
    {"##FIRSTY=", &Header::FIRSTY},
    {"##LASTX=", &Header::LASTX},
    {"##DELTAX=", &Header::DELTAX},
    {"##NPOINTS=", nullptr},
}};
constexpr char kDataLabel[] = "##XYDATA=";

bool contains(const std::string& s, const char* what) {
    return s.find(what) != std::string::npos;
}

// The header up to the "##XYDATA=" line, counting lines; false when the input ends first.
bool readHeader(TextReader& in, Header& h, long& lineCount, std::string& dataLine) {
    while (!in.eof()) {
        const std::string line = in.readLine();
        ++lineCount;
        if (contains(line, kDataLabel)) {
            dataLine = line;
            return true;
        }
        for (const Label& label : kLabels) {
            if (!contains(line, label.text)) continue;
            const std::string_view value = std::string_view(line).substr(
                std::min(line.size(), std::char_traits<char>::length(label.text)));
            if (label.value)
                h.*label.value = leadingNumber(value);
            else
                h.NPOINTS = toInteger(leadingNumber(value)); // above 32767: failure 6
            break;
        }
    }
    return false;
}

double numberAfterMark(const std::string& token) {
    return leadingNumber(std::string_view(token).substr(1));
}

class Points {
  public:
    explicit Points(std::int16_t n) : X(static_cast<std::size_t>(n), 0.0), Y(X) {}
    void set(std::size_t k, double x, double y) {
        if (k >= X.size()) fail(err::Subscript);
        X[k] = x;
        Y[k] = y;
    }
    std::vector<double> X, Y;
};

struct Pending { // a last difference that no following line has repeated yet
    bool held = false;
    double x = 0, y = 0;
};

// Stores one data line from write position i on; returns how many ordinates it stored.
std::size_t storeLine(const std::vector<std::string>& t, Form form, const Header& h, Points& pts,
                      std::size_t& i, Pending& pending) {
    pending.held = false;
    if (t.size() < 2) fail(err::Subscript); // no abscissa, or no ordinate after it
    const std::size_t m = t.size() - 1;
    const double x0 = leadingNumber(t[0]) * h.XFACTOR;
    if (form == Form::AFFN) {
        for (std::size_t k = 0; k < m; ++k)
            pts.set(i + k, x0 + static_cast<double>(k) * h.DELTAX,
                    leadingNumber(t[k + 1]) * h.YFACTOR);
        i += m;
        return m;
    }
    pts.set(i, x0, leadingNumber(t[1]) * h.YFACTOR);
    for (std::size_t k = 1; k + 1 < m; ++k) {
        const std::string& tok = t[k + 1];
        const double y = tok[0] == '!' ? pts.Y[i + k - 1] + numberAfterMark(tok) * h.YFACTOR
                                       : leadingNumber(tok) * h.YFACTOR;
        pts.set(i + k, x0 + static_cast<double>(k) * h.DELTAX, y);
    }
    const std::string& last = t[m];
    const double xLast = x0 + static_cast<double>(m - 1) * h.DELTAX;
    if (!last.empty() && last[0] == '!') {
        if (m >= 2) pending = {true, xLast, pts.Y[i + m - 2] + numberAfterMark(last) * h.YFACTOR};
        i += m - 1;
        return m - 1;
    }
    pts.set(i + m - 1, xLast, leadingNumber(last) * h.YFACTOR);
    i += m;
    return m;
}

void writeTwoColumn(const std::string& path, const Points& pts, char sep) {
    TextWriter odf(path, TextWriter::Mode::Create, sep);
    for (std::size_t k = 0; k < pts.X.size(); ++k) {
        std::string x = shortText(pts.X[k]);
        if (x.size() < kOrdinateColumn) x.append(kOrdinateColumn - x.size(), ' ');
        odf.line(x + shortText(pts.Y[k]));
    }
    odf.close();
}

} // namespace

void ConvFileJCAMP(std::string& specinName, Session& s) {
    const std::string base = s.outputPath(withoutExtension(specinName));
    const char sep = s.regional.decimalSeparator;
    auto regional = [sep](double v) { return regionalText(v, Precision::Double, sep); };
    TextReader in(specinName);

    long lineCount = 0;
    std::string line;
    do {
        line = in.readLine(); // no "##JCAMP" line: failure 62
        ++lineCount;
    } while (!contains(line, "##JCAMP"));
    TextWriter hdr(base + ".hdrx", TextWriter::Mode::Create, sep);
    hdr.line(line);

    Header h;
    std::string dataLine;
    if (!readHeader(in, h, lineCount, dataLine)) {
        s.reject("Data is not bivariate (e.g. a table). Conversion not possible!", Icon::None);
        hdr.close();
        s.DsGr = false;
        s.host.optionsChanged();
        return;
    }

    if (h.DELTAX == 0) {
        const double span = h.LASTX - h.FIRSTX;
        if (h.NPOINTS == 1) fail(span == 0 ? err::Overflow : err::DivisionByZero);
        h.DELTAX = span / (h.NPOINTS - 1);
    }
    hdr.line("##Xscale = " + regional(h.XFACTOR));
    hdr.line("##Yscale = " + regional(h.YFACTOR));
    hdr.line("##start_X = " + regional(h.FIRSTX) + "\tstop_X = " + regional(h.LASTX) +
             "\t delta_X = " + regional(h.DELTAX));
    hdr.line("##start_Y = " + regional(h.FIRSTY));
    hdr.line("##Data points: " + std::to_string(h.NPOINTS) + "; data found at line " +
             std::to_string(lineCount + 1));
    hdr.line(dataLine);
    if (trimBlanks(dataLine.size() > 9 ? dataLine.substr(9) : std::string()) != kVariableList) {
        s.message(dataLine, Icon::Information);
        s.reject(
            "Data is not single measurement bivariate {X,Y}, automatic extraction not possible!",
            Icon::Critical);
        hdr.close();
        return;
    }
    if (h.NPOINTS < 1) fail(err::Subscript);
    Points pts(h.NPOINTS);
    std::size_t i = 0;
    hdr.line("## Data segment:");

    Pending pending;
    for (;;) {
        line = in.readLine(); // no "##END=" line: failure 62
        if (contains(line, "##END=")) break;
        const std::size_t comment = line.find("$$");
        if (comment != std::string::npos) {
            line.resize(comment);
            hdr.line(line);
        }
        const std::string text = tokenise(line);
        const std::vector<std::string> tokens = splitAtBlanks(text);
        const Form form = chooseForm(tokens);
        if (form == Form::Unknown) {
            s.reject("W#1: not AFFN or ASDF: unkonwn coding scheme. No further processing!",
                     Icon::Critical);
            hdr.close();
            return;
        }
        const std::size_t first = i;
        const std::size_t stored =
            storeLine(form == Form::AFFN ? tokens : asdfTokens(text, pts.X.size() - i + 2), form, h,
                      pts, i, pending);
        std::string listing = regional(pts.X[first]);
        for (std::size_t k = 0; k < stored; ++k) (listing += ' ') += regional(pts.Y[first + k]);
        hdr.line(listing);
    }
    // A last difference on the last data line has no next line to repeat it: it is a point.
    if (pending.held && i < pts.X.size()) pts.set(i, pending.x, pending.y);
    hdr.close();
    writeTwoColumn(base + ".odf", pts, sep);
}

} // namespace trelvo
