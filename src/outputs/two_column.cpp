#include "outputs/two_column.h"

#include "outputs/channel_file.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace trelvo {
namespace {

// The first character after the blanks at p, eight at a time where the text allows.
const char* afterBlanks(const char* p, const char* last) {
    while (p + 8 <= last) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        const std::uint64_t notBlank = w ^ 0x2020202020202020ULL;
        if (notBlank) return p + (__builtin_ctzll(notBlank) >> 3);
        p += 8;
    }
    while (*p == ' ') ++p;
    return p;
}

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

// Replaces the first occurrence of `what` by blanks and a final "0" of the same length.
void zeroFirst(std::string& text, const std::string& what) {
    const std::size_t p = text.find(what);
    if (p == std::string::npos || what.empty()) return;
    text.replace(p, what.size(), std::string(what.size() - 1, ' ') + "0");
}

// The SPE or SPO file derived from a count block (`text`, the whole channel file), named
// base + ".spe" or base + ".spo" after the box that is ticked.
void writeDerived(Session& s, const std::string& base, const std::string& id,
                  const DateTime& measured, double live, std::string text) {
    if (s.SPE) {
        TextWriter out(base + ".spe", TextWriter::Mode::Create, s.regional.decimalSeparator);
        writeSpeHeading(out, id, dateAndTime(measured), speTimesLine(live, s.RealTime), s.nCanais);
        zeroFirst(text, regionalText(live, Precision::Double, s.regional.decimalSeparator));
        zeroFirst(text, regionalText(s.RealTime, Precision::Double, s.regional.decimalSeparator));
        out.text(text).endLine();
        out.close();
    } else {
        TextWriter out(base + ".spo", TextWriter::Mode::Create, s.regional.decimalSeparator);
        writeSpoHeading(out, s.nCanais);
        const std::size_t dollar = text.find('$');
        out.text(dollar == std::string::npos ? text : text.substr(0, dollar)).endLine();
        out.close();
    }
}

// A channel file written with another decimal separator than the point is read with the point
// in its place (a blank always parts numbers).
bool separatorToReplace(char decimalSeparator) {
    return decimalSeparator != '.' && decimalSeparator != ' ';
}

TextReader channelText(const std::string& path, char decimalSeparator) {
    if (!separatorToReplace(decimalSeparator)) return TextReader(path);
    std::string text = readFileBytes(path);
    std::replace(text.begin(), text.end(), decimalSeparator, '.');
    return TextReader::fromText(std::move(text));
}

// The live time and the real time from the first two items of a channel file, and its text as
// it was written.
std::string readTimes(Session& s, const std::string& path, double& live,
                      char decimalSeparator = '.') {
    TextReader in = channelText(path, decimalSeparator);
    live = in.readNumber();
    s.RealTime = in.readNumber();
    return separatorToReplace(decimalSeparator) ? readFileBytes(path) : in.bytes();
}

bool endsWith(const std::string& path, const char* ext) {
    return path.size() >= 3 && lowerCase(path.substr(path.size() - 3)) == ext;
}

} // namespace

long WriteODF(Session& s, const std::string& channelPath, const std::string& odfPath,
              long headerLines, char decimalSeparator) {
    TextReader in = channelText(channelPath, decimalSeparator);
    TextWriter out(odfPath, TextWriter::Mode::Create, s.regional.decimalSeparator);
    for (long i = 0; i < headerLines; ++i) in.readLine();
    if (s.specSubtype == "-dat") return 0;
    // the acquisition start that "/time" puts after the counts, on the line of the last one,
    // ends the values
    const std::size_t stamp = in.bytes().find(kAcquisitionStartText, in.position());
    if (stamp != std::string::npos) in.endAt(stamp);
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
    while (!in.eof()) {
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
            // the delimiter: blanks then a comma or a line end; blanks before the next item
            // are left to it
            const char* r = q;
            if (*r == ' ') r = afterBlanks(r, last);
            if (*r == ',' || *r == '\n')
                p = r + 1;
            else if (*r == '\r')
                p = r + (r[1] == '\n' ? 2 : 1);
            else
                p = r == last ? r : q;
            if (p >= last) {
                p = last;
                break;
            }
        }
        in.setCursor(p);
        if (in.eof()) break;
        // any other item: a number in another form, a text (an error), or the "$" that ends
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

void WriteSPEorSPO(Session& s, const std::string& channelPath, const std::string& odfPath,
                   double valueCount, char decimalSeparator) {
    s.nCanais = valueCount;
    const DateTime measured = fileModified(channelPath);
    if (s.specSubtype == "-dat") {
        const std::string copy = readFileBytes(channelPath);
        writeFileBytes(odfPath, copy);
        s.nCanais = static_cast<double>(copy.size()) / 66.0 * 8.0;
    }
    double live = 0;
    std::string text = readTimes(s, channelPath, live, decimalSeparator);
    writeDerived(s, dropLast(odfPath, 4), channelPath, measured, live, std::move(text));
}

void Conv2SPE(Session& s, const std::string& odfPath, const std::string& outPath) {
    long k = 0;
    {
        TextReader in(odfPath);
        TextWriter out(outPath);
        while (!in.eof()) {
            std::string line = in.readLine();
            for (char& c : line) {
                if (c == ',')
                    c = '.';
                else if (c == '\t')
                    c = ' ';
            }
            const std::size_t first = line.find_first_not_of(' ');
            line = first == std::string::npos
                       ? ""
                       : line.substr(first, line.find_last_not_of(' ') - first + 1);
            for (std::size_t p; (p = line.find("  ")) != std::string::npos;) line.erase(p, 1);
            const std::size_t blank = line.find(' ');
            if (line.empty() || blank == std::string::npos) fail(err::Subscript);
            const std::size_t next = line.find(' ', blank + 1);
            out.text(
                rightAlign(line.substr(blank + 1, next == std::string::npos ? std::string::npos
                                                                            : next - blank - 1),
                           8));
            if ((k + 1) % 8 == 0) out.endLine();
            ++k;
        }
        if (k == 0) fail(err::PastEnd); // an empty two-column file has no count to write
        out.close();
    }
    if (s.SPE == s.SPO) return;
    if (!endsWith(odfPath, "odf") && !endsWith(odfPath, "dat") && s.specSubtype != "-dat") return;
    s.nCanais = static_cast<double>(k);
    const DateTime measured = fileModified(odfPath);
    double live = 0;
    std::string text = readTimes(s, outPath, live);
    writeDerived(s, dropLast(outPath, 4), odfPath, measured, live, std::move(text));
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
        row.label = " " + in.readItem().text;
        row.value = in.readItem().number();
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace trelvo
