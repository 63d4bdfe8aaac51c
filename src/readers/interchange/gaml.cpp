// GAML files (the XML-based Generalized Analytical Markup Language). The decoder does not parse
// the XML; it recognises elements by the text that starts a line:
//   - line 1 "<?xml ...", line 2 "<GAML ...";
//   - the first "<Xdata" element and its "<values ...>" element: base64 text from after the
//     tag's ">" up to a line holding only "</values>";
//   - the first "<Ydata" element after it and its "<values ...>" element: base64 text from
//     after the tag's ">" up to the first "<".
// A block's values are 64-bit floats where its values tag says format="FLOAT64", and 32-bit
// floats otherwise; big endian where it says byteorder="MOTOROLA", little endian otherwise. An
// input without carriage returns is read as if its line feeds were CR LF pairs.
//
// The model: one spectrum of the ordinates and as many abscissas, its units from the "units"
// attributes of Xdata and Ydata, the title from the GAML element's "name". The file's fields
// hold its line ends ("CR", or "LF" when it has no carriage return) and the first two lines;
// the spectrum's meta the element lines found, the base64 texts as read and the decoded byte
// counts. A file the format turns away decodes as far as it was read, the message in
// "rejected".
#include "readers/interchange/interchange.h"

#include "model/formats/interchange.h"

#include "readers/interchange/base64.h"
#include "readers/interchange/blanks.h"
#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/scan.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace trelvo {
namespace {

// The lines of the input where they stand: a line ends at CR, CR LF or a lone LF. An input
// without carriage returns reads as if each line feed were CR LF and a CR LF followed the
// text, which makes an empty last line where the text is empty or ends in a line feed.
class Lines {
  public:
    Lines(std::string_view text, bool extraLine) : t_(text), extra_(extraLine) {}
    bool eof() const { return pos_ >= t_.size() && !extra_; }
    std::size_t position() const { return pos_; }
    void seek(std::size_t pos) { pos_ = pos; } // a line's start
    std::string_view text() const { return t_; }
    // The next line without its line end; past the end failure 62.
    std::string_view line() {
        if (pos_ >= t_.size()) {
            if (!extra_) fail(err::PastEnd);
            extra_ = false;
            return {};
        }
        const std::size_t start = pos_;
        const char* const text = t_.data();
        const std::size_t e =
            static_cast<std::size_t>(firstOf<'\r', '\n'>(text + start, text + t_.size()) - text);
        pos_ = e;
        if (pos_ < t_.size())
            pos_ += t_[e] == '\r' && e + 1 < t_.size() && t_[e + 1] == '\n' ? 2 : 1;
        return t_.substr(start, e - start);
    }

