// Thermo-Scientific (Galactic) SPC files: a 512-byte file header, then for an XY file one
// array of n Singles of X values, then a 32-byte measurement header (skipped), then n Y values.
//   0 Byte  flags: 1 Y in 16 bits, 4 multiple measurements, 64 X per measurement,
//           128 one X array stored in the file
//   1 Byte  format version (77, "M", is the old LabCalc format)
//   2 Byte  experiment type
//   3 Byte  Y exponent: 128 for Y stored as Singles, otherwise the signed power of two that
//           scales Longs: Y = Long x 2^e / 2^32
//   4 Long  n, 8 Double first X, 16 Double last X
//  32 Long  date and time: minutes bits 0-5, hours 6-10, day 11-15, month 16-19, year 20-30
// Only single measurements with 32-bit Y values are converted; the reader writes a header file
// (".hdr") and a two-column file (".odf").
#include "readers/optical/optical.h"

#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace trelvo {
namespace {

struct SpcHeader {
    static constexpr std::int64_t flags = 0;
    static constexpr std::int64_t version = 1;
    static constexpr std::int64_t experiment = 2;
    static constexpr std::int64_t exponent = 3;
    static constexpr std::int64_t points = 4;
    static constexpr std::int64_t firstX = 8;
    static constexpr std::int64_t lastX = 16;
    static constexpr std::int64_t date = 32;
    static constexpr std::int64_t xArray = 512;
    static constexpr std::int64_t yValues = 544; // after the measurement header
};

enum Flag : std::uint8_t { Y16 = 1, Multi = 4, XPerMeasurement = 64, XArray = 128 };
constexpr std::uint8_t kLabCalc = 77;
constexpr std::uint8_t kFloatY = 128;
constexpr std::size_t kYColumn = 20; // 1-based column where the Y text begins

const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string hex(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", v);
    return buf;
}

std::string twoDigits(unsigned v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02u", v);
    return buf;
}

// "2003Feb07, Time (hh:mm): 09:05"; failure 9 for a month outside 1 to 12.
std::string decompressedDate(std::uint32_t packed) {
    const unsigned minutes = packed & 0x3F;
    const unsigned hours = (packed >> 6) & 0x1F;
    const unsigned day = (packed >> 11) & 0x1F;
    const unsigned month = (packed >> 16) & 0x0F;
    const unsigned year = (packed >> 20) & 0x7FF;
    if (month < 1 || month > 12) fail(err::Subscript);
    return std::to_string(year) + kMonths[month - 1] + twoDigits(day) +
           ", Time (hh:mm): " + twoDigits(hours) + ":" + twoDigits(minutes);
}

// A value rounded to single precision: failure 6 when it lies beyond the Single range.
float toSingle(double v) {
    const float f = static_cast<float>(v); // IEEE rounding: beyond the range gives infinity
    if (std::isinf(f) && std::isfinite(v)) fail(err::Overflow);
    return f;
}

// A rejected file: the text ends the header file and is shown; no two-column file is written.
void rejectFile(Session& s, TextWriter& hdr, const std::string& text) {
    hdr.line(text);
    hdr.close();
    s.reject(text, Icon::Critical);
}

// The values of an array that must lie wholly in the file.
template <class T>
std::vector<T> readArray(const ByteFile& in, std::int64_t pos, std::int32_t n) {
    if (static_cast<std::int64_t>(n) > (in.length() - pos) / static_cast<std::int64_t>(sizeof(T)))
        fail(err::PastEnd);
    std::vector<T> v(static_cast<std::size_t>(n));
    in.getArray(pos, v.data(), v.size());
    return v;
}

} // namespace

