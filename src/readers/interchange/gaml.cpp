// GAML files (the XML-based Generalized Analytical Markup Language). The decoder does not parse
// the XML; it recognises elements by the text that starts a line:
//   - line 1 "<?xml ...", line 2 "<GAML ...";
//   - the first "<Xdata" element and its "<values ...>" element: base64 text from after the
//     tag's ">" up to a line holding only "</values>";
//   - the first "<Ydata" element after it and its "<values ...>" element: base64 text from
//     after the tag's ">" up to the first "<".
// Both blocks are taken as little-endian 32-bit floats, whatever the attributes say. An input
// without carriage returns is read as if its line feeds were CR LF pairs.
//
// The model: one spectrum of the ordinates and as many abscissas, its units from the "units"
// attributes of Xdata and Ydata, the title from the GAML element's "name". The file's fields
// hold its line ends ("CR", or "LF" when it has no carriage return) and the first two lines;
// the spectrum's meta the element lines found, the base64 texts as read and the decoded byte
// counts. A file the format turns away decodes as far as it was read, the message in
// "rejected".
#include "readers/interchange/interchange.h"

#include "readers/interchange/base64.h"
#include "readers/interchange/blanks.h"
#include "runtime/failure.h"
#include "runtime/textfile.h"

#include <cstring>
#include <vector>

namespace trelvo {
namespace {

// The input's text with carriage returns: an input without any gets CR LF line ends.
TextReader standardised(const Source& src, Fields& fileMeta) {
    const std::string_view bytes = src.bytes().view();
    if (bytes.find('\r') != std::string_view::npos) {
        fileMeta.add("line ends", std::string("CR"));
        return TextReader::fromText(std::string(bytes));
    }
    fileMeta.add("line ends", std::string("LF"));
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8 + 2);
    for (char c : bytes) {
        if (c == '\n') text += '\r';
        text += c;
    }
    text += "\r\n";
    return TextReader::fromText(std::move(text));
}

// Reads lines up to one whose trimmed text begins with `tag`; false at the end of the input.
bool findLine(TextReader& in, const char* tag, std::string& line) {
    while (!in.eof()) {
        line = in.readLine();
        if (startsWith(trimBlanks(line), tag)) return true;
    }
    return false;
}

// The base64 text starts after the first ">" from the 8th character of the "<values" line;
// the tag itself, trimmed, is kept as `tag`.
std::string valuesStart(const std::string& line, Fields& meta, const char* tag) {
    const std::size_t close = line.size() > 7 ? line.find('>', 7) : std::string::npos;
    if (close == std::string::npos)
        throw Failure(err::InvalidCall, failureDescription(err::InvalidCall) +
                                            ": a \"<values\" tag does not close on its line");
    meta.add(tag, trimBlanks(std::string_view(line).substr(0, close + 1)));
    return line.substr(close + 1);
}

// The decoded bytes as little-endian 32-bit floats; a last partial value is dropped.
std::vector<float> floatsOf(const std::string& decoded) {
    std::vector<float> values(decoded.size() / 4);
    if (!values.empty()) std::memcpy(values.data(), decoded.data(), values.size() * 4);
    return values;
}

// The value of an attribute `name="..."` of an element's line; empty when it has none.
std::string attribute(const std::string& line, const char* name) {
    const std::string key = std::string(" ") + name + "=\"";
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size();
    const std::size_t end = line.find('"', from);
    return end == std::string::npos ? std::string() : line.substr(from, end - from);
}

// The decoded bytes of a base64 text, kept with their count; false where there are none (an
// empty text, or one the decoder rejects: then the message is kept too).
bool decodeBlock(std::string code, Spectrum& sp, const char* codeKey, const char* countKey,
                 std::vector<float>& values) {
    std::string decoded;
    const bool legal = decodeBase64(code, decoded);
    sp.meta.add(codeKey, std::move(code));
    sp.meta.addInteger(countKey, static_cast<long long>(decoded.size()));
    if (!legal) sp.meta.add("rejected", std::string(kBase64Rejected));
    if (decoded.empty()) return false;
    values = floatsOf(decoded);
    return true;
}

} // namespace

Decoded decodeGaml(const Source& src) {
    Decoded d;
    d.format = "gaml";
    Spectrum& sp = d.spectra.emplace_back();
    Fields& meta = sp.meta;
    TextReader in = standardised(src, d.fileMeta);
    auto rejected = [&](const char* text) {
        meta.add("rejected", std::string(text));
        return d;
    };

    d.fileMeta.add("first line", in.readLine());
    const std::string second = in.readLine();
    d.fileMeta.add("second line", second);
    if (!startsWith(second, "<GAML")) return rejected("Not a GAML type file. Conversion aborted!");
    d.title = sp.name = attribute(second, "name");

    std::string line;
    if (!findLine(in, "<Xdata", line)) return rejected("No X data found. Conversion aborted!");
    meta.add("Xdata", trimBlanks(line));
    sp.xUnit = attribute(line, "units");
    if (!findLine(in, "<values", line)) return rejected("No X values found. Conversion aborted!");
    std::string code = valuesStart(line, meta, "X values tag");
    for (;;) {
        line = in.readLine(); // past the end without "</values>": failure 62
        if (trimBlanks(line) == "</values>") break;
        code += line;
    }
    std::vector<float> xa, ya;
    if (!decodeBlock(std::move(code), sp, "X values", "X bytes", xa)) return d;

    if (!findLine(in, "<Ydata", line)) return rejected("No Y data found. Conversion aborted!");
    meta.add("Ydata", trimBlanks(line));
    sp.yUnit = attribute(line, "units");
    if (!findLine(in, "<values", line)) return rejected("No Y values found. Conversion aborted!");
    // the ordinate text ends at the first "<", on the tag's own line or after it
    code = valuesStart(line, meta, "Y values tag");
    const std::size_t onTagLine = code.find('<');
    if (onTagLine != std::string::npos) {
        code.resize(onTagLine);
    } else {
        const std::string& rest = in.bytes();
        const std::size_t end = rest.find('<', in.position());
        if (end == std::string::npos) fail(err::PastEnd, "its values do not end in a tag");
        code.reserve(code.size() + (end - in.position()));
        for (std::size_t k = in.position(); k < end;) { // the text between line ends
            std::size_t e = k;
            while (e < end && rest[e] != '\r' && rest[e] != '\n') ++e;
            code.append(rest, k, e - k);
            for (k = e; k < end && (rest[k] == '\r' || rest[k] == '\n');) ++k;
        }
    }
    if (!decodeBlock(trimBlanks(code), sp, "Y values", "Y bytes", ya)) return d;

    if (xa.size() < ya.size())
        fail(err::Subscript, "it holds " + std::to_string(ya.size()) + " ordinates but " +
                                 std::to_string(xa.size()) +
                                 " abscissas"); // an ordinate without its abscissa
    sp.x.assign(xa.begin(), xa.begin() + static_cast<std::ptrdiff_t>(ya.size()));
    sp.y.assign(ya.begin(), ya.end());
    return d;
}

} // namespace trelvo
