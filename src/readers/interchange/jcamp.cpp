// JCAMP-DX files (the IUPAC text format for spectra). The decoder takes one block of
// equidistant data, "##XYDATA=(X++(Y..Y))", and eight header labels (the factors, the first
// and last abscissa, the first ordinate, the step and the point count). Each data line is an
// abscissa followed by ordinates, either as plain numbers (AFFN) or in the compressed ASDF
// forms: SQZ letters carry the first digit of a value, DIF letters the first digit of a
// difference to the value before, DUP letters a repeat count. In the DIF form the last
// difference of a line repeats the first ordinate of the next line (the Y check value).
//
// The model: every label line before the data table in `fileMeta` (the label without "##"
// and "=", its value without the blanks around it), in the file's order; one spectrum of the
// points the data lines filled, named by ##TITLE, its units from ##XUNITS and ##YUNITS. The
// spectrum's meta holds what the header listing shows: the "##JCAMP" line, the scales as the
// data were read with them, the data label's line and number, how many ordinates each data
// line stored ("data lines"), and the lines cut at a "$$" comment. A file the format turns
// away decodes as far as it was read, with the message in "rejected".
#include "readers/interchange/interchange.h"

#include "model/formats/interchange.h"

#include "readers/interchange/asdf.h"
#include "readers/interchange/blanks.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace trelvo {
namespace {

constexpr char kVariableList[] = "(X++(Y..Y))";

struct Header {
    double XFACTOR = 0, YFACTOR = 0, FIRSTX = 0, FIRSTY = 0, LASTX = 0, DELTAX = 0;
    std::int32_t NPOINTS = 0;
    // which labels were declared
    bool firstX = false, lastX = false, xFactor = false, yFactor = false;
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

// The points a table keeps beyond those its text can write out one by one (a repeat count can
// stand for many): a count declared beyond the input's bytes and these is not taken on trust.
constexpr std::size_t kRepeatedPoints = std::size_t{1} << 20;

bool contains(const std::string& s, const char* what) {
    return s.find(what) != std::string::npos;
}

// A line without its "$$" comment.
std::string_view withoutComment(std::string_view line) {
    return line.substr(0, line.find("$$"));
}

// A label as the standard compares it: without blanks, "-", "/" and "_", in upper case. Each
// character so compared: -1 for one that does not count.
int labelChar(char c) {
    if (c == ' ' || c == '-' || c == '/' || c == '_') return -1;
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : static_cast<unsigned char>(c);
}

std::string normalised(std::string_view label) {
    std::string out;
    for (const char c : label)
        if (const int k = labelChar(c); k >= 0) out += static_cast<char>(k);
    return out;
}

// The label that begins a line (after blanks) and its value, the comment cut off; false for a
// line that begins with no "##...=".
bool labelOf(std::string_view line, std::string_view& label, std::string_view& value) {
    line = withoutComment(line);
    const std::size_t from = line.find_first_not_of(" \t");
    if (from == std::string_view::npos || line.substr(from, 2) != "##") return false;
    const std::size_t eq = line.find('=', from + 2);
    if (eq == std::string_view::npos) return false;
    label = line.substr(from + 2, eq - from - 2);
    value = line.substr(eq + 1);
    return true;
}

// Whether a label as the standard compares it is `key` (a label so compared already).
bool labelIs(std::string_view label, std::string_view key) {
    std::size_t i = 0;
    for (const char c : label) {
        const int k = labelChar(c);
        if (k < 0) continue;
        if (i == key.size() || static_cast<unsigned char>(key[i]) != k) return false;
        ++i;
    }
    return i == key.size();
}

std::string normalisedLabel(std::string_view line) {
    std::string_view label, value;
    return labelOf(line, label, value) ? normalised(label) : std::string();
}

// A label line "##NAME= value" as a field; other lines are no label.
void addLabel(Fields& labels, const std::string& line) {
    std::string_view label, value;
    if (labelOf(line, label, value)) labels.add(trimBlanks(label), trimBlanks(value));
}

void setLabel(Header& h, const Label& label, std::string_view value) {
    if (label.value == &Header::FIRSTX) h.firstX = true;
    if (label.value == &Header::LASTX) h.lastX = true;
    if (label.value == &Header::XFACTOR) h.xFactor = true;
    if (label.value == &Header::YFACTOR) h.yFactor = true;
    if (label.value)
        h.*label.value = leadingNumber(value);
    else
        h.NPOINTS = toLong(leadingNumber(value)); // beyond 32 bits: failure 6
}

// A value without the blanks and tabs around it.
std::string trimBlanksAndTabs(std::string_view s) {
    const std::size_t from = s.find_first_not_of(" \t");
    if (from == std::string_view::npos) return {};
    return std::string(s.substr(from, s.find_last_not_of(" \t") - from + 1));
}

// The data tables: equidistant ordinates ("##XYDATA="), pairs of a peak table or a point list
// ("##PEAK TABLE=(XY..XY)", "##XYPOINTS=(XY..XY)"), and a page of an NTUPLES block.
enum class Table { None, Equidistant, Pairs, Page };

constexpr char kPairList[] = "(XY..XY)";

// The variable list of a label's value: the value up to a comma, without blanks and tabs.
std::string listOf(std::string_view value) {
    return trimBlanksAndTabs(value.substr(0, std::min(value.size(), value.find(','))));
}

// The table a label (as the standard compares it) opens with the value given; None for another
// label, and for a peak table or point list of other variables. A data table of pairs is a
// table of pairs whatever its label.
Table tableOf(const std::string& key, std::string_view value) {
    if (key == kDataLabel) return listOf(value) == kPairList ? Table::Pairs : Table::Equidistant;
    if (key == "##DATATABLE=") return Table::Page;
    if ((key == "##PEAKTABLE=" || key == "##XYPOINTS=") && listOf(value) == kPairList)
        return Table::Pairs;
    return Table::None;
}

// The header up to the data label line, counting lines; None when the input ends first. A
// label is the one that begins its line (after blanks and tabs), compared as the standard
// compares labels; a label's value ends at its comment, and a label written inside the value of
// another is none.
Table readHeader(TextReader& in, Header& h, long& lineCount, std::string& dataLine, Fields& labels,
                 std::string* jcampLine = nullptr) {
    while (!in.eof()) {
        const std::string line = in.readLine();
        ++lineCount;
        addLabel(labels, line);
        if (jcampLine && jcampLine->empty() &&
            (contains(line, "##JCAMP") || normalisedLabel(line).rfind("JCAMP", 0) == 0))
            *jcampLine = line;
        std::string_view name, value;
        if (!labelOf(line, name, value)) continue;
        const std::string key = "##" + normalised(name) + "=";
        if (const Table table = tableOf(key, value); table != Table::None) {
            dataLine = line;
            return table;
        }
        for (const Label& label : kLabels)
            if (key == label.text) setLabel(h, label, value);
    }
    return Table::None;
}

// The variable list of the data label line: its value without the comment, the blanks and tabs.
std::string variableList(const std::string& dataLine) {
    std::string_view label, value;
    return labelOf(dataLine, label, value) ? trimBlanksAndTabs(value) : std::string();
}

double numberAfterMark(const std::string& token) {
    return leadingNumber(std::string_view(token).substr(1));
}

// The points of the data table: NPOINTS of them to begin with (as many as the text of `bytes`
// can hold), more where the data hold more.
class Points {
  public:
    Points(std::int32_t n, std::size_t bytes)
        : X(std::min(static_cast<std::size_t>(n), bytes + 1), 0.0), Y(X),
          declared(static_cast<std::size_t>(n)),
          bound(std::min(declared, bytes + kRepeatedPoints)) {}
    void set(std::size_t k, double x, double y) {
        if (k >= X.size()) grow(k + 1);
        X[k] = x;
        Y[k] = y;
        filled = std::max(filled, k + 1);
    }
    // more points than NPOINTS: rare, and kept out of the common path
    [[gnu::noinline]] void grow(std::size_t n) {
        X.resize(n, 0.0);
        Y.resize(n, 0.0);
    }
    std::vector<double> X, Y;
    std::size_t declared;   // NPOINTS
    std::size_t bound;      // NPOINTS, as far as the input can hold them
    std::size_t filled = 0; // points up to here were set by the data
    // the points that no line can have been filled beyond: its text bounds what it holds
    std::size_t free(std::size_t i) const { return i < bound ? bound - i : 0; }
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

// The numbers of a line of plain numbers, read in one pass (affnValues).
struct NumberTokens {
    const std::vector<double>& t;
    std::size_t size() const { return t.size(); }
    double plain(std::size_t k) const { return t[k]; }
    bool difference(std::size_t) const { return false; }
    double afterMark(std::size_t k) const { return t[k]; }
};

// Stores one data line from write position i on; returns how many ordinates it stored.
template <class Tokens>
std::size_t storeLine(const Tokens& t, Form form, const Header& h, Points& pts, std::size_t& i,
                      Pending& pending, double& x0) {
    pending.held = false;
    if (t.size() < 2) fail(err::Subscript); // no abscissa, or no ordinate after it
    const std::size_t m = t.size() - 1;
    x0 = t.plain(0) * h.XFACTOR;
    if (form == Form::AFFN) {
        for (std::size_t k = 0; k < m; ++k)
            pts.set(i + k, x0 + static_cast<double>(k) * h.DELTAX, t.plain(k + 1) * h.YFACTOR);
        i += m;
        return m;
    }
    // a first ordinate given as a difference follows the point before it; each point's
    // ordinate is held for the difference that follows it
    double y = t.difference(1) && i > 0 ? pts.Y[i - 1] + t.afterMark(1) * h.YFACTOR
                                        : t.plain(1) * h.YFACTOR;
    pts.set(i, x0, y);
    for (std::size_t k = 1; k + 1 < m; ++k) {
        y = t.difference(k + 1) ? y + t.afterMark(k + 1) * h.YFACTOR : t.plain(k + 1) * h.YFACTOR;
        pts.set(i + k, x0 + static_cast<double>(k) * h.DELTAX, y);
    }
    const double xLast = x0 + static_cast<double>(m - 1) * h.DELTAX;
    if (t.difference(m)) {
        if (m >= 2) pending = {true, xLast, y + t.afterMark(m) * h.YFACTOR};
        i += m - 1;
        return m - 1;
    }
    pts.set(i + m - 1, xLast, t.plain(m) * h.YFACTOR);
    i += m;
    return m;
}

// The abscissas the header declares: FIRSTX and LASTX bound NPOINTS points. Where DELTAX runs
// the other way or at another pace, or a data line's abscissa lies more than half a step off
// the point it begins, the declared axis wins (some writers count points in the line
// abscissas, round them to fewer digits than a step needs, or give the step with the wrong
// sign); the first line so found is named.
struct Abscissas {
    explicit Abscissas(const Header& h) : h(h) {
        declared = h.firstX && h.lastX && h.NPOINTS >= 2 && h.LASTX != h.FIRSTX;
        if (!declared) return;
        step = (h.LASTX - h.FIRSTX) / (h.NPOINTS - 1);
        contradicted =
            (h.DELTAX < 0) != (step < 0) || std::abs(h.DELTAX - step) > 1e-3 * std::abs(step);
    }
    void line(std::size_t first, double x0, long lineNumber) {
        if (!declared || contradicted) return;
        const double expected = h.FIRSTX + static_cast<double>(first) * step;
        if (std::abs(x0 - expected) <= 0.5 * std::abs(step) * (1 + 1e-9)) return;
        contradicted = true;
        offLine = lineNumber;
        offX = x0;
        offExpected = expected;
    }
    const Header& h;
    bool declared = false, contradicted = false;
    double step = 0;
    long offLine = 0; // the first line off the declared axis
    double offX = 0, offExpected = 0;
};

// How many ordinates a data line stored, parted by blanks; a line that stored none is listed
// with its abscissa, which a later line may overwrite, so it is kept: "0@abscissa".
void noteLine(std::string& lines, std::size_t stored, double x0) {
    if (!lines.empty()) lines += ' ';
    lines += std::to_string(stored);
    if (stored == 0) lines += '@' + roundTripText(x0);
}

// The rendering values of a spectrum, filled here while it is decoded (they are made here, not
// const, and handed out only with the finished model).
JcampTable& tableValues(Spectrum& sp) {
    if (!sp.values) sp.values = std::make_shared<JcampTable>();
    return const_cast<JcampTable&>(sp.formatValues<JcampTable>());
}

void reject(Spectrum& sp, std::string message) {
    JcampTable& v = tableValues(sp);
    if (!v.rejected) v.rejected = message;
    sp.meta.add("rejected", std::move(message));
}

// A notice about how the table was read, shown when it is converted.
void notice(Spectrum& sp, std::string text) {
    tableValues(sp).notices.push_back(text);
    sp.meta.add("notice", std::move(text));
}

std::optional<FieldView> findLabel(const Fields& labels, std::string_view key) {
    for (const FieldView& f : labels)
        if (labelIs(f.key, key)) return f;
    return std::nullopt;
}

// The first (or the last) label of a key among labels that only grow (the file's, page after
// page): each label is looked at once, however many pages ask.
class LabelAmong {
  public:
    enum Which { First, Last };
    LabelAmong(std::string_view key, Which which) : key_(key), last_(which == Last) {}
    std::optional<FieldView> in(const Fields& labels) {
        for (; (last_ || !found_) && searched_ < labels.size(); ++searched_)
            if (labelIs(labels[searched_].key, key_)) found_ = searched_;
        if (found_) return labels[*found_];
        return std::nullopt;
    }

