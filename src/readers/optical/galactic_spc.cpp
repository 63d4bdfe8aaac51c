// Thermo-Scientific (Galactic) SPC files: a 512-byte file header; for an XY file one array of n
// Singles of X values; then one subfile or, in a multifile, several: each a 32-byte subheader,
// for {XY} multifiles its own X array, then its Y values.
//   0 Byte  flags: 1 Y in 16 bits, 4 multifile (8 and 16: Z in random or uneven order),
//           32 axis labels in the header, 64 with 128 and 4: an X array per subfile,
//           128 one X array stored in the file
//   1 Byte  format version (77, "M", is the old LabCalc format, below)
//   2 Byte  experiment type
//   3 Byte  Y exponent: 128 for Y stored as Singles, otherwise the signed power of two that
//           scales integers: Y = Long x 2^e / 2^32, or Integer x 2^e / 2^16 with flag 1
//   4 Long  n (in an {XY} multifile: where its subfile directory is, 0 when there is none),
//   8 Double first X, 16 Double last X, 24 Long number of subfiles
//  32 Long  date and time: minutes bits 0-5, hours 6-10, day 11-15, month 16-19, year 20-30
// Subheader: 1 signed Byte the subfile's Y exponent, 4 Single its Z value, 16 Long its point
// count in an {XY} multifile. The directory holds 12 bytes per subfile: a Long with the offset
// of its subheader, its size and its Z.
// LabCalc files: 2 Integer exponent, 4 Single n, 8 Single first X, 12 Single last X, 18 Integer
// year (the top four bits are not), 20..23 Bytes month, day, hours, minutes; the first
// subheader at 224, the values at 256, each Long stored high word first; the subfiles follow
// one another to the end of the file.
// The layout is Galactic's published description of the format. Each subfile of a multifile
// scales by its own exponent, 0 as well: GRAMS writes them so.
// The reader writes a header file (".hdr") and a two-column file for each subfile: ".odf", or
// "_1.odf", "_2.odf", ... for a multifile of more than one subfile.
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

enum Flag : std::uint8_t {
    Y16 = 1,
    Multi = 4,
    ZRandom = 8,
    ZUneven = 16,
    XPerMeasurement = 64,
    XArray = 128
};
constexpr std::uint8_t kLabCalc = 77;
constexpr std::uint8_t kFloatY = 128;
constexpr std::size_t kYColumn = 20; // 1-based column where the Y text begins
constexpr std::int64_t kSubheader = 32, kDirectoryEntry = 12;

enum class Num { Byte, Integer, Long, Single, Double };
struct FieldAt {
    std::int64_t at;
    Num type;
};

double valueOf(const ByteFile& in, FieldAt f) {
    switch (f.type) {
    case Num::Byte:
        return in.u8(f.at);
    case Num::Integer:
        return in.i16(f.at);
    case Num::Long:
        return in.i32(f.at);
    case Num::Single:
        return in.f32(f.at);
    case Num::Double:
        return in.f64(f.at);
    }
    return 0;
}

// How one Y value is stored, its value and the precision of its text.
struct YCoding {
    std::int64_t width;
    double (*value)(const ByteFile& in, std::int64_t pos, int exponent);
    Precision precision;
};

double singleY(const ByteFile& in, std::int64_t pos, int) {
    return in.f32(pos);
}
double longY(const ByteFile& in, std::int64_t pos, int e) {
    return std::ldexp(static_cast<double>(in.i32(pos)), e - 32);
}
double integerY(const ByteFile& in, std::int64_t pos, int e) {
    return std::ldexp(static_cast<double>(in.i16(pos)), e - 16);
}
double highWordFirstY(const ByteFile& in, std::int64_t pos, int e) {
    const std::uint32_t stored = in.u32(pos);
    const auto v = static_cast<std::int32_t>(stored << 16 | stored >> 16);
    return std::ldexp(static_cast<double>(v), e - 32);
}

constexpr YCoding kSingleY{4, singleY, Precision::Single}, kLongY{4, longY, Precision::Double},
    kIntegerY{2, integerY, Precision::Double},
    kHighWordFirstY{4, highWordFirstY, Precision::Double};

