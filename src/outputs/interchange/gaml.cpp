// The conversion of a GAML file: the header file lists the lines found, the decoded lengths
// and the point counts (8 bytes a point for FLOAT64 values, 4 for others); the two-column file
// holds "x,y" lines, one per ordinate. An input without carriage returns is also left, with CR
// LF line ends, as "std_crlf.gaml" in the working folder, or in the output folder when there
// is one (not written when that name is an input of the batch). A missing element ends the
// conversion without a header file.
#include "outputs/interchange/interchange.h"

#include "model/formats/interchange.h"
#include "readers/interchange/interchange.h"

#include "runtime/bytefile.h"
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

// A base64 text as one line of the header file, written from where it stands in the input,
// which is read once more, a piece at a time.
void writeText(TextWriter& hdr, const ByteFile& input, std::string_view stretch) {
    auto lineEnd = [](char c) { return c == '\r' || c == '\n'; };
    input.readPieces(stretch, [&](std::string_view piece) {
        for (std::size_t k = 0; k < piece.size();) {
            std::size_t e = k;
            while (e < piece.size() && !lineEnd(piece[e])) ++e;
            hdr.text(piece.substr(k, e - k));
            for (k = e; k < piece.size() && lineEnd(piece[k]);) ++k;
        }
        return true;
    });
    hdr.endLine();
}

void writeLength(TextWriter& hdr, std::int64_t bytes, const char* axis, std::size_t width) {
    hdr.text("Length of decoded string " + std::to_string(bytes) + "; number of " + axis +
             " points ");
    hdr.text(asNumber(static_cast<double>(bytes) / static_cast<double>(width), Precision::Double,
                      hdr.decimalSeparator()))
        .endLine();
}

// A missing element ends the conversion without a header file.
void abandon(TextWriter& hdr, const std::string& hdrPath, Session& s, const std::string& text) {
    hdr.close();
    discardOutput(hdrPath); // the header file written so far, never an older one
    s.reject(text, Icon::None);
}

// The message of a file the decoder turned away.
const std::string& rejectionOf(const GamlValues& v) {
    if (!v.rejected) throw Failure(err::InvalidCall, "the file was not turned away");
    return *v.rejected;
}

// The lines of one block: the element, its values tag, the base64 text and the decoded length;
// false where the conversion ends (the element or its values missing, nothing decoded), the
// header file then closed.
bool writeBlock(TextWriter& hdr, const std::string& hdrPath, Session& s, const GamlValues& v,
                const GamlBlock& block, const char* axis) {
    if (!block.element) {
        abandon(hdr, hdrPath, s, rejectionOf(v));
        return false;
    }
    hdr.line(*block.element);
    if (!block.valuesTag) {
        abandon(hdr, hdrPath, s, rejectionOf(v));
        return false;
    }
    hdr.line(*block.valuesTag);
    writeText(hdr, v.source.bytes(), block.text);
    // nothing decoded: an empty text, or one the base64 decoder turned away
    if (block.decodedBytes == 0 && v.rejected) s.reject(*v.rejected, Icon::None);
    writeLength(hdr, block.decodedBytes, axis, block.width);
    if (block.decodedBytes > 0) return true;
    hdr.close();
    return false;
}

} // namespace

void renderGaml(RenderCall& c) {
    Session& s = c.s;
    // the file is read for its conversion where it stands: its texts and values are written
    // from the input and the decoded bytes, not from a copy in the model
    const GamlRead r = readGaml(c.source());
    const GamlValues& v = r.d.formatValues<GamlValues>();
    const std::string base = s.outputPath(dropLast(c.specinName, 5));
    const std::string hdrPath = base + ".hdr";
    const char sep = s.regional.decimalSeparator;
    if (v.lfOnly) writeStandardCopy(c.specinName, v.source.bytes().view(), s);

    {
        TextWriter hdr(hdrPath, TextWriter::Mode::Create, sep);
        const DateTime now = s.clock.now();
        hdr.line("header file for " + c.specinName + " read on the " + shortDate(now, s.regional) +
                 " " + shortTime(now, s.regional));
        if (!v.xmlDeclaration) s.message("Not a XML type file. Probably not a GAML file!");
        if (!v.gamlElement) {
            hdr.close();
            s.reject(rejectionOf(v), Icon::None);
            return;
        }
        hdr.line(v.secondLine);
        // the file was decoded whole: where the header ends is known, and it is written at once
        if (!writeBlock(hdr, hdrPath, s, v, v.x, "X")) return;
        if (!writeBlock(hdr, hdrPath, s, v, v.y, "Y")) return;
        hdr.close();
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
