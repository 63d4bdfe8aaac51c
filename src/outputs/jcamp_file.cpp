// JCAMP-DX 5.01 of the model: one block a spectrum (a file of several is a linked file: a LINK
// block, then the blocks numbered from 1). An equidistant axis is "##XYDATA=(X++(Y..Y))", each
// line an abscissa and the ordinates from there on; any other axis "##XYDATA=(XY..XY)", a pair
// a line. The values are AFFN in the shortest text that reads back as the same double, with
// the factors 1 (with compression, whole counts in DIFDUP); an axis whose abscissas would not all
// read back exactly from their line's first and DELTAX is written in pairs, so that every abscissa
// reads back as it was. Lines hold at most 80 characters; the file's own fields follow the
// standard's labels as
// "##$" labels.
#include "outputs/standard.h"
#include "runtime/numtext.h"

#include "runtime/paths.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace trelvo {
namespace {

constexpr std::size_t kLine = 80;

// The shortest text that reads back as the same double, in plain digits where that takes at
// most 32 characters (readers of the compressed forms take an "E" for a digit), with an exponent
// only beyond.
std::string number(double v) {
    std::string plain = roundTripFixed(v);
    return plain.size() <= 32 ? plain : roundTripText(v);
}

// A field's key as the standard compares labels: without blanks, "-", "/" and "_", upper case.
std::string compared(std::string_view key) {
    std::string out;
    for (const char c : key)
        if (c != ' ' && c != '-' && c != '/' && c != '_')
            out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return out;
}

std::optional<FieldView> fileField(const Fields& fields, std::string_view key) {
    for (const FieldView& f : fields)
        if (!f.binary && compared(f.key) == key) return f;
    return std::nullopt;
}

// Where a long value is cut for its next line: never so that the line begins with a label
// ("##" after blanks), which would end the value.
std::size_t cutAt(std::string_view v, std::size_t from, std::size_t room) {
    auto startsLabel = [&](std::size_t at) {
        const std::size_t c = v.find_first_not_of(" \t", at);
        return c != std::string_view::npos && v.substr(c, 2) == "##";
    };
    std::size_t cut = std::min(v.size(), from + room);
    if (cut == v.size()) return cut;
    for (std::size_t back = cut; back > from + 1; --back)
        if (!startsLabel(back)) return back;
    for (; cut < v.size(); ++cut)
        if (!startsLabel(cut)) return cut;
    return cut;
}

class Block {
  public:
    explicit Block(TextWriter& out) : out_(out) {}

    // A label line; a value longer than the line goes on in lines of its own, and a value of
    // several lines keeps them.
    void label(std::string_view name, std::string_view value) {
        std::string head = "##" + std::string(name) + "=";
        std::size_t lineStart = 0;
        bool first = true;
        while (first || lineStart <= value.size()) {
            std::size_t end = value.find_first_of("\r\n", lineStart);
            if (end == std::string_view::npos) end = value.size();
            const std::string_view line = value.substr(lineStart, end - lineStart);
            std::size_t at = 0;
            // a line of the value that begins like a label would end the value: it is written
            // as a comment
            const std::size_t text = line.find_first_not_of(" \t");
            if (!first && text != std::string_view::npos && line.substr(text, 2) == "##")
                head = "$$ ";
            do {
                const std::size_t room = kLine - std::min(kLine - 1, head.size());
                const std::size_t cut = cutAt(line, at, room);
                out_.text(head).text(line.substr(at, cut - at)).endLine();
                head.clear();
                at = cut;
            } while (at < line.size());
            first = false;
            if (end == value.size()) break;
            lineStart = end + (value.substr(end, 2) == "\r\n" ? 2 : 1);
            if (lineStart >= value.size()) break;
        }
    }
    void label(std::string_view name, double v) { label(name, number(v)); }

    // The file's own fields as user labels ("##$KEY="); a key that is one already stays.
    void ownFields(const Fields& fields) {
        for (const FieldView& f : fields) {
            if (f.binary || f.key.rfind("$$", 0) == 0) continue;
            std::string key =
                f.key.rfind("$", 0) == 0 ? std::string(f.key) : "$" + std::string(f.key);
            for (char& c : key)
                if (c == '=' || c == '\r' || c == '\n') c = ' ';
            if (key.size() > 60) key.resize(60);
            if (compared(key).size() < 2) continue;
            label(key, f.text);
        }
    }