// The two header generations.
struct Generation {
    const char* label; // a header line naming the generation, or nullptr
    FieldAt points, firstX, lastX, exponent;
    Precision xPrecision;  // of the X range fields
    std::int64_t subfiles; // the Long that counts the subfiles; 0: as many as the file holds
    std::int64_t data;     // the X array or the first subheader
    const YCoding* longY;  // 32-bit integer Y values
    bool floatY;           // an exponent of 128 (-128 as a signed byte) marks Singles
    bool ownExponents;     // each subfile of a multifile scales by its subheader's exponent
    bool packedDate;       // the date in one Long, or as LabCalc fields
    bool experiment;       // an experiment type byte
};
// clang-format off
constexpr Generation kGalactic{nullptr, {4, Num::Long}, {8, Num::Double}, {16, Num::Double},
                               {3, Num::Byte}, Precision::Double, 24, 512, &kLongY,
                               true, true, true, true};
constexpr Generation kLabCalcFile{"Old format (LabCalc) version", {4, Num::Single}, {8, Num::Single},
                                  {12, Num::Single}, {2, Num::Integer}, Precision::Single, 0, 224,
                                  &kHighWordFirstY, false, false, false, false};
// clang-format on
struct LabCalcDate {
    static constexpr std::int64_t year = 18, month = 20, day = 21, hours = 22, minutes = 23;
};
struct Subheader {
    static constexpr std::int64_t exponent = 1, z = 4, points = 16;
};
constexpr std::int64_t kFlags = 0, kVersion = 1, kExperiment = 2, kDate = 32;

// What a file holds, by its flags.
struct Shape {
    bool multi;   // subfiles, each after its own subheader
    bool sharedX; // one X array before the first subheader
    bool ownX;    // an X array after each subheader
    const char* what;
};
constexpr Shape kYOnly{false, false, false, "Y only data stored in "},
    kXY{false, true, false, "XY data"},
    kMultiY{true, false, false, "multifile, Y only data stored in "},
    kMultiXY{true, true, false, "multifile, XY data with one X array"},
    kMultiXYXY{true, false, true, "multifile, XY data with an X array per subfile"};

// The shape of a file, or nullptr when it is not converted (the text says why).
const Shape* shapeOf(std::uint8_t flags, bool labCalc, std::string& rejection) {
    const std::string type = "File of type " + std::to_string(flags);
    if (labCalc && (flags & (XPerMeasurement | XArray))) {
        rejection = "Old format (LabCalc) version. Conversion not possible!";
        return nullptr;
    }
    if (flags & Multi) {
        if (!(flags & XArray)) return &kMultiY;
        return flags & XPerMeasurement ? &kMultiXYXY : &kMultiXY;
    }
    if (flags & (ZRandom | ZUneven | XPerMeasurement)) {
        const bool alone = flags == ZRandom || flags == ZUneven || flags == XPerMeasurement;
        rejection = type + (alone ? ": multifile. Conversion not yet possible!"
                                  : ": not single measurement. Conversion not yet possible!");
        return nullptr;
    }
    return flags & XArray ? &kXY : &kYOnly;
}

// One spectrum of the file.
struct Subfile {
    std::int64_t x; // its X array, -1: the X values shared by all subfiles
    std::int64_t y; // its Y values
    std::int64_t points;
    int exponent;
    const YCoding* coding;
    float z;
};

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
std::string dateText(unsigned year, unsigned month, unsigned day, unsigned hours,
                     unsigned minutes) {
    if (month < 1 || month > 12) fail(err::Subscript);
    return std::to_string(year) + kMonths[month - 1] + twoDigits(day) +
           ", Time (hh:mm): " + twoDigits(hours) + ":" + twoDigits(minutes);
}

std::string decompressedDate(std::uint32_t packed) {
    return dateText((packed >> 20) & 0x7FF, (packed >> 16) & 0x0F, (packed >> 11) & 0x1F,
                    (packed >> 6) & 0x1F, packed & 0x3F);
}

