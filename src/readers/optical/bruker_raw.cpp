// Bruker AXS RAW files: X-ray diffractograms of the D-8 and older diffractometers. The format
// has several generations; a 7-byte signature at offset 0 and a 5-byte tag at offset 142 tell
// them apart. Each generation keeps the step count n, the start angle and the step width in its
// own places, and the intensities of a range as n consecutive Singles. The angle of a step is
// not stored: it is start + (k - 1) x width.
//
// RAW1.01 counts its ranges in a Long at 12; each range has its own range header (length at
// its start, steps at +4, start angle at +16, step width at +176, supplementary header length
// at +256), then the supplementary header, then its intensities, and the next range follows.
//
// The reader writes one two-column file per scan range, each line the angle padded to 14
// characters and the intensity: for RAW1.01 the first range to base + ".odf" and the others to
// base + "_2.odf", "_3.odf", ...; for the layouts that hold several ranges by their length,
// base + "_1.odf", "_2.odf", ... when there is more than one, otherwise base + ".odf". It catches
// its own failures: the user is told and three lines go to "TrelvoErr.log" in the working folder.
#include "readers/optical/optical.h"

#include "runtime/bytefile.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo {
namespace {

enum class Real { Double, Single };

enum class DataAt {
    Fixed,        // at `data`
    Tail,         // the last 4 x n bytes of the file
    AfterHeaders, // 712 + range header length (Long at 712) + supplementary length (Long at 968)
};

struct Layout {
    std::string_view signature; // compared with as many leading bytes of the signature
    std::string_view tag;       // compared with as many leading bytes of the tag; empty: any
    std::string_view unlessTag; // a whole tag that this layout does not take
    std::int64_t indirect;      // non-zero: the field offsets count from here + Long at here
    std::int64_t steps, start, width;
    Real real;
    DataAt dataAt;
    std::int64_t data;
    // Several ranges, one after the other, each a range header and its n Singles after a file
    // header; rangeHeader 0: the first range only.
    std::int64_t fileHeader, rangeHeader;
    // Non-zero: a Long there counts the ranges, each read from its own range header right
    // after the data of the range before (the first range keeps the name base + ".odf").
    std::int64_t rangeCount;
    const char* notice; // shown before the conversion goes on
};

constexpr const char* kFallbackNotice =
    "Declared as RAW4.00 but not a recognized 4.00 variant\r\n"
    "Attempting to read based on a Rigaku-DIFFRAC/RAW4.00 variant type";
constexpr const char* kVersion2Notice = "Not a 1st instance recognized RAW data format:\r\n"
                                        "   - attempting to read as binary RAW version 2";
const char* const kNotRecognized =
    "Not a recognized RAW data format or multiple range data the code cannot yet deal with!";

// The first layout that matches wins. A RAW4.00 file tagged "V2.8." matches none: the XRD and
// HRXRD tags are taken before the fallback comes up.
// clang-format off
constexpr Layout kLayouts[] = {
    // signature  tag      unless   indir  steps  start  width  real          data at               data  file  range count
    {"RAW1.01",  "",      "",      0,     716,   728,   888,   Real::Double, DataAt::AfterHeaders, 0,    0,    0,    12,   nullptr},
    {"RAW4.00",  "XRD",   "",      0,     588,   944,   580,   Real::Double, DataAt::Tail,         0,    0,    0,    0,    nullptr},
    {"RAW4.00",  "HRXRD", "",      0,     1954,  2394,  2030,  Real::Double, DataAt::Fixed,        3726, 1950, 1776, 0,    nullptr},
    {"RAW4-00",  "V2.8.", "",      0,     585,   1025,  661,   Real::Double, DataAt::Tail,         0,    581,  1216, 0,    nullptr},
    {"RAW4.00",  "",      "V2.8.", 201,   0,     212,   76,    Real::Double, DataAt::Tail,         0,    0,    0,    0,    kFallbackNotice},
    {"RAW ",     "",      "",      0,     4,     24,    12,    Real::Single, DataAt::Fixed,        156,  0,    0,    0,    kVersion2Notice},
};
// clang-format on

const Layout* findLayout(std::string_view signature, std::string_view tag) {
    for (const Layout& l : kLayouts) {
        if (signature.substr(0, l.signature.size()) != l.signature) continue;
        if (tag.substr(0, l.tag.size()) != l.tag) continue;
        if (!l.unlessTag.empty() && tag == l.unlessTag) continue;
        return &l;
    }
    return nullptr;
}

// Reads header fields and remembers the last byte read, for the error log.
struct Reads {
    const ByteFile& in;
    std::int64_t lastRead; // 1-based position of the last byte read

    template <class T>
    T at(std::int64_t pos) {
        if (pos < 0) fail(err::BadRecord);
        if (pos < in.length()) lastRead = std::min<std::int64_t>(pos + sizeof(T), in.length());
        return in.at<T>(pos);
    }
    double real(std::int64_t pos, Real r) {
        return r == Real::Single ? static_cast<double>(at<float>(pos)) : at<double>(pos);
    }
};

// A double-precision angle rounded to single precision: failure 6 when it is too large for it.
float toSingle(double v) {
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) fail(err::Overflow);
    return static_cast<float>(v);
}

// The AfterHeaders fields of a range: its header length at its start, the supplementary header
// length 256 bytes on. A range after the first must hold the fields in its own header.
constexpr std::int64_t kRangeStart = 712, kSupplementaryAt = 968, kRangeFields = 260;

// One scan range: its step count, angles and where its intensities begin.
struct Range {
    std::int64_t steps;
    double start, width;
    std::int64_t data;
};

