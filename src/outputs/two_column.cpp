#include "outputs/two_column.h"

#include "outputs/channel_file.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace trelvo {
namespace {

// A whole number that fills the rest of the eight characters at p after its blanks (the
// field of a count block), followed by a delimiter: an optional "-", digits without a leading
// zero. Sets where its text starts and ends. Eight characters at a time, read as one word.
bool wholeInField(const char* p, const char* last, const char*& start, const char*& end) {
    if (p + 8 >= last) return false; // the character after the field is read too
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    const std::uint64_t notBlank = w ^ 0x2020202020202020ULL;
    if (notBlank == 0) return false;
    const unsigned first = static_cast<unsigned>(__builtin_ctzll(notBlank)) >> 3;
    // a digit byte has the high nibble 3, and adding 6 keeps it 3 (0x30..0x39 only); a carry
    // out of a byte only reaches the bytes after it
    const std::uint64_t notDigit =
        ((w & 0xF0F0F0F0F0F0F0F0ULL) ^ 0x3030303030303030ULL) |
        (((w + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) ^ 0x3030303030303030ULL);
    unsigned digits = first;
    if (p[first] == '-') {
        if (first == 7) return false;
        ++digits;
    }
    // every byte from the first digit on is a digit; a carry from a byte before it can only
    // come from a blank or "-", which adding 6 never carries out of
    if ((notDigit >> (8 * digits)) != 0) return false;
    if (p[digits] == '0' && (digits < 7 || digits != first)) return false;
    const char c = p[8];
    if (!(c == ' ' || c == ',' || c == '\r' || c == '\n')) return false;
    start = p + first;
    end = p + 8;
    return true;
}

// Adds one to the decimal digits of index[1 .. length) (index[0] is the blank).
void countUp(char* index, std::size_t& length) {
    std::size_t i = length;
    while (i > 1 && index[i - 1] == '9') index[--i] = '0';
    if (i > 1) {
        ++index[i - 1];
    } else { // 9..9 became 0..0: one digit more
        index[1] = '1';
        index[length++] = '0';
    }
}

// A channel file as it stands, a window of lines at a time (an item never parts between two).
class ChannelWindows {
  public:
    explicit ChannelWindows(const std::string& path) : in_(TextReader::streamed(path)) {}
    // The next window; false after the last.
    bool next(std::string_view& window) {
        if (!in_.more()) return false;
        in_.seek(in_.length());
        in_.readMore();
        window = in_.bytes();
        return true;
    }
    bool last() const { return !in_.more(); } // the window read last was the file's last

  private:
    TextReader in_;
};

// Calls each(window, offset) with every window of the channel file at `path`.
template <class Each>
void eachWindow(const std::string& path, Each each) {
    ChannelWindows windows(path);
    std::uint64_t offset = 0;
    for (std::string_view w; windows.next(w); offset += w.size()) each(w, offset);
}

// Where the first occurrence of `what` begins in `text` (from `from`); npos for none or an
// empty `what`.
std::size_t firstOf(std::string_view text, const std::string& what, std::size_t from = 0) {
    return what.empty() ? std::string_view::npos : text.find(what, from);
}

// Replaces `length` characters at p by blanks and a final "0".
void zeroAt(std::string& text, std::size_t p, std::size_t length) {
    text.replace(p, length, std::string(length - 1, ' ') + "0");
}

// The SPE or SPO file derived from a count block (the channel file at `path`, as it stands),
// named base + ".spe" or base + ".spo" after the box that is ticked. The SPE file gets the
// count block with the first text of the live time, and then the first of the real time,
// written as 0; the SPO file the block up to its first "$".
void writeDerived(Session& s, const std::string& base, const std::string& id,
                  const DateTime& measured, double live, const std::string& path) {
    const char sep = s.regional.decimalSeparator;
    if (s.SPE) {
        TextWriter out(base + ".spe", TextWriter::Mode::Create, sep);
        writeSpeHeading(out, id, dateAndTime(measured), speTimesLine(live, s.RealTime), s.nCanais);
        const std::string liveText = regionalText(live, Precision::Double, sep);
        const std::string realText = regionalText(s.RealTime, Precision::Double, sep);
        std::string text;
        ChannelWindows first(path);
        std::string_view w;
        first.next(w);
        if (first.last()) { // the whole file in one window
            text.assign(w);
            const std::size_t p = firstOf(text, liveText);
            if (p != std::string::npos) zeroAt(text, p, liveText.size());
            const std::size_t q = firstOf(text, realText);
            if (q != std::string::npos) zeroAt(text, q, realText.size());
            out.text(text).endLine();
            out.close();
            return;
        }
        // neither text holds a line end, so each occurrence lies within one window
        constexpr std::uint64_t none = ~std::uint64_t{0};
        std::uint64_t liveAt = none;
        eachWindow(path, [&](std::string_view w, std::uint64_t offset) {
            const std::size_t p = liveAt == none ? firstOf(w, liveText) : std::string_view::npos;
            if (p != std::string_view::npos) liveAt = offset + p;
        });
        bool realDone = false;
        eachWindow(path, [&](std::string_view w, std::uint64_t offset) {
            text.assign(w);
            if (liveAt >= offset && liveAt < offset + w.size())
                zeroAt(text, static_cast<std::size_t>(liveAt - offset), liveText.size());
            const std::size_t p = realDone ? std::string::npos : firstOf(text, realText);
            if (p != std::string::npos) {
                zeroAt(text, p, realText.size());
                realDone = true;
            }
            out.text(text);
        });
        out.endLine();
        out.close();
    } else {
        TextWriter out(base + ".spo", TextWriter::Mode::Create, sep);
        writeSpoHeading(out, s.nCanais);
        bool ended = false;
        eachWindow(path, [&](std::string_view w, std::uint64_t) {
            if (ended) return;
            const std::size_t dollar = w.find('$');
            ended = dollar != std::string_view::npos;
            out.text(ended ? w.substr(0, dollar) : w);
        });
        out.endLine();
        out.close();
    }
}

// A channel file written with another decimal separator than the point is read with the point
// in its place (a blank always parts numbers).
bool separatorToReplace(char decimalSeparator) {
    return decimalSeparator != '.' && decimalSeparator != ' ';
}

// The live time and the real time from the first two items of a channel file.
void readTimes(Session& s, const std::string& path, double& live, char decimalSeparator = '.') {
    TextReader in =
        TextReader::streamed(path, separatorToReplace(decimalSeparator) ? decimalSeparator : '.');
    auto number = [&] {
        while (in.eof() && in.more()) in.readMore();
        return in.readNumber();
    };
    live = number();
    s.RealTime = number();
}

bool endsWith(const std::string& path, const char* ext) {
    return path.size() >= 3 && lowerCase(path.substr(path.size() - 3)) == ext;
}

} // namespace

long WriteODF(Session& s, const std::string& channelPath, const std::string& odfPath,
              long headerLines, char decimalSeparator) {
    // the channel file is read a window of lines at a time: a file of any size takes about
    // a megabyte
    TextReader in = TextReader::streamed(
        channelPath, separatorToReplace(decimalSeparator) ? decimalSeparator : '.');
    TextWriter out(odfPath, TextWriter::Mode::Create, s.regional.decimalSeparator);
    // the acquisition start that "/time" puts after the counts, on the line of the last one,
    // ends the values (a line is never parted between windows)
    bool seekStamp = false;
    auto endAtStamp = [&](std::size_t from) {
        const std::size_t stamp = in.bytes().find(kAcquisitionStartText, from);
        if (stamp != std::string::npos) in.endAt(stamp);
    };
    auto nextWindow = [&] {
        const std::size_t from = in.readMore();
        if (seekStamp) endAtStamp(from);
    };
    // the end of the text; at the end of the window the next one is read
    auto atEnd = [&] {
        while (in.eof() && in.more()) nextWindow();
        return in.eof();
    };
    for (long i = 0; i < headerLines; ++i) {
        atEnd();
        in.readLine();
    }
    if (s.specSubtype == "-dat") return 0;
    seekStamp = true;
    endAtStamp(in.position());
    long k = 0;
    // the index as decimal digits, counted up in place (a line per value)
    char index[24] = {' ', '0'};
    std::size_t indexLength = 2;
    auto startLine = [&] {
        char* line = out.reserve(2 * kNumberTextMax + 8);
        std::memcpy(line, index, sizeof index);
        line[indexLength] = ' ';
        return line;
    };
    auto endLine = [&](char* line, char* at) {
        *at++ = '\r';
        *at++ = '\n';
        out.commit(static_cast<std::size_t>(at - line));
        ++k;
        countUp(index, indexLength);
    };
    while (!atEnd()) {
        // the common case, a run of whole numbers each written as its own integer text (an
        // optional "-", at most 9 digits, no leading zero), is copied as it stands: such a
        // number's short text is its text behind a blank or its "-"
        const char* p = in.cursor();
        const char* const last = in.end(); // a NUL stands there and stops every scan
        for (;;) {
            const char* start;
            const char* q;
            if (wholeInField(p, last, start, q)) {
                // found at once in the eight characters at p
            } else {
                while (*p == ' ') ++p;
                start = p;
                const char* digits = p + (*p == '-');
                q = digits;
                while (static_cast<unsigned char>(*q - '0') < 10) ++q;
                const std::ptrdiff_t n = q - digits;
                const char c = *q;
                if (n == 0 || n > 9 || (*digits == '0' && (n > 1 || start != digits)) ||
                    !(c == ' ' || c == ',' || c == '\r' || c == '\n' || q == last))
                    break;
            }
            char* line = startLine();
            char* at = line + indexLength + 1;
            if (*start != '-') *at++ = ' ';
            if (q + 16 <= last) {
                std::memcpy(at, start, 16); // at most 10 of them count; the line has room
                at += q - start;
            } else {
                while (start < q) *at++ = *start++;
            }
            endLine(line, at);
            p = afterDelimiter(q, last);
            if (p >= last) {
                p = last;
                break;
            }
        }
        in.setCursor(p);
        if (atEnd()) break;
        // any other item: a number in another form, a text (an error), or the "$" that ends
        // (a quoted text that goes on past the window is one of the last two all the same)
        const Item item = in.readItem();
        if (!item.text.empty() && item.text[0] == '$') break;
        const double value = item.number();
        char* line = startLine();
        char* at = line + indexLength + 1;
        at += formatNumber(at, value, Precision::Double, '.', false, true);
        endLine(line, at);
    }
    if (k == 0) fail(err::PastEnd); // not one value: nothing to convert
    out.close();
    return k;
}

long WriteODF(Session& s, const Spectrum& values, const std::string& odfPath) {
    const std::vector<double>& y = values.y;
    if (y.empty()) fail(err::PastEnd); // not one value: nothing to convert
    TextWriter out(odfPath, TextWriter::Mode::Create, s.regional.decimalSeparator);
    char index[24] = {' ', '0'};
    std::size_t indexLength = 2;
    for (const double v : y) {
        char* const line = out.reserve(2 * kNumberTextMax + 8);
        std::memcpy(line, index, sizeof index);
        line[indexLength] = ' ';
        char* at = line + indexLength + 1;
        // a whole value of at most nine digits is its integer text behind a blank or its "-",
        // the short text of every other value as the channel file's reading writes it
        if (std::abs(v) < 1e9 && v == std::trunc(v)) {
            const auto whole = static_cast<std::int32_t>(v);
            if (whole >= 0) *at++ = ' ';
            at = std::to_chars(at, at + 12, whole).ptr;
        } else {
            at += formatNumber(at, v, Precision::Double, '.', false, true);
        }
        *at++ = '\r';
        *at++ = '\n';
        out.commit(static_cast<std::size_t>(at - line));
        countUp(index, indexLength);
    }
    out.close();
    return static_cast<long>(y.size());
}

void WriteSPEorSPO(Session& s, const std::string& channelPath, const std::string& odfPath,
                   double valueCount, char decimalSeparator) {
    s.nCanais = valueCount;
    const DateTime measured = fileModified(channelPath);
    if (s.specSubtype == "-dat") {
        TextWriter copy(odfPath);
        std::uint64_t size = 0;
        eachWindow(channelPath, [&](std::string_view w, std::uint64_t) {
            copy.text(w);
            size += w.size();
        });
        copy.close();
        s.nCanais = static_cast<double>(size) / 66.0 * 8.0;
    }
    double live = 0;
    readTimes(s, channelPath, live, decimalSeparator);
    writeDerived(s, dropLast(odfPath, 4), channelPath, measured, live, channelPath);
}

void Conv2SPE(Session& s, const std::string& odfPath, const std::string& outPath) {
    long k = 0;
    {
        // a window of lines at a time, each line scanned once where it stands: the second
        // field of the line (blanks and tabs part the fields, a comma reads as a point) becomes
        // a count of eight characters
        TextReader in = TextReader::streamed(odfPath);
        TextWriter out(outPath);
        auto blank = [](char c) { return c == ' ' || c == '\t'; };
        std::string field;
        for (;;) {
            if (in.atEnd()) break;
            const char* p = in.cursor();
            const char* const last = in.end();
            while (p < last) {
                while (p < last && blank(*p)) ++p;
                const char* first = p;
                while (p < last && !blank(*p) && *p != '\r' && *p != '\n') ++p;
                const bool noFirst = p == first;
                while (p < last && blank(*p)) ++p;
                const char* start = p;
                while (p < last && !blank(*p) && *p != '\r' && *p != '\n') ++p;
                // a line of fewer than two fields
                if (noFirst || p == start) fail(err::Subscript);
                const std::size_t n = static_cast<std::size_t>(p - start);
                while (p < last && *p != '\r' && *p != '\n') ++p;
                if (p < last) p += (*p == '\r' && p + 1 < last && p[1] == '\n') ? 2 : 1;
                if (n <= 64) {
                    const std::size_t width = n < 8 ? 8 : n;
                    char* at = out.reserve(width + 2);
                    std::memset(at, ' ', width - n);
                    char* q = at + (width - n);
                    for (std::size_t i = 0; i < n; ++i) q[i] = start[i] == ',' ? '.' : start[i];
                    std::size_t used = width;
                    if ((k + 1) % 8 == 0) {
                        at[used++] = '\r';
                        at[used++] = '\n';
                    }
                    out.commit(used);
                } else {
                    field.assign(start, n);
                    std::replace(field.begin(), field.end(), ',', '.');
                    out.text(field);
                    if ((k + 1) % 8 == 0) out.endLine();
                }
                ++k;
            }
            in.setCursor(p);
        }
        if (k == 0) fail(err::PastEnd); // an empty two-column file has no count to write
        out.close();
    }
    if (s.SPE == s.SPO) return;
    if (!endsWith(odfPath, "odf") && !endsWith(odfPath, "dat") && s.specSubtype != "-dat") return;
    s.nCanais = static_cast<double>(k);
    const DateTime measured = fileModified(odfPath);
    double live = 0;
    readTimes(s, outPath, live);
    writeDerived(s, dropLast(outPath, 4), odfPath, measured, live, outPath);
}

std::vector<TwoColumnRow> readTwoColumn(const std::string& odfPath) {
    TextReader in(odfPath);
    long lines = 0;
    while (!in.eof()) {
        in.readLine();
        ++lines;
    }
    in.seek(0);
    std::vector<TwoColumnRow> rows;
    rows.reserve(static_cast<std::size_t>(lines));
    for (long k = 0; k < lines; ++k) {
        TwoColumnRow row;
        row.label = " ";
        row.label += in.readItem().text;
        row.value = in.readItem().number();
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace trelvo