  private:
    std::string_view t_;
    bool extra_;
    std::size_t pos_ = 0;
};

bool lineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Reads lines up to one whose text after its blanks begins with `tag`; false at the end of the
// input. The lines passed over are gone through a piece at a time (ByteFile::readPieces), so
// that hundreds of megabytes of them are neither held nor read past a request to stop.
bool findLine(const ByteFile& file, Lines& in, std::string_view tag, std::string_view& line) {
    const std::string_view text = in.text();
    if (in.position() >= text.size()) {
        while (!in.eof()) in.line(); // the empty last line of an input without CR
        return false;
    }
    // where the line being gone through starts, and how much of the tag follows its blanks
    std::size_t start = in.position(), matched = 0;
    bool blanks = true, rest = false, found = false;
    file.readPieces(text.substr(start), [&](std::string_view piece) {
        const char* p = piece.data();
        const char* const end = p + piece.size();
        while (p < end) {
            if (rest) { // past the line's start: on to its end
                p = firstOf<'\r', '\n'>(p, end);
                if (p == end) break;
            }
            const char c = *p;
            if (lineEnd(c)) {
                start = static_cast<std::size_t>(p + 1 - text.data());
                matched = 0;
                blanks = true;
                rest = false;
            } else if (blanks && c == ' ') {
                p = pastBlanks(p, end);
                continue;
            } else if (c == tag[matched]) {
                blanks = false;
                if (++matched == tag.size()) {
                    found = true;
                    return false;
                }
            } else {
                rest = true;
                continue;
            }
            ++p;
        }
        return true;
    });
    if (!found) {
        in.seek(text.size());
        while (!in.eof()) in.line();
        return false;
    }
    in.seek(start);
    line = in.line();
    return true;
}

// The base64 text starts after the first ">" from the 8th character of the "<values" line;
// the tag itself, trimmed, is kept as `tag`.
std::string_view valuesStart(std::string_view line, Fields& meta, const char* tag) {
    const std::size_t close = line.size() > 7 ? line.find('>', 7) : std::string_view::npos;
    if (close == std::string_view::npos)
        throw Failure(err::InvalidCall, failureDescription(err::InvalidCall) +
                                            ": a \"<values\" tag does not close on its line");
    meta.add(tag, trimBlanks(line.substr(0, close + 1)));
    return line.substr(close + 1);
}

bool xmlBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The value of an attribute `name="..."` (or `name = '...'`) of an element's line; empty when
// it has none.
std::string attribute(std::string_view line, std::string_view name) {
    for (std::size_t at = line.find(name); at != std::string_view::npos;
         at = line.find(name, at + 1)) {
        if (at == 0 || !xmlBlank(line[at - 1])) continue;
        std::size_t k = at + name.size();
        while (k < line.size() && xmlBlank(line[k])) ++k;
        if (k >= line.size() || line[k] != '=') continue;
        ++k;
        while (k < line.size() && xmlBlank(line[k])) ++k;
        if (k >= line.size() || (line[k] != '"' && line[k] != '\'')) continue;
        const std::size_t end = line.find(line[k], k + 1);
        if (end == std::string_view::npos) return {};
        return std::string(line.substr(k + 1, end - k - 1));
    }
    return {};
}

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

GamlCoding codingOf(std::string_view valuesTag) {
    GamlCoding c;
    if (sameLetters(attribute(valuesTag, "format"), "FLOAT64")) c.width = 8;
    c.bigEndian = sameLetters(attribute(valuesTag, "byteorder"), "MOTOROLA");
    return c;
}

// Where the first line from `from` (a line's start) on that holds only "</values>", between
// blanks, starts; failure 62 where none does. The input is searched for the tag, not read a
// line at a time.
std::size_t closingLine(const ByteFile& file, std::size_t from) {
    constexpr std::string_view kTag = "</values>";
    const std::string_view t = file.view();
    for (std::int64_t at = file.find(kTag, static_cast<std::int64_t>(from)); at >= 0;
         at = file.find(kTag, at + 1)) {
        std::size_t start = static_cast<std::size_t>(at), end = start + kTag.size();
        while (start > from && t[start - 1] == ' ') --start;
        while (end < t.size() && t[end] == ' ') ++end;
        if ((start == from || lineEnd(t[start - 1])) && (end == t.size() || lineEnd(t[end])))
            return start;
    }
    fail(err::PastEnd);
}

// A block's decoded bytes kept as they are: the conversion writes its values from them.
class KeptBytes : public DecodedBytes {
  public:
    KeptBytes(std::string& bytes, std::size_t atMost) : bytes_(bytes) { bytes_.reserve(atMost); }
    void take(const char* bytes, std::size_t n) override { bytes_.append(bytes, n); }

  private:
    std::string& bytes_;
};

// A block's decoded bytes read as its values at once (the model), so that its bytes are never
// held whole; the bytes of a last value that is not whole are left.
class ValuesOfBytes : public DecodedBytes {
  public:
    ValuesOfBytes(GamlCoding coding, std::vector<double>& values, std::size_t atMostBytes)
        : coding_(coding), values_(values) {
        values_.clear();
        values_.reserve(atMostBytes / coding.width);
    }
    void take(const char* bytes, std::size_t n) override {
        const char* const end = bytes + n;
        const std::size_t width = coding_.width;
        if (held_ > 0) { // a value begun in the last piece
            const std::size_t k = std::min(width - held_, n);
            std::memcpy(partial_ + held_, bytes, k);
            held_ += k;
            bytes += k;
            if (held_ < width) return;
            values_.push_back(coding_.value(partial_));
            held_ = 0;
        }
        for (; end - bytes >= static_cast<std::ptrdiff_t>(width); bytes += width)
            values_.push_back(coding_.value(bytes));
        held_ = static_cast<std::size_t>(end - bytes);
        std::memcpy(partial_, bytes, held_);
    }

