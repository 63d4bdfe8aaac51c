// The conversion of a Thermo-Scientific (Galactic) SPC file: a header file (".hdr") that
// describes the file, and a two-column file for each subfile: ".odf", or "_1.odf", "_2.odf",
// ... for a multifile of more than one subfile. A file of a kind that is not read is rejected:
// the reason ends the header file and is shown. Under the Shimadzu selection the file is not
// read at all.
#include "outputs/optical/optical.h"

#include "model/formats/optical.h"
#include "readers/optical/optical.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace trelvo {
namespace {

// The flag byte of the decoded file, tested bit by bit, words the opening lines of the header
// through describe and yPrecision, for accepted and rejected files alike. The bits combine: 5 is
// Y16 with Multi, a multifile with 16-bit Y data. renderGalactic decodes first, then writes and
// closes the header, then writes one data file per spectrum; kindText and the date functions only
// build text for the header.
enum Flag : std::uint8_t { Y16 = 1, Multi = 4, XPerMeasurement = 64, XArray = 128 };
constexpr std::size_t kYColumn = 20; // 1-based column where the Y text begins

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Upper case, without prefix or leading zeros: 75 gives "4B". The buffer has room for the eight
// digits a 32-bit value can need.
std::string hex(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", v);
    return buf;
}

// Two is the least width, not a limit: 5 gives "05", while 123 keeps its three digits.
std::string twoDigits(unsigned v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02u", v);
    return buf;
}

// "2003Feb07, Time (hh:mm): 09:05"; failure 9 for a month outside 1 to 12.
std::string dateText(unsigned year, unsigned month, unsigned day, unsigned hours,
                     unsigned minutes) {
    // Guards the index into kMonths. A packed month has four bits, so it can arrive as 0 or as 13
    // to 15.
    if (month < 1 || month > 12) fail(err::Subscript);
    return std::to_string(year) + kMonths[month - 1] + twoDigits(day) +
           ", Time (hh:mm): " + twoDigits(hours) + ":" + twoDigits(minutes);
}

// Unpacks, from the top: 11 bits of year, 4 of month, 5 of day, 5 of hours and 6 of minutes; bit
// 31 is ignored. 0x7D323A45 gives year 2003, month 2, day 7 and 09:05. A value of 0 has month 0,
// so dateText fails.
std::string decompressedDate(std::uint32_t packed) {
    return dateText((packed >> 20) & 0x7FF, (packed >> 16) & 0x0F, (packed >> 11) & 0x1F,
                    (packed >> 6) & 0x1F, packed & 0x3F);
}

std::string yPrecision(std::uint8_t flags) {
    return flags & Y16 ? "16-bit precision" : "32-bit precision";
}

// Needs only the flag byte, so it also serves a rejected file, for which there is no decoded
// model. Which bit announces {XY} values depends on Multi: XPerMeasurement with it, XArray without
// it.
void describe(TextWriter& hdr, std::uint8_t flags) {
    if (flags & Multi) {
        hdr.line("File has multiple measurements");
        hdr.line(flags & XPerMeasurement ? "File is {XY} values" : "File is one-X set, multiple-Y");
    } else {
        hdr.line("File has single measurement");
        hdr.line(flags & XArray ? "File is {XY} values" : "File is Y-only  values");
    }
    hdr.line("Y data with " + yPrecision(flags));
}

// What the "File of type" line says of each kind of file.
std::string kindText(GalacticSpcValues::Kind kind, std::uint8_t flags) {
    using Kind = GalacticSpcValues::Kind;
    switch (kind) {
    case Kind::YOnly:
        return "Y only data stored in " + yPrecision(flags);
    case Kind::XY:
        return "XY data";
    case Kind::XYXY:
        return "XY data with its own X array";
    case Kind::MultiY:
        return "multifile, Y only data stored in " + yPrecision(flags);
    case Kind::MultiXY:
        return "multifile, XY data with one X array";
    case Kind::MultiXYXY:
        break;
    }
    // Stands after the switch so that every path returns a text; MultiXYXY gets here by its break.
    return "multifile, XY data with an X array per subfile";
}

void renderGalactic(RenderCall& c) {
    Session& s = c.s;
    const std::string base = s.outputPath(baseName(c.specinName));
    Decoded d;
    try {
        // Decoding comes before any output file is opened. Only SpcRejection is handled here;
        // another failure passes to the caller with no header begun.
        d = c.decoded();
    } catch (const SpcRejection& r) {
        TextWriter hdr(base + ".hdr");
        describe(hdr, r.flags);
        hdr.line(r.description());
        hdr.close();
        s.reject(r.description(), Icon::Critical);
        return;
    }
    const GalacticSpcValues& v = d.formatValues<GalacticSpcValues>();
    const std::uint8_t flags = v.flags;
    const bool labCalc = v.labCalc;
    const bool ownX = v.ownX();
    const bool multi = v.multi();
    const Precision xPrecision = labCalc ? Precision::Single : Precision::Double;

    TextWriter hdr(base + ".hdr");
    describe(hdr, flags);
    if (labCalc) hdr.line("Old format (LabCalc) version");
    hdr.line("File of type " + std::to_string(flags) + ": " + kindText(v.kind, flags));

    // The meaning of this number depends on ownX: the position of the subfile directory when the X
    // values are the file's own, otherwise the number of points.
    const std::int32_t n = v.points;
    hdr.line("SPC version: " + hex(v.version));
    if (!labCalc) hdr.line("Experiment : " + std::to_string(v.experiment));
    hdr.line("Exponent is: " + std::to_string(v.exponent));
    const std::string first = compactText(v.firstX, xPrecision);
    const std::string last = compactText(v.lastX, xPrecision);
    if (ownX) {
        hdr.line("Subfile directory at  : " + (n > 0 ? std::to_string(n) : std::string("none")));
        // The count is taken from the decoded spectrum, because n is not a point count in this
        // branch.
        if (!multi) hdr.line("Number of data points : " + std::to_string(d.spectra[0].size()));
        hdr.line("1st_X, last_X         : " + first + " " + last);
    } else {
        // n points enclose n - 1 intervals: 101 points from 0 to 100 give a step of 1.
        const double step = (v.lastX - v.firstX) / (static_cast<double>(n) - 1);
        hdr.line("Number of data points : " + std::to_string(n));
        hdr.line("1st_X, last_X, X-step : " + first + " " + last + " " +
                 compactText(step, xPrecision));
    }
    if (!labCalc) {
        hdr.line("Compressed data string: " + hex(v.date));
        try {
            // The date text is built before line is called, so a month out of range leaves no
            // partial line: the error line takes its place and the header goes on.
            hdr.line("Decompressed date is  : " + decompressedDate(v.date));
        } catch (const Failure& e) {
            hdr.line("Error " + std::to_string(e.number()) + ", " + e.description() +
                     " at TrelvoUnable to decode compressed date-time");
        }
    } else {
        try {
            hdr.line("Date is               : " +
                     dateText(v.year, v.month, v.day, v.hours, v.minutes));
        } catch (const Failure& e) {
            hdr.line("Error " + std::to_string(e.number()) + ", " + e.description() +
                     " at TrelvoUnable to decode date-time");
        }
    }
    // Goes by the kind of file, whereas the numbering of the data files goes by the count: a
    // multifile with one subfile is listed here but still writes base + ".odf".
    if (multi) {
        hdr.line("Number of subfiles    : " + std::to_string(d.spectra.size()));
        for (std::size_t i = 0; i < d.spectra.size(); ++i) {
            const Spectrum& sp = d.spectra[i];
            hdr.line("Subfile " + std::to_string(i + 1) + ": Z = " +
                     compactText(sp.formatValues<SpcSubfileValues>().z, Precision::Single) + ", " +
                     std::to_string(sp.size()) + " points");
        }
    }
    // Closed before the data files are begun, so a failure in one of them comes after the header
    // is complete.
    hdr.close();

    for (std::size_t i = 0; i < d.spectra.size(); ++i) {
        const Spectrum& sp = d.spectra[i];
        // Chosen anew for each subfile; within this loop the name hides the function yPrecision.
        const Precision yPrecision =
            sp.formatValues<SpcSubfileValues>().singleY ? Precision::Single : Precision::Double;
        TextWriter odf(d.spectra.size() > 1 ? base + "_" + std::to_string(i + 1) + ".odf"
                                            : base + ".odf");
        for (std::size_t k = 0; k < sp.size(); ++k) {
            // Room for the padding before the Y column, two number texts and the line end. It also
            // covers the fixed run of blanks, which may reach past the Y column.
            char* const line = odf.reserve(kYColumn - 1 + 2 * kNumberTextMax + 2);
            char* at = line + formatNumber(line, static_cast<float>(sp.x[k]), Precision::Single,
                                           '.', false, true);
            // blanks up to the Y column (a fixed run of them, which the Y text overwrites)
            static constexpr char kBlanks[kYColumn] = {' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                                       ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                                       ' ', ' ', ' ', ' ', ' ', ' '};
            std::memcpy(at, kBlanks, sizeof kBlanks);
            // With an X text of 7 characters the blanks fill offsets 7 to 26, and Y starts at
            // offset 19, which is column 20. A longer X text that already reaches the column is
            // not cut; Y then follows it directly.
            if (at < line + kYColumn - 1) at = line + kYColumn - 1;
            at += formatNumber(at, sp.y[k], yPrecision, '.', false, true);
            *at++ = '\r';
            *at++ = '\n';
            // The length runs to the end of the line break only, so blanks left beyond a short Y
            // text are not part of the line.
            odf.commit(static_cast<std::size_t>(at - line));
        }
        odf.close();
    }
}

} // namespace

void renderSpc(RenderCall& c) {
    // Decided from the subtype alone, before anything is decoded; decoding is left to the function
    // chosen.
    if (c.source().subtype() == "Shim_SPC")
        renderShimSpc(c);
    else
        renderGalactic(c);
}

} // namespace trelvo
