// The conversion of a GAML file: the header file lists the lines found and the decoded
// lengths; the two-column file holds "x,y" lines, one per ordinate. An input without carriage
// returns is also left, with CR LF line ends, as "std_crlf.gaml" in the working folder (not
// written when that name is an input of the batch). A missing element ends the conversion
// without a header file.
#include "outputs/interchange/interchange.h"

#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/files.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <filesystem>

namespace trelvo {
namespace {

constexpr char kCrlfCopy[] = "std_crlf.gaml";

void writeStandardCopy(const std::string& path, Session& s) {
    const auto claim = protectInput(path); // the copy never replaces the input itself
    s.message("File with non-standard termination (CR or CR+LF) will be converted to standard!");
    const std::string copy = s.workPath(kCrlfCopy);
    if (isProtectedInput(copy)) return;
    const std::string bytes = readFileBytes(path);
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8 + 2);
    for (char c : bytes) {
        if (c == '\n') text += '\r';
        text += c;
    }
    text += "\r\n";
    TextWriter out(copy);
    out.text(text);
    out.close();
}

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

void writeLength(TextWriter& hdr, double bytes, const char* axis) {
    hdr.text("Length of decoded string " + std::to_string(static_cast<long long>(bytes)) +
             "; number of " + axis + " points ");
    hdr.text(asNumber(bytes / 4, Precision::Double, hdr.decimalSeparator())).endLine();
}

// A missing element ends the conversion without a header file.
void abandon(TextWriter& hdr, const std::string& hdrPath, Session& s, const std::string& text) {
    hdr.close();
    discardOutput(hdrPath); // the header file written so far, never an older one
    s.reject(text, Icon::None);
}

// The lines of one block: the element, its values tag, the base64 text and the decoded length;
// false where the conversion ends (the element or its values missing, nothing decoded).
bool writeBlock(TextWriter& hdr, const std::string& hdrPath, Session& s, const Fields& m,
                const char* element, const char* axis) {
    const std::string tag = std::string(axis) + " values tag";
    const std::string code = std::string(axis) + " values";
    const std::string count = std::string(axis) + " bytes";
    if (!m.has(element)) {
        abandon(hdr, hdrPath, s, m.text("rejected"));
        return false;
    }
    hdr.line(m.text(element));
    if (!m.has(tag)) {
        abandon(hdr, hdrPath, s, m.text("rejected"));
        return false;
    }
    hdr.line(m.text(tag));
    hdr.line(m.text(code));
    // nothing decoded: an empty text, or one the base64 decoder turned away
    if (m.number(count) == 0 && m.has("rejected")) s.reject(m.text("rejected"), Icon::None);
    writeLength(hdr, m.number(count), axis);
    hdr.close();
    return m.number(count) > 0;
}

} // namespace

void renderGaml(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    const Spectrum& sp = d.spectra.front();
    const Fields& m = sp.meta;
    const std::string base = s.outputPath(dropLast(c.specinName, 5));
    const std::string hdrPath = base + ".hdr";
    const char sep = s.regional.decimalSeparator;
    if (d.fileMeta.text("line ends") == "LF") writeStandardCopy(c.specinName, s);

    {
        TextWriter hdr(hdrPath, TextWriter::Mode::Create, sep);
        const DateTime now = s.clock.now();
        hdr.line("header file for " + c.specinName + " read on the " + shortDate(now, s.regional) +
                 " " + shortTime(now, s.regional));
        if (!startsWith(d.fileMeta.text("first line"), "<?xml"))
            s.message("Not a XML type file. Probably not a GAML file!");
        const std::string& second = d.fileMeta.text("second line");
        if (!startsWith(second, "<GAML")) {
            hdr.close();
            s.reject(m.text("rejected"), Icon::None);
            return;
        }
        hdr.line(second);
        if (!writeBlock(hdr, hdrPath, s, m, "Xdata", "X")) return;
    }
    {
        TextWriter hdr(hdrPath, TextWriter::Mode::Append, sep);
        if (!writeBlock(hdr, hdrPath, s, m, "Ydata", "Y")) return;
    }

    TextWriter odf(base + ".odf", TextWriter::Mode::Create, sep);
    for (std::size_t k = 0; k < sp.y.size(); ++k) {
        char* const line = odf.reserve(2 * kNumberTextMax + 3);
        char* at = line + formatNumber(line, static_cast<float>(sp.x[k]), Precision::Single, '.',
                                       false, false);
        *at++ = ',';
        at += formatNumber(at, static_cast<float>(sp.y[k]), Precision::Single, '.', false, false);
        *at++ = '\r';
        *at++ = '\n';
        odf.commit(static_cast<std::size_t>(at - line));
    }
    odf.close();
}

} // namespace trelvo