  private:
    TextWriter& out_;
};

// The abscissas of a spectrum: its own, or the channel numbers from 0.
std::vector<double> abscissas(const Spectrum& sp) {
    if (!sp.x.empty()) return sp.x;
    std::vector<double> x(sp.y.size());
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i);
    return x;
}

// The step of an equidistant axis: every abscissa within a millionth of a step of its place
// (so that the reader's check of the line abscissas holds); 0 for another axis.
double equidistantStep(const std::vector<double>& x) {
    const std::size_t n = x.size();
    if (n < 2) return 0;
    const double step = (x[n - 1] - x[0]) / static_cast<double>(n - 1);
    if (step == 0 || !std::isfinite(step)) return 0;
    for (std::size_t i = 0; i < n; ++i)
        if (!(std::abs(x[i] - (x[0] + static_cast<double>(i) * step)) <= 1e-6 * std::abs(step)))
            return 0;
    return step;
}

// The lines of an equidistant axis, each as full as 80 characters allow; none where an abscissa
// would not read back exactly from its line's first and the step (then the axis is written in
// pairs: readers differ in how they take lines that a step breaks).
std::vector<std::string> equidistantLines(const std::vector<double>& x, double step,
                                          const std::vector<double>& y) {
    std::vector<std::string> lines;
    const std::size_t n = y.size();
    std::size_t i = 0;
    while (i < n) {
        std::string line = number(x[i]) + " " + number(y[i]);
        std::size_t k = 1;
        for (; i + k < n; ++k) {
            const std::string v = number(y[i + k]);
            if (line.size() + 1 + v.size() > kLine) break;
            if (x[i] + static_cast<double>(k) * step != x[i + k]) return {};
            line += ' ';
            line += v;
        }
        lines.push_back(std::move(line));
        i += k;
    }
    return lines;
}

bool wholeCounts(const Spectrum& sp) {
    // beyond, a difference of two would skip whole numbers as a double
    constexpr std::int64_t kExact = std::int64_t{1} << 52;
    if (sp.counts.size() != sp.y.size()) return false;
    for (const std::int64_t c : sp.counts)
        if (c > kExact || c < -kExact) return false;
    return true;
}

// One value in SQZ (the first digit a character of its own, its sign in the character's case) or
// DIF (a difference to the value before).
void putCompressed(std::string& out, std::int64_t v, bool difference) {
    const char* const positive = difference ? "%JKLMNOPQR" : "@ABCDEFGHI";
    const char* const negative = difference ? "%jklmnopqr" : "@abcdefghi";
    char digits[24] = {};
    const std::uint64_t magnitude =
        v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    char* const end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    out += (v < 0 ? negative : positive)[digits[0] - '0'];
    out.append(digits + 1, end);
}

// DUP: the token before stands `count` times in all.
void putRepeat(std::string& out, std::size_t count) {
    if (count < 2) return;
    const char* const dup = "?STUVWXYZs";
    char digits[24] = {};
    char* const end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    out += dup[digits[0] - '0'];
    out.append(digits + 1, end);
}

// Whole counts of an equidistant axis in DIFDUP: a line holds an abscissa, its point's count in
// SQZ, then the differences to the following points; a line that ends in a difference has its
// last point repeated by the next line's first value (the Y check). None where an abscissa would
// not read back exactly from its line's first and the step.
std::vector<std::string> compressedLines(const std::vector<double>& x, double step,
                                         const std::vector<std::int64_t>& y) {
    std::vector<std::string> lines;
    const std::size_t n = y.size();
    std::size_t i = 0;
    while (i < n) {
        std::string line = number(x[i]);
        if (line.find('e') != std::string::npos) return {}; // an exponent reads as SQZ
        putCompressed(line, y[i], false);
        std::string token, held; // the difference of the run not yet written out
        std::size_t run = 0, last = i;
        for (std::size_t k = i + 1; k < n; ++k) {
            if (x[i] + static_cast<double>(k - i) * step != x[k]) return {};
            token.clear();
            putCompressed(token, y[k] - y[k - 1], true);
            std::string probe = line + held;
            if (token == held) {
                putRepeat(probe, run + 1);
            } else {
                putRepeat(probe, run);
                probe += token;
            }
            if (probe.size() > kLine) break;
            if (token == held) {
                ++run;
            } else {
                line += held;
                putRepeat(line, run);
                held = token;
                run = 1;
            }
            last = k;
        }
        line += held;
        putRepeat(line, run);
        lines.push_back(std::move(line));
        if (last + 1 == n) break;
        // a line of more than one point ends in a difference: the next one begins with its last
        // point, the check; a line of one point alone holds it
        i = last == i ? i + 1 : last;
    }
    return lines;
}

