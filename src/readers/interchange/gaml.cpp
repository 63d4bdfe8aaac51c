// GAML files (the XML-based Generalized Analytical Markup Language). The reader does not parse
// the XML; it recognises elements by the text that starts a line:
//   - line 1 "<?xml ...", line 2 "<GAML ...";
//   - the first "<Xdata" element and its "<values ...>" element: base64 text from after the
//     tag's ">" up to a line holding only "</values>";
//   - the first "<Ydata" element after it and its "<values ...>" element: base64 text from
//     after the tag's ">" up to the first "<".
// Both blocks are taken as little-endian 32-bit floats, whatever the attributes say. The
// header file lists the lines found and the decoded lengths; the two-column file holds
// "x,y" lines, one per ordinate.
#include "readers/interchange/interchange.h"

#include "readers/interchange/base64.h"
#include "readers/interchange/blanks.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/files.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstring>
#include <filesystem>
#include <vector>

namespace trelvo {
namespace {

constexpr char kCrlfCopy[] = "std_crlf.gaml";

// The input's text with carriage returns. An input without any gets CR LF line ends, and that
// text is also left for the user as "std_crlf.gaml" in the working folder (written whole, never
// read back, and not written when that name is an input of the batch).
TextReader openStandardised(const std::string& path, Session& s) {
    const auto claim = protectInput(path); // the copy never replaces the input itself
    std::string bytes = readFileBytes(path);
    if (bytes.find('\r') != std::string::npos) return TextReader::fromText(std::move(bytes));
    s.message("File with non-standard termination (CR or CR+LF) will be converted to standard!");
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8 + 2);
    for (char c : bytes) {
        if (c == '\n') text += '\r';
        text += c;
    }
    text += "\r\n";
    const std::string copy = s.workPath(kCrlfCopy);
    if (!isProtectedInput(copy)) { // written as every output is, never read back
        TextWriter out(copy);
        out.text(text);
        out.close();
    }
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
// the tag itself, trimmed, goes to the header file.
std::string valuesStart(const std::string& line, TextWriter& hdr) {
    const std::size_t close = line.size() > 7 ? line.find('>', 7) : std::string::npos;
    if (close == std::string::npos) fail(err::InvalidCall);
    hdr.line(trimBlanks(std::string_view(line).substr(0, close + 1)));
    return line.substr(close + 1);
}

// The decoded bytes as little-endian 32-bit floats; a last partial value is dropped.
std::vector<float> floatsOf(const std::string& decoded) {
    std::vector<float> values(decoded.size() / 4);
    if (!values.empty()) std::memcpy(values.data(), decoded.data(), values.size() * 4);
    return values;
}

void writeLength(TextWriter& hdr, const std::string& decoded, const char* axis) {
    hdr.text("Length of decoded string " + std::to_string(decoded.size()) + "; number of " + axis +
             " points ");
    hdr.text(asNumber(static_cast<double>(decoded.size()) / 4, Precision::Double,
                      hdr.decimalSeparator()))
        .endLine();
}

// A missing element ends the conversion without a header file.
void abandon(TextWriter& hdr, const std::string& hdrPath, Session& s, const char* text) {
    hdr.close();
    discardOutput(hdrPath); // the header file written so far, never an older one
    s.reject(text, Icon::None);
}

} // namespace

void ConvFileGAML(std::string& specinName, Session& s) {
    const std::string base = s.outputPath(dropLast(specinName, 5));
    const std::string hdrPath = base + ".hdr";
    const char sep = s.regional.decimalSeparator;
    TextReader in = openStandardised(specinName, s);

    std::vector<float> xa;
    {
        TextWriter hdr(hdrPath, TextWriter::Mode::Create, sep);
        const DateTime now = s.clock.now();
        hdr.line("header file for " + specinName + " read on the " + shortDate(now, s.regional) +
                 " " + shortTime(now, s.regional));
        if (!startsWith(in.readLine(), "<?xml"))
            s.message("Not a XML type file. Probably not a GAML file!");
        const std::string second = in.readLine();
        if (!startsWith(second, "<GAML")) {
            hdr.close();
            s.reject("Not a GAML type file. Conversion aborted!", Icon::None);
            return;
        }
        hdr.line(second);

        std::string line;
        if (!findLine(in, "<Xdata", line))
            return abandon(hdr, hdrPath, s, "No X data found. Conversion aborted!");
        hdr.line(trimBlanks(line));
        if (!findLine(in, "<values", line))
            return abandon(hdr, hdrPath, s, "No X values found. Conversion aborted!");
        std::string code = valuesStart(line, hdr);
        for (;;) {
            line = in.readLine(); // past the end without "</values>": failure 62
            if (trimBlanks(line) == "</values>") break;
            code += line;
        }
        hdr.line(code);
        const std::string decoded = Decode(code, s);
        writeLength(hdr, decoded, "X");
        hdr.close();
        if (decoded.empty()) return;
        xa = floatsOf(decoded);
    }

    std::vector<float> ya;
    {
        TextWriter hdr(hdrPath, TextWriter::Mode::Append, sep);
        std::string line;
        if (!findLine(in, "<Ydata", line))
            return abandon(hdr, hdrPath, s, "No Y data found. Conversion aborted!");
        hdr.line(trimBlanks(line));
        if (!findLine(in, "<values", line))
            return abandon(hdr, hdrPath, s, "No Y values found. Conversion aborted!");
        // the ordinate text ends at the first "<", on the tag's own line or after it
        std::string code = valuesStart(line, hdr);
        const std::size_t onTagLine = code.find('<');
        if (onTagLine != std::string::npos) {
            code.resize(onTagLine);
        } else {
            const std::string& rest = in.bytes();
            const std::size_t end = rest.find('<', in.position());
            if (end == std::string::npos) fail(err::PastEnd);
            code.reserve(code.size() + (end - in.position()));
            for (std::size_t k = in.position(); k < end;) { // the text between line ends
                std::size_t e = k;
                while (e < end && rest[e] != '\r' && rest[e] != '\n') ++e;
                code.append(rest, k, e - k);
                for (k = e; k < end && (rest[k] == '\r' || rest[k] == '\n');) ++k;
            }
        }
        code = trimBlanks(code);
        hdr.line(code);
        const std::string decoded = Decode(code, s);
        writeLength(hdr, decoded, "Y");
        hdr.close();
        if (decoded.empty()) return;
        ya = floatsOf(decoded);
    }

    if (xa.size() < ya.size()) fail(err::Subscript); // an ordinate without its abscissa
    TextWriter odf(base + ".odf", TextWriter::Mode::Create, sep);
    for (std::size_t k = 0; k < ya.size(); ++k) {
        char* const line = odf.reserve(2 * kNumberTextMax + 3);
        char* at = line + formatNumber(line, xa[k], Precision::Single, '.', false, false);
        *at++ = ',';
        at += formatNumber(at, ya[k], Precision::Single, '.', false, false);
        *at++ = '\r';
        *at++ = '\n';
        odf.commit(static_cast<std::size_t>(at - line));
    }
    odf.close();
}

} // namespace trelvo