std::string labCalcDate(const ByteFile& in) {
    return dateText(in.u16(LabCalcDate::year) & 0x0FFF, in.u8(LabCalcDate::month),
                    in.u8(LabCalcDate::day), in.u8(LabCalcDate::hours),
                    in.u8(LabCalcDate::minutes));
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
std::vector<T> readArray(const ByteFile& in, std::int64_t pos, std::int64_t n) {
    if (n > (in.length() - pos) / static_cast<std::int64_t>(sizeof(T))) fail(err::PastEnd);
    std::vector<T> v(static_cast<std::size_t>(n));
    in.getArray(pos, v.data(), v.size());
    return v;
}

// Where the subfiles are, each wholly in the file (values that the file does not hold are not
// made up).
std::vector<Subfile> locateSubfiles(const ByteFile& in, const Generation& g, const Shape& shape,
                                    std::uint8_t flags, std::int64_t n, int fileExponent) {
    const std::int64_t lof = in.length();
    auto codingFor = [&](int e) {
        if (g.floatY && e == static_cast<std::int8_t>(kFloatY)) return &kSingleY;
        return flags & Y16 ? &kIntegerY : g.longY;
    };
    const std::int64_t first = g.data + (shape.sharedX ? 4 * n : 0);
    std::int64_t count = 1;
    if (shape.multi) {
        count = g.subfiles ? in.i32(g.subfiles)
                           : (lof - first) / (kSubheader + codingFor(fileExponent)->width * n);
        if (count < 1) fail(g.subfiles ? err::Subscript : err::PastEnd);
        if (count > (lof - first) / kSubheader) fail(err::PastEnd);
    }
    const bool directory = shape.ownX && n > 0;
    if (directory && (n > lof || count > (lof - n) / kDirectoryEntry)) fail(err::PastEnd);

    std::vector<Subfile> subfiles;
    std::int64_t at = first;
    for (std::int64_t i = 0; i < count; ++i) {
        if (directory) at = in.i32(n + i * kDirectoryEntry);
        if (at < 0 || at > lof - kSubheader) fail(err::PastEnd);
        Subfile sub{-1, at + kSubheader, n, fileExponent, nullptr, 0};
        if (shape.multi) {
            if (g.ownExponents)
                sub.exponent = static_cast<std::int8_t>(in.u8(at + Subheader::exponent));
            sub.z = in.f32(at + Subheader::z);
        }
        if (shape.ownX) {
            sub.points = in.i32(at + Subheader::points);
            if (sub.points < 1) fail(err::Subscript);
            if (sub.points > (lof - sub.y) / 4) fail(err::PastEnd);
            sub.x = sub.y;
            sub.y += 4 * sub.points;
        }
        sub.coding = codingFor(sub.exponent);
        if (sub.points > (lof - sub.y) / sub.coding->width) fail(err::PastEnd);
        at = sub.y + sub.coding->width * sub.points;
        subfiles.push_back(sub);
    }
    return subfiles;
}

std::string yPrecision(std::uint8_t flags) {
    return flags & Y16 ? "16-bit precision" : "32-bit precision";
}

} // namespace

