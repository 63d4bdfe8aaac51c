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

// Reads lines up to one whose trimmed text begins with `tag`; false at the end of the input.
bool findLine(Lines& in, const char* tag, std::string_view& line) {
    while (!in.eof()) {
        line = in.line();
        if (startsWith(trimBlanks(line), tag)) return true;
    }
    return false;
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

bool lineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The decoded bytes of a base64 text, their count kept in the meta (the text itself is a
// field left empty here); false where there are none (an empty text, or one the decoder
// rejects: then the message is kept too). The decoder passes over line ends.
bool decodeBlock(std::string_view code, Spectrum& sp, GamlValues& v, GamlBlock& block,
                 const char* codeKey, const char* countKey, std::string& decoded) {
    const bool legal = decodeBase64(code, decoded);
    block.text = code;
    block.decodedBytes = static_cast<std::int64_t>(decoded.size());
    sp.meta.add(codeKey, std::string());
    sp.meta.addInteger(countKey, static_cast<long long>(decoded.size()));
    if (!legal) {
        if (!v.rejected) v.rejected = kBase64Rejected;
        sp.meta.add("rejected", std::string(kBase64Rejected));
    }
    return !decoded.empty();
}

// The first n values of a block.
std::vector<double> valuesOf(const std::string& bytes, GamlCoding coding, std::size_t n) {
    std::vector<double> values(n);
    for (std::size_t k = 0; k < n; ++k) values[k] = coding.value(bytes, k);
    return values;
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

double GamlCoding::value(const std::string& bytes, std::size_t k) const {
    const char* at = bytes.data() + width * k;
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

GamlRead readGaml(const Source& src) {
    GamlRead r;
    const auto values = std::make_shared<GamlValues>();
    GamlValues& v = *values;
    v.source = src;
    r.d.values = values;
    const std::string_view bytes = v.source.bytes().view();
    Decoded& d = r.d;
    d.format = "gaml";
    Spectrum& sp = d.spectra.emplace_back();
    Fields& meta = sp.meta;
    const bool lfOnly = bytes.find('\r') == std::string_view::npos;
    v.lfOnly = lfOnly;
    d.fileMeta.add("line ends", std::string(lfOnly ? "LF" : "CR"));
    Lines in(bytes, lfOnly && (bytes.empty() || bytes.back() == '\n'));
    auto rejected = [&](const char* text) {
        if (!v.rejected) v.rejected = text;
        meta.add("rejected", std::string(text));
        return r;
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
    if (!findLine(in, "<Xdata", line)) return rejected("No X data found. Conversion aborted!");
    v.x.element = trimBlanks(line);
    meta.add("Xdata", *v.x.element);
    sp.xUnit = attribute(line, "units");
    if (!findLine(in, "<values", line)) return rejected("No X values found. Conversion aborted!");
    // the text: the rest of the tag's line and the lines up to "</values>"
    const std::string_view xStart = valuesStart(line, meta, "X values tag");
    v.x.valuesTag = std::string(meta.back().text);
    r.xCoding = codingOf(*v.x.valuesTag);
    v.x.width = r.xCoding.width;
    const std::size_t xFrom = static_cast<std::size_t>(xStart.data() - bytes.data());
    for (std::size_t xEnd = in.position();; xEnd = in.position()) {
        line = in.line(); // past the end without "</values>": failure 62
        if (trimBlanks(line) == "</values>") {
            v.x.text = bytes.substr(xFrom, std::max(xEnd, xFrom) - xFrom);
            break;
        }
    }
    if (!decodeBlock(v.x.text, sp, v, v.x, "X values", "X bytes", r.xBytes)) return r;

    if (!findLine(in, "<Ydata", line)) return rejected("No Y data found. Conversion aborted!");
    v.y.element = trimBlanks(line);
    meta.add("Ydata", *v.y.element);
    sp.yUnit = attribute(line, "units");
    if (!findLine(in, "<values", line)) return rejected("No Y values found. Conversion aborted!");
    // the ordinate text ends at the first "<", on the tag's own line or after it
    const std::string_view yStart = valuesStart(line, meta, "Y values tag");
    v.y.valuesTag = std::string(meta.back().text);
    r.yCoding = codingOf(*v.y.valuesTag);
    v.y.width = r.yCoding.width;
    const std::size_t yFrom = static_cast<std::size_t>(yStart.data() - bytes.data());
    const std::size_t onTagLine = yStart.find('<');
    std::size_t yEnd = yFrom + onTagLine;
    if (onTagLine == std::string_view::npos) {
        yEnd = bytes.find('<', std::min(in.position(), bytes.size()));
        if (yEnd == std::string_view::npos) fail(err::PastEnd, "its values do not end in a tag");
    }
    // without the blanks before its first character and after its last
    std::size_t from = yFrom, to = yEnd;
    auto skipped = [](char c) { return c == ' ' || lineEnd(c); };
    while (from < to && skipped(bytes[from])) ++from;
    while (to > from && skipped(bytes[to - 1])) --to;
    v.y.text = bytes.substr(from, to - from);
    if (!decodeBlock(v.y.text, sp, v, v.y, "Y values", "Y bytes", r.yBytes)) return r;

    // an ordinate without its abscissa
    const std::size_t nX = r.xCoding.count(r.xBytes), nY = r.yCoding.count(r.yBytes);
    if (nX < nY)
        fail(err::Subscript, "it holds " + std::to_string(nY) + " ordinates but " +
                                 std::to_string(nX) + " abscissas");
    return r;
}

// The base64 text of a block as the model shows it: without its line ends, and of a text too
// long to be shown whole only its start (limitForDisplay), made without a copy of the whole.
std::string shownBase64(std::string_view stretch) {
    const auto ends = std::count(stretch.begin(), stretch.end(), '\r') +
                      std::count(stretch.begin(), stretch.end(), '\n');
    const std::size_t size = stretch.size() - static_cast<std::size_t>(ends);
    if (size <= kShownValueBytes) return withoutLineEnds(stretch);
    std::string start;
    for (std::size_t take = 2 * kShortenedValueBytes; start.size() <= kShortenedValueBytes;
         take *= 2)
        start = withoutLineEnds(stretch.substr(0, take));
    return shortenedText(start, size);
}

Decoded decodeGaml(const Source& src) {
    GamlRead r = readGaml(src);
    Spectrum& sp = r.d.spectra.front();
    const GamlValues& v = r.d.formatValues<GamlValues>();
    if (sp.meta.has("X values")) setText(sp.meta, "X values", shownBase64(v.x.text));
    if (sp.meta.has("Y values")) setText(sp.meta, "Y values", shownBase64(v.y.text));
    if (sp.meta.has("Y bytes") && !r.yBytes.empty()) {
        const std::size_t n = r.yCoding.count(r.yBytes);
        sp.x = valuesOf(r.xBytes, r.xCoding, n);
        sp.y = valuesOf(r.yBytes, r.yCoding, n);
    }
    return std::move(r.d);
}

} // namespace trelvo
