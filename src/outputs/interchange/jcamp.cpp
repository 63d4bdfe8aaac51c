// The conversion of a JCAMP-DX file: the header file (".hdrx") lists the "##JCAMP" line, the
// scales, the data label and every data line as read (its abscissa and the ordinates it
// stored, in regional number text); the two-column file holds the points the data lines
// filled, the ordinate at column 25: all of them where there are more than NPOINTS (with a
// notice), none for the points at the end that no line filled. The decoder's notices about how
// a table was read (a factor taken as 1, the declared axis used) follow its two-column file.
#include "outputs/interchange/interchange.h"

#include "model/formats/interchange.h"

#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace trelvo {
namespace {

constexpr std::size_t kOrdinateColumn = 24; // the ordinate text begins at column 25
constexpr char kBlanks[kOrdinateColumn + 1] = "                        ";

// A regional text of at most kKept characters (every text of a double but the longest
// exponent forms, and those are not kept) with the value it was made from; room in it for the
// whole text formatNumber writes, and for a copy of kKept characters from two characters in.
constexpr std::size_t kKept = kPaddedText;
struct KeptText {
    double value;
    char text[kNumberTextMax];
    std::uint8_t length; // 0: no text kept
    bool holds(double v) const { return length != 0 && std::memcmp(&value, &v, sizeof v) == 0; }
    void made(double v, std::size_t n) {
        value = v;
        length = n <= kKept ? static_cast<std::uint8_t>(n) : 0;
    }
    // Keeps the text of v, n characters at `from` with room for kKept (a longer one is not kept).
    void keep(double v, const char* from, std::size_t n) {
        made(v, n);
        std::memcpy(text, from, kKept);
    }
};

// The short text of a kept regional text written with `sep` ('.' or ','), into `out` (room for
// kKept + 1 characters); returns its length.
std::size_t shortOf(const KeptText& t, char sep, char* out) {
    return shortFromPadded(t.text, t.length, sep, out);
}

// The regional texts the header listing wrote, kept to write the two-column file from: an
// ordinate's and an abscissa's short text is the same text with "." for the separator, no zero
// before it, and a blank before a value that is not negative.
class ListedTexts {
  public:
    struct Abscissa {
        std::size_t k;
        KeptText text;
    };
    // The regional texts of the ordinates y, all made before the listing copies them from here
    // (a text read back just after it was written waits for the writes to settle); a value
    // equal to the one before takes its text.
    ListedTexts(const std::vector<double>& y, char sep)
        : sep_(sep), keeps_(sep == '.' || sep == ','), size_(y.size()),
          texts_(new KeptText[size_]) {
        for (std::size_t k = 0; k < size_; ++k) {
            KeptText& t = texts_[k];
            if (k > 0 && texts_[k - 1].holds(y[k]))
                t = texts_[k - 1];
            else
                t.made(y[k], formatNumber(t.text, y[k], Precision::Double, sep_, true, false));
        }
    }

    // The regional text of ordinate k (of value y) into `out` (room for kNumberTextMax
    // characters).
    std::size_t ordinate(std::size_t k, double y, char* out) const {
        if (k >= size_ || !texts_[k].holds(y))
            return formatNumber(out, y, Precision::Double, sep_, true, false);
        std::memcpy(out, texts_[k].text, kKept);
        return texts_[k].length;
    }
    // An abscissa's regional text, kept as that of point k (listed in the order of the points).
    void abscissa(std::size_t k, double x, const char* text, std::size_t n) {
        if (!keeps_) return;
        Abscissa& a = abscissas_.emplace_back();
        a.k = k;
        a.text.keep(x, text, n);
    }

    char separator() const { return sep_; }
    // The texts the two-column file takes: none for a separator other than "." and ",".
    std::span<const KeptText> ordinates() const { return {texts_.get(), keeps_ ? size_ : 0}; }
    std::span<const Abscissa> abscissas() const { return abscissas_; }