  private:
    GamlCoding coding_;
    std::vector<double>& values_;
    char partial_[8] = {};
    std::size_t held_ = 0;
};

// The decoded bytes of a base64 text, their count kept in the meta (the text itself is a
// field left empty here) and in the block; false where there are none (an empty text, or one
// the decoder rejects: then the message is kept too, and what was decoded is dropped). The
// decoder passes over line ends.
bool decodeBlock(const ByteFile& file, std::string_view code, Spectrum& sp, GamlValues& v,
                 GamlBlock& block, const char* codeKey, const char* countKey,
                 DecodedBytes& decoded) {
    const Base64Read read = decodeBase64(file, code, decoded);
    block.text = code;
    block.characters = read.characters;
    block.decodedBytes = static_cast<std::int64_t>(read.bytes);
    sp.meta.add(codeKey, std::string());
    sp.meta.addInteger(countKey, static_cast<long long>(read.bytes));
    if (!read.legal) {
        if (!v.rejected) v.rejected = kBase64Rejected;
        sp.meta.add("rejected", std::string(kBase64Rejected));
    }
    return read.bytes > 0;
}

void setText(Fields& meta, std::string_view key, std::string_view text) {
    std::size_t k = 0;
    for (const FieldView& f : meta) {
        if (f.key == key) {
            meta.replaceText(k, text);
            return;
        }
        ++k;
    }
}

} // namespace

double GamlCoding::value(const char* at) const {
    if (width == 8) {
        std::uint64_t u;
        std::memcpy(&u, at, 8);
        return std::bit_cast<double>(bigEndian ? __builtin_bswap64(u) : u);
    }
    std::uint32_t u;
    std::memcpy(&u, at, 4);
    return std::bit_cast<float>(bigEndian ? __builtin_bswap32(u) : u);
}

std::string withoutLineEnds(std::string_view stretch) {
    std::string text;
    text.reserve(stretch.size());
    const char* p = stretch.data();
    const char* const end = p + stretch.size();
    while (p < end) {
        const char* const e = firstOf<'\r', '\n'>(p, end);
        text.append(p, e);
        for (p = e; p < end && lineEnd(*p);) ++p;
    }
    return text;
}

