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
#include <cstring>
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

// The tokens of a data line as text, each read when storeLine needs it.
struct TextTokens {
    const std::vector<std::string>& t;
    std::size_t size() const { return t.size(); }
    double plain(std::size_t k) const { return leadingNumber(t[k]); }
    bool difference(std::size_t k) const { return !t[k].empty() && t[k][0] == '!'; }
    double afterMark(std::size_t k) const { return numberAfterMark(t[k]); }
};

// The tokens of an ASDF line already read as numbers; a difference read as a plain number is
// 0, as its text is.
struct ValueTokens {
    const std::vector<AsdfValue>& t;
    std::size_t size() const { return t.size(); }
    double plain(std::size_t k) const { return t[k].difference ? 0 : t[k].value; }
    bool difference(std::size_t k) const { return t[k].difference; }
    double afterMark(std::size_t k) const { return t[k].value; }
};

// Stores one data line from write position i on; returns how many ordinates it stored.
template <class Tokens>
std::size_t storeLine(const Tokens& t, Form form, const Header& h, Points& pts, std::size_t& i,
                      Pending& pending) {
    pending.held = false;
    if (t.size() < 2) fail(err::Subscript); // no abscissa, or no ordinate after it
    const std::size_t m = t.size() - 1;
    const double x0 = t.plain(0) * h.XFACTOR;
    if (form == Form::AFFN) {
        for (std::size_t k = 0; k < m; ++k)
            pts.set(i + k, x0 + static_cast<double>(k) * h.DELTAX, t.plain(k + 1) * h.YFACTOR);
        i += m;
        return m;
    }
    pts.set(i, x0, t.plain(1) * h.YFACTOR);
    for (std::size_t k = 1; k + 1 < m; ++k) {
        const double y = t.difference(k + 1) ? pts.Y[i + k - 1] + t.afterMark(k + 1) * h.YFACTOR
                                             : t.plain(k + 1) * h.YFACTOR;
        pts.set(i + k, x0 + static_cast<double>(k) * h.DELTAX, y);
    }
    const double xLast = x0 + static_cast<double>(m - 1) * h.DELTAX;
    if (t.difference(m)) {
        if (m >= 2) pending = {true, xLast, pts.Y[i + m - 2] + t.afterMark(m) * h.YFACTOR};
        i += m - 1;
        return m - 1;
    }
    pts.set(i + m - 1, xLast, t.plain(m) * h.YFACTOR);
    i += m;
    return m;
}

// The regional texts of the ordinates as the header listing wrote them, kept to write the
// two-column file from: its short text is the same text with "." for the separator, no zero
// before it, and a blank before a value that is not negative.
class ListedTexts {
  public:
    ListedTexts(std::size_t n, char sep) : sep_(sep), texts_(sep == '.' || sep == ',' ? n : 0) {}
    void keep(std::size_t k, double v, const char* text, std::size_t n) {
        if (k >= texts_.size()) return;
        Text& t = texts_[k];
        t.value = v;
        t.length = static_cast<std::uint8_t>(n);
        std::memcpy(t.text, text, n);
    }
    // The short text of v into `out` when the listing wrote it; 0 when not.
    std::size_t shortText(std::size_t k, double v, char* out) const {
        if (k >= texts_.size() || texts_[k].length == 0 ||
            std::memcmp(&texts_[k].value, &v, sizeof v) != 0)
            return 0;
        return shortFromRegional(std::string_view(texts_[k].text, texts_[k].length), sep_, out);
    }

  private:
    struct Text {
        double value = 0;
        std::uint8_t length = 0;
        char text[kNumberTextMax];
    };
    char sep_;
    std::vector<Text> texts_;
};

void writeTwoColumn(const std::string& path, const Points& pts, const ListedTexts& listed,
                    char sep) {
    TextWriter odf(path, TextWriter::Mode::Create, sep);
    for (std::size_t k = 0; k < pts.X.size(); ++k) {
        char* const line = odf.reserve(kOrdinateColumn + 2 * kNumberTextMax + 2);
        char* at = line + formatNumber(line, pts.X[k], Precision::Double, '.', false, true);
        if (at < line + kOrdinateColumn) {
            std::memset(at, ' ', static_cast<std::size_t>(line + kOrdinateColumn - at));
            at = line + kOrdinateColumn;
        }
        const std::size_t n = listed.shortText(k, pts.Y[k], at);
        at += n ? n : formatNumber(at, pts.Y[k], Precision::Double, '.', false, true);
        *at++ = '\r';
        *at++ = '\n';
        odf.commit(static_cast<std::size_t>(at - line));
    }
    odf.close();
}

// The header listing of a data line: its abscissa and the ordinates it stored, regional texts
// parted by blanks.
void writeListing(TextWriter& hdr, const Points& pts, std::size_t first, std::size_t stored,
                  char sep, ListedTexts& listed) {
    char* line = hdr.reserve(kNumberTextMax);
    hdr.commit(formatNumber(line, pts.X[first], Precision::Double, sep, true, false));
    for (std::size_t k = 0; k < stored; ++k) {
        line = hdr.reserve(kNumberTextMax + 1);
        *line = ' ';
        const double y = pts.Y[first + k];
        const std::size_t n = formatNumber(line + 1, y, Precision::Double, sep, true, false);
        listed.keep(first + k, y, line + 1, n);
        hdr.commit(1 + n);
    }
    hdr.endLine();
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
    std::vector<AsdfValue> values;
    ListedTexts listed(pts.X.size(), sep);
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
        const std::size_t limit = pts.X.size() - i + 2;
        std::size_t stored = 0;
        if (form == Form::AFFN)
            stored = storeLine(TextTokens{tokens}, form, h, pts, i, pending);
        else if (asdfValues(text, limit, values))
            stored = storeLine(ValueTokens{values}, form, h, pts, i, pending);
        else
            stored = storeLine(TextTokens{asdfTokens(text, limit)}, form, h, pts, i, pending);
        writeListing(hdr, pts, first, stored, sep, listed);
    }
    // A last difference on the last data line has no next line to repeat it: it is a point.
    if (pending.held && i < pts.X.size()) pts.set(i, pending.x, pending.y);
    hdr.close();
    writeTwoColumn(base + ".odf", pts, listed, sep);
}

} // namespace trelvo
