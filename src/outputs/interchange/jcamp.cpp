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
#include <optional>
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

// The two-column file of a table, written point by point as its header listing goes, from the
// regional texts the listing writes: an ordinate's and an abscissa's short text is the same
// text with "." for the separator, no zero before it, and a blank before a value that is not
// negative. The points the listing does not reach are written with texts of their own.
class TwoColumn {
  public:
    TwoColumn(const std::string& path, const Spectrum& sp, char sep) : TwoColumn(sp, sep) {
        odf_.emplace(path, TextWriter::Mode::Create, sep);
    }
    // None: the listing's texts alone, for a table that writes no two-column file.
    TwoColumn(const Spectrum& sp, char sep)
        : xs_(sp.x), ys_(sp.y), n_(sp.size()), sep_(sep), keeps_(sep == '.' || sep == ',') {}

    // The regional text of ordinate k (of value y) into `out` (room for kNumberTextMax
    // characters); returns its length. A value equal to the one before takes its text.
    std::size_t ordinate(std::size_t k, double y, char* out) {
        if (!last_.holds(y)) {
            const std::size_t n = formatNumber(out, y, Precision::Double, sep_, true, false);
            last_.keep(y, out, n);
            if (last_.length == 0) {
                point(k, y, nullptr);
                return n;
            }
        } else {
            std::memcpy(out, last_.text, kKept);
        }
        point(k, y, &last_);
        return last_.length;
    }
    // An abscissa's regional text, that of point k: the point's own when k is written next.
    void abscissa(std::size_t k, double x, const char* text, std::size_t n) {
        if (!keeps_) return;
        abscissaOf_ = k;
        abscissa_.keep(x, text, n);
    }
    void close() {
        if (!odf_) return;
        while (written_ < n_) point(written_, at(ys_, written_), nullptr);
        odf_->close();
    }

  private:
    // The point k of the NPOINTS written; 0 where no data line filled it.
    static double at(std::span<const double> v, std::size_t k) { return k < v.size() ? v[k] : 0.0; }
    // Point k, its ordinate y of the listed regional text `listed` (none: a text of its own);
    // the points before it the listing passed by first.
    void point(std::size_t k, double y, const KeptText* listed) {
        if (!odf_ || k < written_ || k >= n_) return;
        while (written_ < k) point(written_, at(ys_, written_), nullptr);
        char* const line = odf_->reserve(kOrdinateColumn + 2 * kNumberTextMax + 2);
        const double x = at(xs_, k);
        char* p = line + (abscissaOf_ == k && abscissa_.holds(x)
                              ? shortOf(abscissa_, sep_, line)
                              : formatNumber(line, x, Precision::Double, '.', false, true));
        if (p < line + kOrdinateColumn) {
            // blanks of a fixed length, the ordinate then written over those beyond the column
            std::memcpy(p, kBlanks, kOrdinateColumn);
            p = line + kOrdinateColumn;
        }
        KeptText own;
        if (!listed && keeps_) {
            own.made(y, formatNumber(own.text, y, Precision::Double, sep_, true, false));
            listed = &own;
        }
        p += keeps_ && listed && listed->length != 0
                 ? shortOf(*listed, sep_, p)
                 : formatNumber(p, y, Precision::Double, '.', false, true);
        *p++ = '\r';
        *p++ = '\n';
        odf_->commit(static_cast<std::size_t>(p - line));
        written_ = k + 1;
    }