namespace {

// The file read with the blocks' bytes kept (the conversion), or decoded into the spectrum's
// values at once (the model: `x` holds every abscissa, `y` the ordinates).
GamlRead readGaml(const Source& src, bool intoValues) {
    GamlRead r;
    const auto values = std::make_shared<GamlValues>();
    GamlValues& v = *values;
    v.source = src;
    r.d.values = values;
    const ByteFile& file = v.source.bytes();
    const std::string_view bytes = file.view();
    Decoded& d = r.d;
    d.format = "gaml";
    Spectrum& sp = d.spectra.emplace_back();
    Fields& meta = sp.meta;
    // a block's decoded bytes: at most three for every four characters of its stretch
    auto decode = [&](GamlBlock& block, GamlCoding coding, std::string& kept,
                      std::vector<double>& decoded, const char* codeKey, const char* countKey) {
        const std::size_t atMost = block.text.size() / 4 * 3 + 3;
        bool any;
        if (intoValues) {
            ValuesOfBytes into(coding, decoded, atMost);
            any = decodeBlock(file, block.text, sp, v, block, codeKey, countKey, into);
            if (!any) decoded = {};
        } else {
            KeptBytes into(kept, atMost);
            any = decodeBlock(file, block.text, sp, v, block, codeKey, countKey, into);
            if (!any) kept = {};
        }
        return any;
    };
    const bool lfOnly = file.find("\r") < 0;
    v.lfOnly = lfOnly;
    d.fileMeta.add("line ends", std::string(lfOnly ? "LF" : "CR"));
    Lines in(bytes, lfOnly && (bytes.empty() || bytes.back() == '\n'));
    auto rejected = [&](const char* text) {
        if (!v.rejected) v.rejected = text;
        meta.add("rejected", std::string(text));
        return std::move(r); // not a copy of the bytes decoded
    };

    const std::string_view first = in.line();
    v.xmlDeclaration = startsWith(first, "<?xml");
    d.fileMeta.add("first line", std::string(first));
    const std::string_view second = in.line();
    v.secondLine = second;
    v.gamlElement = startsWith(second, "<GAML");
    d.fileMeta.add("second line", std::string(second));
    if (!v.gamlElement) return rejected("Not a GAML type file. Conversion aborted!");
    d.title = sp.name = attribute(second, "name");

    std::string_view line;
    if (!findLine(file, in, "<Xdata", line))
        return rejected("No X data found. Conversion aborted!");
    v.x.element = trimBlanks(line);
    meta.add("Xdata", *v.x.element);
    sp.xUnit = attribute(line, "units");
    if (!findLine(file, in, "<values", line))
        return rejected("No X values found. Conversion aborted!");
    // the text: the rest of the tag's line and the lines up to "</values>"
    const std::string_view xStart = valuesStart(line, meta, "X values tag");
    v.x.valuesTag = std::string(meta.back().text);
    r.xCoding = codingOf(*v.x.valuesTag);
    v.x.width = r.xCoding.width;
    const std::size_t xFrom = static_cast<std::size_t>(xStart.data() - bytes.data());
    const std::size_t xEnd = closingLine(file, in.position());
    v.x.text = bytes.substr(xFrom, std::max(xEnd, xFrom) - xFrom);
    in.seek(xEnd);
    in.line(); // the "</values>" line
    if (!decode(v.x, r.xCoding, r.xBytes, sp.x, "X values", "X bytes")) return r;

    if (!findLine(file, in, "<Ydata", line)) {
        sp.x = {}; // the abscissas stand only with their ordinates
        return rejected("No Y data found. Conversion aborted!");
    }
    v.y.element = trimBlanks(line);
    meta.add("Ydata", *v.y.element);
    sp.yUnit = attribute(line, "units");
    if (!findLine(file, in, "<values", line)) {
        sp.x = {};
        return rejected("No Y values found. Conversion aborted!");
    }
    // the ordinate text ends at the first "<", on the tag's own line or after it
    const std::string_view yStart = valuesStart(line, meta, "Y values tag");
    v.y.valuesTag = std::string(meta.back().text);
    r.yCoding = codingOf(*v.y.valuesTag);
    v.y.width = r.yCoding.width;
    // without the blanks and line ends before its first character and after its last, found
    // as the text is gone through for its end a piece at a time
    const std::size_t yFrom = static_cast<std::size_t>(yStart.data() - bytes.data());
    std::size_t from = bytes.size(), to = yFrom, yEnd = bytes.size();
    bool ended = false;
    auto skipped = [](char c) { return c == ' ' || lineEnd(c); };
    file.readPieces(bytes.substr(yFrom), [&](std::string_view piece) {
        const char* const start = piece.data();
        const char* end = static_cast<const char*>(std::memchr(start, '<', piece.size()));
        ended = end != nullptr;
        if (ended)
            yEnd = static_cast<std::size_t>(end - bytes.data());
        else
            end = start + piece.size();
        const char* last = end;
        while (last > start && skipped(last[-1])) --last;
        if (last > start) { // a character of the text in this piece
            if (from == bytes.size()) {
                const char* first = start;
                while (skipped(*first)) ++first;
                from = static_cast<std::size_t>(first - bytes.data());
            }
            to = static_cast<std::size_t>(last - bytes.data());
        }
        return !ended;
    });
    if (!ended) fail(err::PastEnd, "its values do not end in a tag");
    if (from == bytes.size()) from = to = yEnd; // blanks alone: an empty text at its end
    v.y.text = bytes.substr(from, to - from);
    if (!decode(v.y, r.yCoding, r.yBytes, sp.y, "Y values", "Y bytes")) {
        sp.x = {};
        return r;
    }

    // an ordinate without its abscissa
    const std::size_t nX = intoValues ? sp.x.size() : r.xCoding.count(r.xBytes);
    const std::size_t nY = intoValues ? sp.y.size() : r.yCoding.count(r.yBytes);
    if (nX < nY)
        fail(err::Subscript, "it holds " + std::to_string(nY) + " ordinates but " +
                                 std::to_string(nX) + " abscissas");
    return r;
}

} // namespace

GamlRead readGaml(const Source& src) {
    return readGaml(src, false);
}

// The base64 text of a block as the model shows it: without its line ends, and of a text too
// long to be shown whole only its start (limitForDisplay), made without a copy of the whole.
std::string shownBase64(const GamlBlock& block) {
    const std::string_view stretch = block.text;
    const std::size_t size = block.characters;
    if (size <= kShownValueBytes) return withoutLineEnds(stretch);
    std::string start;
    for (std::size_t take = 2 * kShortenedValueBytes; start.size() <= kShortenedValueBytes;
         take *= 2)
        start = withoutLineEnds(stretch.substr(0, take));
    return shortenedText(start, size);
}

Decoded decodeGaml(const Source& src) {
    GamlRead r = readGaml(src, true);
    Spectrum& sp = r.d.spectra.front();
    const GamlValues& v = r.d.formatValues<GamlValues>();
    if (sp.meta.has("X values")) setText(sp.meta, "X values", shownBase64(v.x));
    if (sp.meta.has("Y values")) setText(sp.meta, "Y values", shownBase64(v.y));
    sp.x.resize(sp.y.size()); // an abscissa for each ordinate
    return std::move(r.d);
}

} // namespace trelvo