void ConvFileSPC(std::string& specinName, Session& s) {
    const ByteFile in(specinName);
    const std::string base = s.outputPath(baseName(specinName));
    TextWriter hdr(base + ".hdr");

    const std::uint8_t flags = in.u8(kFlags);
    const std::uint8_t version = in.u8(kVersion);
    if (flags & Multi) {
        hdr.line("File has multiple measurements");
        hdr.line(flags & XPerMeasurement ? "File is {XY} values" : "File is one-X set, multiple-Y");
    } else {
        hdr.line("File has single measurement");
        hdr.line(flags & XArray ? "File is {XY} values" : "File is Y-only  values");
    }
    hdr.line("Y data with " + yPrecision(flags));

    std::string rejection;
    const Shape* shape = shapeOf(flags, version == kLabCalc, rejection);
    if (!shape) {
        rejectFile(s, hdr, rejection);
        return;
    }
    const Generation& g = version == kLabCalc ? kLabCalcFile : kGalactic;
    if (g.label) hdr.line(g.label);
    std::string what = std::string("File of type ") + std::to_string(flags) + ": " + shape->what;
    if (!shape->sharedX && !shape->ownX) what += yPrecision(flags);
    hdr.line(what);

    const double points = valueOf(in, g.points);
    if (!(points >= -2147483648.0 && points < 2147483648.0)) fail(err::Overflow);
    const auto n = static_cast<std::int32_t>(std::nearbyint(points));
    const double firstX = valueOf(in, g.firstX);
    const double lastX = valueOf(in, g.lastX);
    const auto exponent = static_cast<int>(valueOf(in, g.exponent));
    // an exponent the values cannot take without leaving the double range
    if (exponent > 1024) fail(err::Overflow);

    double step = 0;
    if (!shape->ownX) {
        if (n == 1) fail(err::DivisionByZero);
        if (n < 1) fail(err::Subscript);
        step = (lastX - firstX) / (static_cast<double>(n) - 1);
    }
    // an exponent byte is signed
    const int fileExponent =
        g.exponent.type == Num::Byte ? static_cast<std::int8_t>(exponent) : exponent;
    const std::vector<Subfile> subfiles = locateSubfiles(in, g, *shape, flags, n, fileExponent);
    std::vector<float> x;
    if (shape->sharedX) {
        x = readArray<float>(in, g.data, n);
    } else if (!shape->ownX) {
        x.resize(static_cast<std::size_t>(n));
        for (std::int32_t k = 0; k < n; ++k)
            x[static_cast<std::size_t>(k)] = toSingle(firstX + k * step);
    }

    hdr.line("SPC version: " + hex(version));
    if (g.experiment) hdr.line("Experiment : " + std::to_string(in.u8(kExperiment)));
    hdr.line("Exponent is: " + std::to_string(exponent));
    const std::string first = compactText(firstX, g.xPrecision);
    const std::string last = compactText(lastX, g.xPrecision);
    if (shape->ownX) {
        hdr.line("Subfile directory at  : " + (n > 0 ? std::to_string(n) : std::string("none")));
        hdr.line("1st_X, last_X         : " + first + " " + last);
    } else {
        hdr.line("Number of data points : " + std::to_string(n));
        hdr.line("1st_X, last_X, X-step : " + first + " " + last + " " +
                 compactText(step, g.xPrecision));
    }
    if (g.packedDate) {
        const std::uint32_t date = in.u32(kDate);
        hdr.line("Compressed data string: " + hex(date));
        try {
            hdr.line("Decompressed date is  : " + decompressedDate(date));
        } catch (const Failure& f) {
            hdr.line("Error " + std::to_string(f.number()) + ", " + f.description() +
                     " at TrelvoUnable to decode compressed date-time");
        }
    } else {
        try {
            hdr.line("Date is               : " + labCalcDate(in));
        } catch (const Failure& f) {
            hdr.line("Error " + std::to_string(f.number()) + ", " + f.description() +
                     " at TrelvoUnable to decode date-time");
        }
    }
    if (shape->multi) {
        hdr.line("Number of subfiles    : " + std::to_string(subfiles.size()));
        for (std::size_t i = 0; i < subfiles.size(); ++i)
            hdr.line("Subfile " + std::to_string(i + 1) +
                     ": Z = " + compactText(subfiles[i].z, Precision::Single) + ", " +
                     std::to_string(subfiles[i].points) + " points");
    }
    hdr.close();

    for (std::size_t i = 0; i < subfiles.size(); ++i) {
        const Subfile& sub = subfiles[i];
        if (sub.x >= 0) x = readArray<float>(in, sub.x, sub.points);
        TextWriter odf(subfiles.size() > 1 ? base + "_" + std::to_string(i + 1) + ".odf"
                                           : base + ".odf");
        std::string line;
        for (std::int64_t k = 0; k < sub.points; ++k) {
            line = shortText(x[static_cast<std::size_t>(k)]);
            if (line.size() < kYColumn - 1) line.resize(kYColumn - 1, ' ');
            const double y = sub.coding->value(in, sub.y + k * sub.coding->width, sub.exponent);
            odf.line(line + shortText(y, sub.coding->precision));
        }
        odf.close();
    }
}

} // namespace trelvo