void pairLines(TextWriter& out, const std::vector<double>& x, const std::vector<double>& y) {
    for (std::size_t i = 0; i < y.size(); ++i) out.line(number(x[i]) + "," + number(y[i]));
}

void writeBlock(TextWriter& out, const Decoded& d, const Spectrum& sp, std::size_t k, std::size_t n,
                const StandardOptions& o) {
    Block b(out);
    std::string title = !sp.name.empty() ? sp.name : d.title;
    if (title.empty()) title = o.sourceName;
    if (n > 1 && sp.name.empty()) title += " " + std::to_string(k + 1);
    b.label("TITLE", title);
    b.label("JCAMP-DX", "5.01");
    const std::optional<FieldView> type = fileField(d.fileMeta, "DATATYPE");
    b.label("DATA TYPE", type ? std::string(type->text) : "UNKNOWN");
    const std::optional<FieldView> origin = fileField(d.fileMeta, "ORIGIN");
    b.label("ORIGIN", origin ? std::string(origin->text) : o.sourceName + " (" + d.format + ")");
    const std::optional<FieldView> owner = fileField(d.fileMeta, "OWNER");
    b.label("OWNER", owner ? std::string(owner->text) : "");
    if (n > 1) b.label("BLOCK_ID", std::to_string(k + 1));
    if (n == 1) b.ownFields(d.fileMeta);
    b.ownFields(sp.meta);

    const std::vector<double> x = abscissas(sp);
    const std::vector<double>& y = sp.y;
    double step = equidistantStep(x);
    std::vector<std::string> lines;
    const bool compressed = step != 0 && o.jcampCompress && wholeCounts(sp);
    if (compressed) lines = compressedLines(x, step, sp.counts);
    if (step != 0 && lines.empty()) lines = equidistantLines(x, step, y);
    if (lines.empty()) step = 0;
    b.label("XUNITS", !sp.xUnit.empty() ? sp.xUnit : sp.x.empty() ? "CHANNEL" : "ARBITRARY UNITS");
    b.label("YUNITS", !sp.yUnit.empty()    ? sp.yUnit
                      : !sp.counts.empty() ? "COUNTS"
                                           : "ARBITRARY UNITS");
    b.label("XFACTOR", "1");
    b.label("YFACTOR", "1");
    b.label("FIRSTX", x.front());
    b.label("LASTX", x.back());
    if (step != 0) b.label("DELTAX", step);
    b.label("NPOINTS", std::to_string(y.size()));
    b.label("FIRSTY", y.front());
    b.label("MAXY", *std::max_element(y.begin(), y.end()));
    b.label("MINY", *std::min_element(y.begin(), y.end()));
    if (step == 0) {
        b.label("XYDATA", "(XY..XY)");
        pairLines(out, x, y);
    } else {
        b.label("XYDATA", "(X++(Y..Y))");
        for (const std::string& line : lines) out.line(line);
    }
    b.label("END", "");
}

} // namespace

std::string jcampRefuses(const Spectrum& sp) {
    if (sp.y.empty()) return "holds spectra of one point at least (this one has none)";
    for (const double v : sp.y)
        if (!std::isfinite(v)) return "holds finite values only (a value is NaN or infinite)";
    for (const double v : sp.x)
        if (!std::isfinite(v)) return "holds finite abscissas only (one is NaN or infinite)";
    if (!sp.x.empty() && sp.x.size() != sp.y.size())
        return "holds an abscissa for each value (the spectrum has " + std::to_string(sp.x.size()) +
               " for " + std::to_string(sp.y.size()) + ")";
    return "";
}

std::vector<std::string> writeJcampFile(const Decoded& d, const std::string& path,
                                        const StandardOptions& o) {
    const std::size_t n = d.spectra.size();
    if (n == 0)
        throw CannotHold(fileNameOf(path) + " holds one spectrum at least (the file has none)");
    TextWriter out(path);
    if (n > 1) {
        Block b(out);
        b.label("TITLE", !d.title.empty() ? d.title : o.sourceName);
        b.label("JCAMP-DX", "5.01");
        b.label("DATA TYPE", "LINK");
        b.label("BLOCKS", std::to_string(n));
        b.ownFields(d.fileMeta);
        b.label("END", "");
    }
    for (std::size_t k = 0; k < n; ++k) writeBlock(out, d, d.spectra[k], k, n, o);
    out.close();
    return {path};
}

} // namespace trelvo
