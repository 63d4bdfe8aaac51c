// The conversion of a GAML file: the header file lists the lines found, the decoded lengths
// and the point counts (8 bytes a point for FLOAT64 values, 4 for others); the two-column file
// holds "x,y" lines, one per ordinate. An input without carriage returns is also left, with CR
// LF line ends, as "std_crlf.gaml" in the working folder, or in the output folder when there
// is one (not written when that name is an input of the batch). A missing element ends the
// conversion without a header file.
#include "outputs/interchange/interchange.h"

#include "readers/interchange/interchange.h"

#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/files.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstring>
#include <filesystem>
#include <string_view>

namespace trelvo {
namespace {

constexpr char kCrlfCopy[] = "std_crlf.gaml";

// The input as it was read (`bytes`), a line at a time with CR LF in place of each line feed.
void writeStandardCopy(const std::string& path, std::string_view bytes, Session& s) {
    const auto claim = protectInput(path); // the copy never replaces the input itself
    s.message("File with non-standard termination (CR or CR+LF) will be converted to standard!");
    const std::string copy = s.leftPath(kCrlfCopy, path);
    if (isProtectedInput(copy)) return;
    TextWriter out(copy);
    for (std::size_t k = 0; k < bytes.size();) {
        const std::size_t lf = bytes.find('\n', k);
        if (lf == std::string_view::npos) {
            out.text(bytes.substr(k));
            break;
        }
        out.text(bytes.substr(k, lf - k)).endLine();
        k = lf + 1;
    }
    out.endLine();
    out.close();
}

// A base64 text as one line of the header file, written from where it stands in the input.
void writeText(TextWriter& hdr, std::string_view stretch) {
    auto lineEnd = [](char c) { return c == '\r' || c == '\n'; };
    for (std::size_t k = 0; k < stretch.size();) {
        std::size_t e = k;
        while (e < stretch.size() && !lineEnd(stretch[e])) ++e;
        hdr.text(stretch.substr(k, e - k));
        for (k = e; k < stretch.size() && lineEnd(stretch[k]);) ++k;
    }
    hdr.endLine();
}

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

void writeLength(TextWriter& hdr, double bytes, const char* axis, std::size_t width) {
    hdr.text("Length of decoded string " + std::to_string(static_cast<long long>(bytes)) +
             "; number of " + axis + " points ");
    hdr.text(
           asNumber(bytes / static_cast<double>(width), Precision::Double, hdr.decimalSeparator()))
        .endLine();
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
                const char* element, const char* axis, std::string_view text, GamlCoding coding) {
    const std::string tag = std::string(axis) + " values tag";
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
    writeText(hdr, text);
    // nothing decoded: an empty text, or one the base64 decoder turned away
    if (m.number(count) == 0 && m.has("rejected")) s.reject(m.text("rejected"), Icon::None);
    writeLength(hdr, m.number(count), axis, coding.width);
    hdr.close();
    return m.number(count) > 0;
}

} // namespace

void renderGaml(RenderCall& c) {
    Session& s = c.s;
    // the file is read for its conversion where it stands: its texts and values are written
    // from the input and the decoded bytes, not from a copy in the model
    const GamlRead r = readGaml(c.source());
    const Decoded& d = r.d;
    const Spectrum& sp = d.spectra.front();
    const Fields& m = sp.meta;
    const std::string base = s.outputPath(dropLast(c.specinName, 5));
    const std::string hdrPath = base + ".hdr";
    const char sep = s.regional.decimalSeparator;
    if (d.fileMeta.text("line ends") == "LF")
        writeStandardCopy(c.specinName, r.source.bytes().view(), s);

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
        if (!writeBlock(hdr, hdrPath, s, m, "Xdata", "X", r.xCode, r.xCoding)) return;
    }
    {
        TextWriter hdr(hdrPath, TextWriter::Mode::Append, sep);
        if (!writeBlock(hdr, hdrPath, s, m, "Ydata", "Y", r.yCode, r.yCoding)) return;
    }

    TextWriter odf(base + ".odf", TextWriter::Mode::Create, sep);
    const std::size_t n = r.yCoding.count(r.yBytes);
    // each value as precise as it is stored: a 64-bit value in 15 digits, a 32-bit one in 7
    const Precision px = r.xCoding.width == 8 ? Precision::Double : Precision::Single;
    const Precision py = r.yCoding.width == 8 ? Precision::Double : Precision::Single;
    for (std::size_t k = 0; k < n; ++k) {
        const double x = r.xCoding.value(r.xBytes, k), y = r.yCoding.value(r.yBytes, k);
        char* const line = odf.reserve(2 * kNumberTextMax + 3);
        char* at = line + formatNumber(line, x, px, '.', false, false);
        *at++ = ',';
        at += formatNumber(at, y, py, '.', false, false);
        *at++ = '\r';
        *at++ = '\n';
        odf.commit(static_cast<std::size_t>(at - line));
    }
    odf.close();
}

} // namespace trelvo