  private:
    char sep_;
    bool keeps_;
    std::size_t size_;
    std::unique_ptr<KeptText[]> texts_;
    std::vector<Abscissa> abscissas_;
};

// The message of a table the decoder turned away.
const std::string& rejectionOf(const JcampTable& v) {
    if (!v.rejected) throw Failure(err::InvalidCall, "the table was not turned away");
    return *v.rejected;
}

// The point k of the NPOINTS the two-column file writes; 0 where no data line filled it.
double at(const std::vector<double>& v, std::size_t k) {
    return k < v.size() ? v[k] : 0.0;
}

void writeTwoColumn(const std::string& path, const Spectrum& sp, std::size_t n,
                    const ListedTexts& listed, char sep) {
    TextWriter odf(path, TextWriter::Mode::Create, sep);
    // held here, where the characters written cannot be taken to change them
    const std::span<const double> xs(sp.x), ys(sp.y);
    const std::span<const KeptText> ordinates = listed.ordinates();
    const std::span<const ListedTexts::Abscissa> abscissas = listed.abscissas();
    const char listedSep = listed.separator();
    std::size_t nextAbscissa = 0;
    for (std::size_t k = 0; k < n; ++k) {
        char* const line = odf.reserve(kOrdinateColumn + 2 * kNumberTextMax + 2);
        const double x = k < xs.size() ? xs[k] : 0.0;
        while (nextAbscissa < abscissas.size() && abscissas[nextAbscissa].k < k) ++nextAbscissa;
        char* p = line + (nextAbscissa < abscissas.size() && abscissas[nextAbscissa].k == k &&
                                  abscissas[nextAbscissa].text.holds(x)
                              ? shortOf(abscissas[nextAbscissa].text, listedSep, line)
                              : formatNumber(line, x, Precision::Double, '.', false, true));
        if (p < line + kOrdinateColumn) {
            // blanks of a fixed length, the ordinate then written over those beyond the column
            std::memcpy(p, kBlanks, kOrdinateColumn);
            p = line + kOrdinateColumn;
        }
        const double y = k < ys.size() ? ys[k] : 0.0;
        p += k < ordinates.size() && ordinates[k].holds(y)
                 ? shortOf(ordinates[k], listedSep, p)
                 : formatNumber(p, y, Precision::Double, '.', false, true);
        *p++ = '\r';
        *p++ = '\n';
        odf.commit(static_cast<std::size_t>(p - line));
    }
    odf.close();
}

// The header listing of a data line: its abscissa and the ordinates it stored, regional texts
// parted by blanks.
// A line of pairs lists each abscissa before its ordinate.
void writeListing(TextWriter& hdr, const Spectrum& sp, double x, std::size_t first,
                  std::size_t stored, char sep, ListedTexts& listed, bool pairs) {
    char* line = hdr.reserve(kNumberTextMax);
    if (!pairs) {
        const std::size_t n = formatNumber(line, x, Precision::Double, sep, true, false);
        if (stored > 0) listed.abscissa(first, x, line, n);
        hdr.commit(n);
    }
    for (std::size_t k = 0; k < stored; ++k) {
        if (pairs) {
            line = hdr.reserve(kNumberTextMax + 1);
            std::size_t n = 0;
            if (k > 0) line[n++] = ' ';
            const double xk = at(sp.x, first + k);
            const std::size_t len = formatNumber(line + n, xk, Precision::Double, sep, true, false);
            listed.abscissa(first + k, xk, line + n, len);
            hdr.commit(n + len);
        }
        line = hdr.reserve(kNumberTextMax + 1);
        *line = ' ';
        hdr.commit(1 + listed.ordinate(first + k, at(sp.y, first + k), line + 1));
    }
    hdr.endLine();
}

// The data lines as the decoder noted them: each stored count, a line that stored none with
// its abscissa; the lines cut at a comment go before the listing of their data line.
void writeDataLines(TextWriter& hdr, const Spectrum& sp, char sep, ListedTexts& listed) {
    const JcampTable& v = sp.formatValues<JcampTable>();
    const std::string& lines = *v.dataLines;
    const bool pairs = v.pairs;
    const std::vector<JcampTable::Comment>& comments = v.comments;
    std::size_t nextComment = 0;
    auto commentsOf = [&](std::size_t index) {
        while (nextComment < comments.size() && comments[nextComment].beforeLine <= index)
            hdr.line(comments[nextComment++].text);
    };
    std::size_t first = 0, index = 0;
    const char* p = lines.data();
    const char* const end = p + lines.size();
    for (; p < end; ++index) {
        std::size_t stored = 0;
        p = std::from_chars(p, end, stored).ptr;
        double x = at(sp.x, first);
        if (p < end && *p == '@') p = std::from_chars(p + 1, end, x).ptr;
        if (p < end && *p == ' ') ++p;
        commentsOf(index);
        writeListing(hdr, sp, x, first, stored, sep, listed, pairs);
        first += stored;
    }
    commentsOf(index);
}

// The header listing of a group of tables (the file's table or its pages, or a later block of a
// linked file); false when a table was turned away, with its messages shown.
bool writeHeader(Session& s, const std::string& path, const std::vector<const Spectrum*>& group,
                 std::vector<ListedTexts>& listed) {
    const char sep = s.regional.decimalSeparator;
    auto regional = [sep](double v) { return regionalText(v, Precision::Double, sep); };
    TextWriter hdr(path, TextWriter::Mode::Create, sep);
    hdr.line(group.front()->formatValues<JcampTable>().jcampLine);
    for (const Spectrum* sp : group) {
        const JcampTable& v = sp->formatValues<JcampTable>();
        if (v.page) hdr.line("##PAGE= " + *v.page);
        hdr.line("##Xscale = " + regional(v.xFactor));
        hdr.line("##Yscale = " + regional(v.yFactor));
        hdr.line("##start_X = " + regional(v.firstX) + "\tstop_X = " + regional(v.lastX) +
                 "\t delta_X = " + regional(v.deltaX));
        hdr.line("##start_Y = " + regional(v.firstY));
        hdr.line("##Data points: " + std::to_string(v.nPoints) + "; data found at line " +
                 std::to_string(v.dataLineNumber));
        hdr.line(v.dataLabelLine);
        if (!v.dataLines) { // another variable list
            s.message(v.dataLabelLine, Icon::Information);
            s.reject(rejectionOf(v), Icon::Critical);
            hdr.close();
            return false;
        }
        hdr.line("## Data segment:");
        writeDataLines(hdr, *sp, sep, listed.emplace_back(sp->y, sep));
        if (v.rejected) { // a data line of no known form
            s.reject(rejectionOf(v), Icon::Critical);
            hdr.close();
            return false;
        }
    }
    hdr.close();
    return true;
}

void writeTwoColumnOf(Session& s, const std::string& path, const Spectrum& sp,
                      const ListedTexts& listed) {
    writeTwoColumn(path, sp, sp.size(), listed, s.regional.decimalSeparator);
    const JcampTable& v = sp.formatValues<JcampTable>();
    for (const std::string& notice : v.notices) s.message(notice, Icon::Information);
    if (v.pointsFound)
        s.message("The data hold " + std::to_string(*v.pointsFound) +
                      " points, more than ##NPOINTS= " + std::to_string(v.nPoints) +
                      ": all are written",
                  Icon::Information);
}

std::string blockNumber(const Spectrum& sp) {
    return std::to_string(*sp.formatValues<JcampTable>().block);
}

} // namespace