// The range whose header fields stand `shift` bytes after the layout's own places.
Range readRange(const Layout& l, Reads& f, std::int64_t shift) {
    const std::int64_t base =
        (l.indirect ? l.indirect + f.at<std::int32_t>(l.indirect) : 0) + shift;
    Range r{f.at<std::int32_t>(base + l.steps), f.real(base + l.start, l.real),
            f.real(base + l.width, l.real), l.data};
    if (l.dataAt == DataAt::AfterHeaders) {
        const std::int64_t rangeHeader = f.at<std::int32_t>(kRangeStart + shift);
        const std::int64_t supplementary = f.at<std::int32_t>(kSupplementaryAt + shift);
        if (shift > 0 && (rangeHeader < kRangeFields || supplementary < 0)) fail(err::BadRecord);
        r.data = kRangeStart + shift + rangeHeader + supplementary;
    }
    if (r.steps < 1) fail(err::Subscript); // no intensity array of that size
    if (l.dataAt == DataAt::Tail) r.data = f.in.length() - 4 * r.steps;
    return r;
}

std::string rangeName(const Layout& l, const std::string& base, double ranges, std::int64_t i) {
    const bool numbered = l.rangeCount ? i > 1 : ranges > 1;
    return numbered ? base + "_" + std::to_string(i) + ".odf" : base + ".odf";
}

void writeRange(TextWriter& out, const std::vector<float>& y, double start, double width) {
    for (std::size_t k = 0; k < y.size(); ++k) {
        const float x = toSingle(start + static_cast<double>(k) * width);
        char* const line = out.reserve(14 + 2 * kNumberTextMax + 2);
        char* at = line + formatNumber(line, x, Precision::Single, '.', false, true);
        if (at < line + 14) { // the intensity begins at the 15th character
            std::memset(at, ' ', static_cast<std::size_t>(line + 14 - at));
            at = line + 14;
        }
        at += formatNumber(at, y[k], Precision::Single, '.', false, true);
        *at++ = '\r';
        *at++ = '\n';
        out.commit(static_cast<std::size_t>(at - line));
    }
    out.close();
}

void convertRanges(const Layout& l, const std::string& specinName, Session& s, Reads& f) {
    const std::int64_t lof = f.in.length();
    // a count below 1 still holds the first range
    double ranges = l.rangeCount ? std::max<double>(1, f.at<std::int32_t>(l.rangeCount)) : 1;
    Range r = readRange(l, f, 0);
    s.nCanais = static_cast<double>(r.steps);

    std::int64_t stride = 0;
    if (l.rangeHeader) {
        stride = l.rangeHeader + 4 * r.steps;
        ranges = static_cast<double>(lof - l.fileHeader) / static_cast<double>(stride);
        // The last 4 x n bytes of a file with several ranges belong to its last range: the
        // ranges then follow the file's own layout, each range header and then its data.
        if (ranges >= 2) r.data = l.fileHeader + l.rangeHeader;
    }

    const std::string outBase = s.outputPath(baseName(specinName));
    std::vector<float> y;
    for (std::int64_t i = 1; static_cast<double>(i) <= ranges; ++i) {
        if (i > 1) {
            if (l.rangeCount)
                r = readRange(l, f, r.data + 4 * r.steps - kRangeStart);
            else
                r.data += stride;
        }
        const std::int64_t pos = r.data;
        if (pos < 0) fail(err::BadRecord);
        if (pos + 4 * r.steps > lof) fail(err::PastEnd); // a range cut short by the end of the file
        TextWriter out(rangeName(l, outBase, ranges, i), TextWriter::Mode::Create,
                       s.regional.decimalSeparator);
        y.assign(static_cast<std::size_t>(r.steps), 0.0f);
        f.in.getArray(pos, y.data(), y.size());
        f.lastRead = pos + 4 * r.steps;
        writeRange(out, y, r.start, r.width);
    }
}

void logFailure(Session& s, const std::string& specinName, const Failure& e,
                std::int64_t lastRead) {
    const DateTime now = s.clock.now();
    TextWriter log(s.workPath("TrelvoErr.log"), TextWriter::Mode::Append,
                   s.regional.decimalSeparator);
    log.line("Error " + std::to_string(e.number()) + " while reading/attempting to read file " +
             specinName + ".");
    std::string stamp = "Error > " + e.description() + ". Time stamp: ";
    if (stamp.size() < 50)
        stamp.resize(49, ' '); // the date begins in column 50
    else
        stamp += "\r\n" + std::string(49, ' ');
    log.text(stamp).text(shortDate(now, s.regional)).zone().text(hhmmss(now)).endLine();
    log.text("Last known good record read: ").number(static_cast<double>(lastRead)).endLine();
    log.close();
}

} // namespace

void ConvAXSraw(std::string& specinName, Session& s) {
    const ByteFile in(specinName);
    const std::string signature = in.text(0, 7);
    const std::string tag = in.text(142, 5);
    Reads fields{in, std::min<std::int64_t>(147, in.length())};

    const Layout* layout = findLayout(signature, tag);
    if (!layout) {
        s.reject(kNotRecognized, Icon::Critical);
        return;
    }
    try {
        if (layout->notice) s.message(layout->notice, Icon::Exclamation);
        convertRanges(*layout, specinName, s, fields);
    } catch (const Failure& e) {
        s.reject("Unknown error while reading/attempting to read file " + specinName + ". Error " +
                     std::to_string(e.number()) + " > " + e.description() + ". See error log file!",
                 Icon::None);
        logFailure(s, specinName, e, fields.lastRead);
    }
}

} // namespace trelvo