void ConvFileSPC(std::string& specinName, Session& s) {
    const ByteFile in(specinName);
    const std::string base = s.outputPath(baseName(specinName));
    TextWriter hdr(base + ".hdr");

    const std::uint8_t flags = in.u8(SpcHeader::flags);
    const std::uint8_t version = in.u8(SpcHeader::version);
    const std::uint8_t experiment = in.u8(SpcHeader::experiment);
    const std::uint8_t exponent = in.u8(SpcHeader::exponent);
    const std::int32_t n = in.i32(SpcHeader::points);
    const double firstX = in.f64(SpcHeader::firstX);
    const double lastX = in.f64(SpcHeader::lastX);
    const std::uint32_t date = in.u32(SpcHeader::date);

    if (flags & Multi) {
        hdr.line("File has multiple measurements");
        hdr.line(flags & XPerMeasurement ? "File is {XY} values" : "File is one-X set, multiple-Y");
    } else {
        hdr.line("File has single measurement");
        hdr.line(flags & XArray ? "File is {XY} values" : "File is Y-only  values");
    }
    hdr.line(flags & Y16 ? "Y data with 16-bit precision" : "Y data with 32-bit precision");

    if (version == kLabCalc) {
        rejectFile(s, hdr, "Old format (LabCalc) version. Conversion not possible!");
        return;
    }
    const std::string type = "File of type " + std::to_string(flags);
    switch (flags) {
    case 0:
    case 2:
        hdr.line(type + ": Y only data stored in 32-bit precision");
        break;
    case XArray:
        hdr.line(type + ": XY data");
        break;
    case 4:
    case 8:
    case 16:
    case 32:
    case 64:
        rejectFile(s, hdr, type + ": multifile. Conversion not yet possible!");
        return;
    default:
        rejectFile(s, hdr, type + ": not single measurement. Conversion not yet possible!");
        return;
    }

    if (n == 1) fail(err::DivisionByZero);
    if (n < 1) fail(err::Subscript);
    const double step = (lastX - firstX) / (static_cast<double>(n) - 1);
    // Values that the file does not hold are not made up. The Y values follow the X values,
    // so a file that holds the Y values holds the X array too.
    const std::int64_t yAt = SpcHeader::yValues + (flags == XArray ? 4LL * n : 0);
    if (static_cast<std::int64_t>(n) > (in.length() - yAt) / 4) fail(err::PastEnd);
    std::vector<float> x;
    if (flags == XArray) {
        x = readArray<float>(in, SpcHeader::xArray, n);
    } else {
        x.resize(static_cast<std::size_t>(n));
        for (std::int32_t k = 0; k < n; ++k)
            x[static_cast<std::size_t>(k)] = toSingle(firstX + k * step);
    }

    hdr.line("SPC version: " + hex(version));
    hdr.line("Experiment : " + std::to_string(experiment));
    hdr.line("Exponent is: " + std::to_string(exponent));
    hdr.line("Number of data points : " + std::to_string(n));
    hdr.line("1st_X, last_X, X-step : " + compactText(firstX) + " " + compactText(lastX) + " " +
             compactText(step));
    hdr.line("Compressed data string: " + hex(date));
    try {
        hdr.line("Decompressed date is  : " + decompressedDate(date));
    } catch (const Failure& f) {
        hdr.line("Error " + std::to_string(f.number()) + ", " + f.description() +
                 " at TrelvoUnable to decode compressed date-time");
    }
    hdr.close();

    TextWriter odf(base + ".odf");
    auto point = [&](std::size_t k, const std::string& yText) {
        std::string line = shortText(x[k]);
        if (line.size() < kYColumn - 1) line.resize(kYColumn - 1, ' ');
        odf.line(line + yText);
    };
    if (exponent == kFloatY) {
        const std::vector<float> y = readArray<float>(in, yAt, n);
        for (std::size_t k = 0; k < y.size(); ++k) point(k, shortText(y[k]));
    } else {
        const int e = static_cast<std::int8_t>(exponent);
        const std::vector<std::int32_t> y = readArray<std::int32_t>(in, yAt, n);
        for (std::size_t k = 0; k < y.size(); ++k)
            point(k, shortText(std::ldexp(static_cast<double>(y[k]), e - 32)));
    }
    odf.close();
}

} // namespace trelvo