void renderJcamp(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    const std::string base = s.outputPath(withoutExtension(c.specinName));
    const JcampTable& front = d.spectra.front().formatValues<JcampTable>();
    if (!front.hasTable) {
        TextWriter hdr(base + ".hdrx", TextWriter::Mode::Create, s.regional.decimalSeparator);
        hdr.line(front.jcampLine);
        s.reject(rejectionOf(front), Icon::None);
        hdr.close();
        s.DsGr = false;
        s.host.optionsChanged();
        return;
    }
    // the file's table or its pages in one header file; each later block of a linked file in
    // files of its own, numbered by the block
    std::vector<const Spectrum*> tables, blocks;
    for (const Spectrum& sp : d.spectra)
        (sp.formatValues<JcampTable>().block ? blocks : tables).push_back(&sp);
    std::vector<ListedTexts> listed;
    if (!writeHeader(s, base + ".hdrx", tables, listed)) return;
    std::vector<std::vector<ListedTexts>> blockListed(blocks.size());
    for (std::size_t b = 0; b < blocks.size(); ++b)
        writeHeader(s, base + "_" + blockNumber(*blocks[b]) + ".hdrx", {blocks[b]}, blockListed[b]);
    // one two-column file a page, numbered from 1 where there are more
    for (std::size_t i = 0; i < tables.size(); ++i)
        writeTwoColumnOf(
            s, tables.size() > 1 ? base + "_" + std::to_string(i + 1) + ".odf" : base + ".odf",
            *tables[i], listed[i]);
    for (std::size_t b = 0; b < blocks.size(); ++b)
        writeTwoColumnOf(s, base + "_" + blockNumber(*blocks[b]) + ".odf", *blocks[b],
                         blockListed[b].front());
    // the blocks before it stand, but the input did not convert whole
    if (const auto& notRead = d.formatValues<JcampFile>().blocksNotRead)
        s.reportPartFailure("Not converted: " + *notRead, Icon::Information);
}

} // namespace trelvo