    std::optional<TextWriter> odf_;
    // held here, where the characters written cannot be taken to change them
    std::span<const double> xs_, ys_;
    std::size_t n_;
    char sep_;
    bool keeps_;
    std::size_t written_ = 0; // the points before it are in the file
    KeptText last_{};         // the last ordinate's text
    KeptText abscissa_{};     // the last abscissa's text, that of point abscissaOf_
    std::size_t abscissaOf_ = static_cast<std::size_t>(-1);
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

// The header listing of a data line: its abscissa and the ordinates it stored, regional texts
// parted by blanks. A line of pairs lists each abscissa before its ordinate. The points go to
// the two-column file as they are listed.
void writeListing(TextWriter& hdr, const Spectrum& sp, double x, std::size_t first,
                  std::size_t stored, char sep, TwoColumn& odf, bool pairs) {
    char* line = hdr.reserve(kNumberTextMax);
    if (!pairs) {
        const std::size_t n = formatNumber(line, x, Precision::Double, sep, true, false);
        if (stored > 0) odf.abscissa(first, x, line, n);
        hdr.commit(n);
    }
    for (std::size_t k = 0; k < stored; ++k) {
        if (pairs) {
            line = hdr.reserve(kNumberTextMax + 1);
            std::size_t n = 0;
            if (k > 0) line[n++] = ' ';
            const double xk = at(sp.x, first + k);
            const std::size_t len = formatNumber(line + n, xk, Precision::Double, sep, true, false);
            odf.abscissa(first + k, xk, line + n, len);
            hdr.commit(n + len);
        }
        line = hdr.reserve(kNumberTextMax + 1);
        *line = ' ';
        hdr.commit(1 + odf.ordinate(first + k, at(sp.y, first + k), line + 1));
    }
    hdr.endLine();
}

// The data lines as the decoder noted them: each stored count, a line that stored none with
// its abscissa; the lines cut at a comment go before the listing of their data line.
void writeDataLines(TextWriter& hdr, const Spectrum& sp, char sep, TwoColumn& odf) {
    const JcampTable& v = sp.formatValues<JcampTable>();
    const FieldView noted = sp.meta[*v.dataLinesAt];
    if (noted.key != "data lines")
        throw Failure(err::InvalidCall, "no data lines where the decoder noted them");
    const std::string_view lines = noted.text;
    const bool pairs = v.pairs;
    // the comments, in the order read: the spectrum's "$$" fields from where the decoder noted
    Fields::iterator comment = sp.meta.begin();
    for (std::size_t k = 0; k < v.commentsFrom && comment != sp.meta.end(); ++k) ++comment;
    std::size_t commentsLeft = v.commentCount, commentAt = 0;
    const char* step = v.commentSteps.data();
    const char* const stepsEnd = step + v.commentSteps.size();
    bool stepRead = false;
    auto commentsOf = [&](std::size_t index) {
        for (; commentsLeft > 0 && comment != sp.meta.end(); ++comment, --commentsLeft) {
            if (!stepRead) {
                std::size_t n = 0;
                for (unsigned shift = 0; step < stepsEnd; shift += 7) {
                    const auto b = static_cast<unsigned char>(*step++);
                    n |= static_cast<std::size_t>(b & 0x7F) << shift;
                    if (b < 0x80) break;
                }
                commentAt += n;
                stepRead = true;
            }
            if (comment->key != "$$")
                throw Failure(err::InvalidCall, "no comment where the decoder noted one");
            if (commentAt > index) return;
            hdr.line(comment->text);
            stepRead = false;
        }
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
        writeListing(hdr, sp, x, first, stored, sep, odf, pairs);
        first += stored;
    }
    commentsOf(index);
}

// Whether each table of a group converts: none was turned away.
bool converts(const std::vector<const Spectrum*>& group) {
    return std::ranges::all_of(group, [](const Spectrum* sp) {
        const JcampTable& v = sp->formatValues<JcampTable>();
        return v.dataLinesAt && !v.rejected;
    });
}

// The header listing of a group of tables (the file's table or its pages, or a later block of a
// linked file), and where the group converts the two-column file of each table at `odfPaths`,
// written as the listing goes; false when a table was turned away, with its messages shown.
bool writeHeader(Session& s, const std::string& path, const std::vector<const Spectrum*>& group,
                 const std::vector<std::string>& odfPaths) {
    const char sep = s.regional.decimalSeparator;
    auto regional = [sep](double v) { return regionalText(v, Precision::Double, sep); };
    const bool twoColumn = converts(group);
    TextWriter hdr(path, TextWriter::Mode::Create, sep);
    hdr.line(group.front()->formatValues<JcampTable>().jcampLine);
    for (std::size_t i = 0; i < group.size(); ++i) {
        const Spectrum& sp = *group[i];
        const JcampTable& v = sp.formatValues<JcampTable>();
        if (v.page) hdr.line("##PAGE= " + *v.page);
        hdr.line("##Xscale = " + regional(v.xFactor));
        hdr.line("##Yscale = " + regional(v.yFactor));
        hdr.line("##start_X = " + regional(v.firstX) + "\tstop_X = " + regional(v.lastX) +
                 "\t delta_X = " + regional(v.deltaX));
        hdr.line("##start_Y = " + regional(v.firstY));
        hdr.line("##Data points: " + std::to_string(v.nPoints) + "; data found at line " +
                 std::to_string(v.dataLineNumber));
        hdr.line(v.dataLabelLine);
        if (!v.dataLinesAt) { // another variable list
            s.message(v.dataLabelLine, Icon::Information);
            s.reject(rejectionOf(v), Icon::Critical);
            hdr.close();
            return false;
        }
        hdr.line("## Data segment:");
        if (twoColumn) {
            TwoColumn odf(odfPaths[i], sp, sep);
            writeDataLines(hdr, sp, sep, odf);
            odf.close();
        } else {
            // the listing alone: its texts go to no two-column file
            TwoColumn none(sp, sep);
            writeDataLines(hdr, sp, sep, none);
        }
        if (v.rejected) { // a data line of no known form
            s.reject(rejectionOf(v), Icon::Critical);
            hdr.close();
            return false;
        }
    }
    hdr.close();
    return true;
}

// The notices of a table whose two-column file was written.
void noticesOf(Session& s, const Spectrum& sp) {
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
    // one two-column file a page, numbered from 1 where there are more
    std::vector<std::string> odfPaths;
    for (std::size_t i = 0; i < tables.size(); ++i)
        odfPaths.push_back(tables.size() > 1 ? base + "_" + std::to_string(i + 1) + ".odf"
                                             : base + ".odf");
    if (!writeHeader(s, base + ".hdrx", tables, odfPaths)) return;
    std::vector<bool> blockConverted;
    for (const Spectrum* block : blocks) {
        const std::string name = base + "_" + blockNumber(*block);
        blockConverted.push_back(writeHeader(s, name + ".hdrx", {block}, {name + ".odf"}));
    }
    for (const Spectrum* table : tables) noticesOf(s, *table);
    for (std::size_t b = 0; b < blocks.size(); ++b)
        if (blockConverted[b]) noticesOf(s, *blocks[b]);
    // the blocks before it stand, but the input did not convert whole
    if (const auto& notRead = d.formatValues<JcampFile>().blocksNotRead)
        s.reportPartFailure("Not converted: " + *notRead, Icon::Information);
}

} // namespace trelvo