  private:
    std::string_view key_;
    bool last_;
    std::size_t searched_ = 0;
    std::optional<std::size_t> found_;
};

void finish(Spectrum& sp, Points& pts) {
    sp.x = std::move(pts.X);
    sp.y = std::move(pts.Y);
    sp.x.resize(pts.filled);
    sp.y.resize(pts.filled);
}

// The title and units of a spectrum from the labels of its block, where it has none of its own.
void nameSpectrum(const std::optional<FieldView>& title, const std::optional<FieldView>& xUnits,
                  const std::optional<FieldView>& yUnits, Spectrum& sp) {
    if (title && sp.name.empty()) sp.name = title->text;
    if (xUnits && sp.xUnit.empty()) sp.xUnit = xUnits->text;
    if (yUnits && sp.yUnit.empty()) sp.yUnit = yUnits->text;
}
void nameSpectrum(const Fields& labels, Spectrum& sp) {
    nameSpectrum(findLabel(labels, "TITLE"), findLabel(labels, "XUNITS"),
                 findLabel(labels, "YUNITS"), sp);
}

// Whether a data line ends its table: "##END=", and in a page or a block any other label.
bool endsTable(const std::string& line, bool atAnyLabel) {
    if (line.find('#') == std::string::npos) return false; // no label: a data line
    if (contains(line, "##END=") || normalisedLabel(line) == "END") return true;
    std::string_view label, value;
    return atAnyLabel && labelOf(line, label, value);
}

// The "$$" comment of a data line is cut off and kept for the listing; true for a line that
// held nothing else.
bool cutComment(std::string& line, Spectrum& sp, std::size_t noted) {
    const std::size_t comment = line.find("$$");
    if (comment == std::string::npos) return false;
    line.resize(comment);
    JcampTable& v = tableValues(sp);
    if (v.commentCount++ == 0) v.commentsFrom = sp.meta.size();
    for (std::size_t step = noted - v.lastCommentAt;; step >>= 7) {
        if (step < 0x80) {
            v.commentSteps += static_cast<char>(step);
            break;
        }
        v.commentSteps += static_cast<char>(0x80 | (step & 0x7F));
    }
    v.lastCommentAt = noted;
    sp.meta.add("$$", line);
    return trimBlanks(line).empty();
}

// The pairs of a peak table or point list, any number to a line, parted by commas, semicolons
// or blanks.
void readPairs(TextReader& in, const Header& h, Spectrum& sp, long& lineCount) {
    Points pts(h.NPOINTS > 0 ? h.NPOINTS : 0, in.length());
    std::string lines;
    std::size_t noted = 0, n = 0;
    bool half = false; // an abscissa waits for its ordinate
    double x = 0;
    for (;;) {
        const std::size_t at = in.position();
        std::string line = in.readLine(); // no "##END=" line: failure 62
        if (endsTable(line, true)) {
            in.seek(at);
            break;
        }
        ++lineCount;
        if (cutComment(line, sp, noted)) continue;
        std::replace(line.begin(), line.end(), ';', ' ');
        std::size_t stored = 0;
        for (const std::string& token : splitAtBlanks(tokeniseAffn(std::move(line)))) {
            const double v = leadingNumber(token);
            if (!half) {
                x = v * h.XFACTOR;
            } else {
                pts.set(n++, x, v * h.YFACTOR);
                ++stored;
            }
            half = !half;
        }
        if (!lines.empty()) lines += ' ';
        lines += std::to_string(stored);
        ++noted;
    }
    JcampTable& v = tableValues(sp);
    if (pts.filled > pts.declared && h.NPOINTS > 0) {
        v.pointsFound = static_cast<std::int64_t>(pts.filled);
        sp.meta.addInteger("points found", pts.filled);
    }
    v.pairs = true;
    sp.meta.add("pairs", std::string("XY"));
    v.dataLinesAt = sp.meta.size();
    sp.meta.add(Field{"data lines", std::move(lines), std::nullopt});
    finish(sp, pts);
}

// The symbols of a page's variable list of pairs, "(XY..XY)" or another two: false for
// another list.
bool pairSymbols(std::string_view list, std::string& x, std::string& y) {
    const std::string t = listOf(list);
    if (t.size() != 8 || t[0] != '(' || t.substr(3, 2) != ".." || t.back() != ')' ||
        t.substr(1, 2) != t.substr(5, 2))
        return false;
    x = t.substr(1, 1);
    y = t.substr(2, 1);
    return true;
}

// The symbols of a page's variable list "(X++(R..R))": false for another list.
bool pageSymbols(std::string_view list, std::string& x, std::string& y) {
    const std::string t = listOf(list);
    const std::size_t plus = t.find("++(");
    if (t.size() < 8 || t[0] != '(' || plus == std::string::npos) return false;
    x = t.substr(1, plus - 1);
    const std::size_t dots = t.find("..", plus);
    if (dots == std::string::npos) return false;
    y = t.substr(plus + 3, dots - plus - 3);
    return !x.empty() && !y.empty() && t.substr(dots + 2) == y + "))";
}

// One data table from the line after its label on, with the header it is read with; a table
// the format turns away gets the message in "rejected".
void readTable(TextReader& in, Header h, Table table, const std::string& dataLine, long& lineCount,
               Spectrum& sp, bool endAtLabel) {
    // a factor not declared is 1
    if (!h.xFactor) {
        h.XFACTOR = 1;
        notice(sp, "##XFACTOR missing: 1 used");
    }
    if (!h.yFactor) {
        h.YFACTOR = 1;
        notice(sp, "##YFACTOR missing: 1 used");
    }
    std::string xSymbol, ySymbol;
    const bool pairs =
        table == Table::Pairs ||
        (table == Table::Page && pairSymbols(variableList(dataLine), xSymbol, ySymbol));
    if (h.DELTAX == 0 && (!pairs || h.NPOINTS > 1)) {
        const double span = h.LASTX - h.FIRSTX;
        if (h.NPOINTS == 1) fail(span == 0 ? err::Overflow : err::DivisionByZero);
        h.DELTAX = span / (static_cast<double>(h.NPOINTS) - 1); // any 32-bit count
    }
    sp.meta.add("XFACTOR", h.XFACTOR)
        .add("YFACTOR", h.YFACTOR)
        .add("FIRSTX", h.FIRSTX)
        .add("LASTX", h.LASTX)
        .add("DELTAX", h.DELTAX)
        .add("FIRSTY", h.FIRSTY)
        .addInteger("NPOINTS", h.NPOINTS)
        .addInteger("data line number", lineCount + 1)
        .add("data label line", dataLine);
    JcampTable& v = tableValues(sp);
    v.hasTable = true;
    v.xFactor = h.XFACTOR;
    v.yFactor = h.YFACTOR;
    v.firstX = h.FIRSTX;
    v.lastX = h.LASTX;
    v.deltaX = h.DELTAX;
    v.firstY = h.FIRSTY;
    v.nPoints = h.NPOINTS;
    v.dataLineNumber = lineCount + 1;
    v.dataLabelLine = dataLine;
    if (pairs) {
        readPairs(in, h, sp, lineCount);
        return;
    }
    if (table == Table::Page ? !pageSymbols(variableList(dataLine), xSymbol, ySymbol)
                             : variableList(dataLine) != kVariableList) {
        reject(sp, "Data is not single measurement bivariate {X,Y}, automatic extraction not "
                   "possible!");
        return;
    }
    if (h.NPOINTS < 1) fail(err::Subscript);
    Points pts(h.NPOINTS, in.length());
    std::size_t i = 0;

    Abscissas abscissas(h);
    Pending pending;
    std::vector<AsdfValue> values;
    std::vector<double> numbers;
    std::string lines;
    std::size_t noted = 0; // data lines noted so far
    // the last line when it held one ordinate alone after a last difference: the Y check of the
    // line before, which the table's end leaves without a point of its own
    struct CheckLine {
        bool held = false;
        Pending before;
        std::size_t at = 0, noteAt = 0;
        double x0 = 0;
        long number = 0;
    } check;
    for (;;) {
        const std::size_t at = in.position();
        std::string line = in.readLine(); // no "##END=" line: failure 62
        if (endsTable(line, endAtLabel)) {
            in.seek(at);
            break;
        }
        ++lineCount;
        if (cutComment(line, sp, noted)) continue; // a line of a comment alone
        const std::size_t first = i;
        const Pending before = pending;
        const std::size_t noteAt = lines.size();
        std::size_t stored = 0;
        double x0 = 0;
        if (affnValues(line, numbers)) {
            // the common line of plain numbers, read without the texts of its tokens
            stored = storeLine(NumberTokens{numbers}, Form::AFFN, h, pts, i, pending, x0);
        } else {
            // a line of plain numbers may hold exponents, which the compressed forms do not know
            std::string plain;
            if (line.find_first_of("Ee") != std::string::npos) plain = line;
            const std::string text = tokenise(std::move(line));
            const Form form = chooseForm(text);
            if (form == Form::Unknown) {
                v.dataLinesAt = sp.meta.size();
                sp.meta.add(Field{"data lines", std::move(lines), std::nullopt});
                reject(sp, "W#1: not AFFN or ASDF: unkonwn coding scheme. No further processing!");
                finish(sp, pts);
                return;
            }
            const std::size_t limit = pts.free(i) + 2 + text.size();
            if (form == Form::AFFN) {
                std::vector<std::string> tokens;
                if (!plain.empty()) tokens = splitAtBlanks(tokeniseAffn(std::move(plain)));
                if (tokens.size() < 2) tokens = splitAtBlanks(text);
                stored = storeLine(TextTokens{tokens}, form, h, pts, i, pending, x0);
            } else if (asdfValues(text, limit, values))
                stored = storeLine(ValueTokens{values}, form, h, pts, i, pending, x0);
            else
                stored =
                    storeLine(TextTokens{asdfTokens(text, limit)}, form, h, pts, i, pending, x0);
        }
        noteLine(lines, stored, x0);
        if (stored > 0) abscissas.line(first, x0, lineCount);
        check = {before.held && !pending.held && stored == 1, before, first, noteAt, x0, lineCount};
        ++noted;
    }
    // A last difference on the last data line has no next line to repeat it: it is a point.
    if (pending.held && i < pts.declared) pts.set(i, pending.x, pending.y);
    // A last line of a Y check alone that disagrees: the point is the line before's
    if (check.held && std::abs(pts.Y[check.at] - check.before.y) > 0.5 * std::abs(h.YFACTOR)) {
        notice(sp, "The Y check " + regionalText(pts.Y[check.at]) +
                       " of the last data line (line " + std::to_string(check.number) +
                       ") differs from " + regionalText(check.before.y) +
                       " of the line before: " + regionalText(check.before.y) + " is used");
        pts.Y[check.at] = check.before.y;
        lines.resize(check.noteAt);
        noteLine(lines, 0, check.x0);
    }
    if (abscissas.contradicted) {
        if (abscissas.offLine)
            notice(sp, "The abscissa " + regionalText(abscissas.offX) + " of line " +
                           std::to_string(abscissas.offLine) + " lies off " +
                           regionalText(abscissas.offExpected) +
                           " of ##FIRSTX=, ##LASTX= and ##NPOINTS=: their axis is used");
        for (std::size_t k = 0; k < pts.filled; ++k)
            pts.X[k] = h.FIRSTX + static_cast<double>(k) * abscissas.step;
        for (std::size_t k = 0; k < sp.meta.size(); ++k)
            if (sp.meta[k].key == "DELTAX")
                sp.meta.replace(k, {"DELTAX", roundTripText(abscissas.step), abscissas.step});
        v.deltaX = abscissas.step;
    }
    if (pts.filled > pts.declared) {
        v.pointsFound = static_cast<std::int64_t>(pts.filled);
        sp.meta.addInteger("points found", pts.filled);
    }
    v.dataLinesAt = sp.meta.size();
    sp.meta.add(Field{"data lines", std::move(lines), std::nullopt});
    finish(sp, pts);
}

// The labels an NTUPLES page is read with, among the file's labels as they grow page after
// page: the first of each of the variables' labels and of the names, and the page's own label,
// the last one read. Each label is looked at once, however many pages the file holds.
struct PageLabels {
    using L = LabelAmong;
    L symbol{"SYMBOL", L::First}, factor{"FACTOR", L::First}, first{"FIRST", L::First},
        last{"LAST", L::First}, varDim{"VARDIM", L::First}, units{"UNITS", L::First},
        title{"TITLE", L::First}, xUnits{"XUNITS", L::First}, yUnits{"YUNITS", L::First},
        page{"PAGE", L::Last};
};

// The values of an NTUPLES label, one a variable, parted by commas.
std::vector<std::string> columns(const std::optional<FieldView>& f) {
    std::vector<std::string> out;
    if (!f) return out;
    std::string_view v = f->text;
    for (;;) {
        const std::size_t comma = v.find(',');
        out.push_back(trimBlanks(v.substr(0, comma)));
        if (comma == std::string_view::npos) return out;
        v.remove_prefix(comma + 1);
    }
}

// The header of an NTUPLES page from the variables' columns: the abscissa's factor, first and
// last value and count, the ordinate's factor and first value (a factor not given is 1).
Header pageHeader(const Fields& labels, PageLabels& find, const std::string& dataLine,
                  const Header& own, std::string& xUnit, std::string& yUnit) {
    Header h;
    h.xFactor = h.yFactor = true; // a factor not given is 1
    std::string xs, ys;
    if (!pageSymbols(variableList(dataLine), xs, ys) &&
        !pairSymbols(variableList(dataLine), xs, ys))
        return h;
    const std::vector<std::string> symbols = columns(find.symbol.in(labels));
    auto index = [&](const std::string& s) {
        for (std::size_t k = 0; k < symbols.size(); ++k)
            if (normalised(symbols[k]) == normalised(s)) return k;
        return symbols.size();
    };
    const std::size_t xi = index(xs), yi = index(ys);
    auto value = [&](LabelAmong& key, std::size_t k, bool& given) {
        const std::vector<std::string> c = columns(key.in(labels));
        given = k < c.size() && !c[k].empty();
        return given ? leadingNumber(c[k]) : 0.0;
    };
    bool given = false;
    h.XFACTOR = value(find.factor, xi, given);
    if (!given) h.XFACTOR = 1;
    h.YFACTOR = value(find.factor, yi, given);
    if (!given) h.YFACTOR = 1;
    h.FIRSTX = value(find.first, xi, h.firstX);
    h.LASTX = value(find.last, xi, h.lastX);
    h.FIRSTY = value(find.first, yi, given);
    const double dim = value(find.varDim, xi, given);
    h.NPOINTS = own.NPOINTS ? own.NPOINTS : toLong(dim);
    const std::vector<std::string> units = columns(find.units.in(labels));
    if (xi < units.size()) xUnit = units[xi];
    if (yi < units.size()) yUnit = units[yi];
    return h;
}

// The data blocks after the first of a linked file ("##BLOCKS="), each a spectrum of its own
// with its labels, numbered from 2. A block that cannot be read ends the blocks with a note:
// the blocks before it stand.
void readBlocks(TextReader& in, long& lineCount, Decoded& d, JcampFile& file) {
    for (long block = 2;; ++block) {
        Header h;
        Fields labels, names;
        std::string dataLine, jcampLine;
        Spectrum sp;
        try {
            const Table table = readHeader(in, h, lineCount, dataLine, labels, &jcampLine);
            // the block's labels join the file's; its names are all that is read of them after
            for (const std::string_view key : {"TITLE", "XUNITS", "YUNITS"})
                if (const auto f = findLabel(labels, key)) names.add(*f);
            d.fileMeta.append(std::move(labels));
            if (table != Table::Equidistant && table != Table::Pairs) return;
            JcampTable& v = tableValues(sp);
            v.jcampLine = jcampLine.empty() ? dataLine : jcampLine;
            v.block = block;
            sp.meta.add("JCAMP line", v.jcampLine).addInteger("block", block);
            readTable(in, h, table, dataLine, lineCount, sp, true);
        } catch (const Failure& f) {
            sp.meta.add("rejected", f.description());
        }
        if (sp.meta.has("rejected")) {
            file.blocksNotRead =
                "block " + std::to_string(block) + ": " + std::string(sp.meta.text("rejected"));
            d.fileMeta.add("blocks not read", *file.blocksNotRead);
            return;
        }
        nameSpectrum(names, sp);
        d.spectra.push_back(std::move(sp));
    }
}

} // namespace

Decoded decodeJcamp(const Source& src) {
    TextReader in = src.text();
    Decoded d;
    d.format = extensionOf(src.path()) == "dx" ? "dx" : "jdx";
    const auto file = std::make_shared<JcampFile>();
    d.values = file;

    // The start: the "##JCAMP" line; in a file without one, the title of a file that holds a
    // data table, from where the header is read again.
    long lineCount = 0;
    std::string line;
    std::size_t afterTitle = std::string::npos, labelsAtTitle = 0;
    long titleCount = 0;
    std::string titleLine;
    for (;;) {
        line = in.readLine(); // no start: failure 62
        ++lineCount;
        addLabel(d.fileMeta, line);
        if (contains(line, "##JCAMP") || normalisedLabel(line).rfind("JCAMP", 0) == 0) break;
        std::string_view name, value;
        if (!labelOf(line, name, value)) continue;
        const std::string key = "##" + normalised(name) + "=";
        if (afterTitle == std::string::npos && key == "##TITLE=") {
            afterTitle = in.position();
            labelsAtTitle = d.fileMeta.size();
            titleCount = lineCount;
            titleLine = line;
        } else if (afterTitle != std::string::npos && tableOf(key, value) != Table::None) {
            in.seek(afterTitle);
            d.fileMeta.truncate(labelsAtTitle);
            lineCount = titleCount;
            line = titleLine;
            break;
        }
    }
    const std::string startLine = line;

    Header h;
    std::string dataLine;
    const Table table = readHeader(in, h, lineCount, dataLine, d.fileMeta);
    Spectrum& first = d.spectra.emplace_back();
    tableValues(first).jcampLine = startLine;
    first.meta.add("JCAMP line", startLine);
    if (table == Table::None) {
        reject(first, "Data is not bivariate (e.g. a table). Conversion not possible!");
        nameSpectrum(d.fileMeta, first);
        if (const auto f = findLabel(d.fileMeta, "TITLE")) d.title = f->text;
        return d;
    }
    if (const auto f = findLabel(d.fileMeta, "TITLE")) d.title = f->text;

    if (table == Table::Page && findLabel(d.fileMeta, "NTUPLES")) {
        // one spectrum a page, each ended by the next label
        Table next = table;
        PageLabels find;
        for (std::size_t page = 0; next == Table::Page; ++page) {
            Spectrum& sp = page == 0 ? d.spectra.front() : d.spectra.emplace_back();
            if (const std::optional<FieldView> own = find.page.in(d.fileMeta)) {
                tableValues(sp).page = std::string(own->text);
                sp.meta.add("page", own->text);
            }
            const Header ph = pageHeader(d.fileMeta, find, dataLine, h, sp.xUnit, sp.yUnit);
            readTable(in, ph, Table::Page, dataLine, lineCount, sp, true);
            // the title and units of the page from the file's labels, where it has none
            nameSpectrum(find.title.in(d.fileMeta), find.xUnits.in(d.fileMeta),
                         find.yUnits.in(d.fileMeta), sp);
            if (sp.meta.has("rejected")) return d;
            h = Header{};
            next = readHeader(in, h, lineCount, dataLine, d.fileMeta);
        }
        return d;
    }
    readTable(in, h, table, dataLine, lineCount, first, false);
    nameSpectrum(d.fileMeta, first);
    if (findLabel(d.fileMeta, "BLOCKS") && !first.meta.has("rejected"))
        readBlocks(in, lineCount, d, *file);
    return d;
}

} // namespace trelvo
