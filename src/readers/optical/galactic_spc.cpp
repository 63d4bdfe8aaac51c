// Thermo-Scientific (Galactic) SPC files: a 512-byte file header; for an XY file one array of n
// Singles of X values; then one subfile or, in a multifile, several: each a 32-byte subheader,
// for {XY} multifiles its own X array, then its Y values.
//   0 Byte  flags: 1 Y in 16 bits, 4 multifile (8 and 16: Z in random or uneven order),
//           32 axis labels in the header, 64 with 128: an X array per subfile (also for the
//           one subfile of a file without flag 4), 128 one X array stored in the file
//   1 Byte  format version (77, "M", is the old LabCalc format, below)
//   2 Byte  experiment type
//   3 Byte  Y exponent: 128 for Y stored as Singles, otherwise the signed power of two that
//           scales integers: Y = Long x 2^e / 2^32, or Integer x 2^e / 2^16 with flag 1
//   4 Long  n (with flag 64: where its subfile directory is, 0 when there is none),
//   8 Double first X, 16 Double last X, 24 Long number of subfiles
//  32 Long  date and time: minutes bits 0-5, hours 6-10, day 11-15, month 16-19, year 20-30
// Subheader: 1 signed Byte the subfile's Y exponent, 4 Single its Z value, 16 Long its point
// count where each subfile has its own X values. The directory holds 12 bytes per subfile: a
// Long with the offset of its subheader, its size and its Z.
// LabCalc files: 2 Integer exponent, 4 Single n, 8 Single first X, 12 Single last X, 18 Integer
// year (the top four bits are not), 20..23 Bytes month, day, hours, minutes; the first
// subheader at 224, the values at 256, each Long stored high word first; the subfiles follow
// one another to the end of the file.
// X, Y and Z units: a code each (28, 29, 30; LabCalc: 16, 17), or with flag 32 the labels at
// 218 (LabCalc: 194), three texts ended by NUL.
// The layout is Galactic's published description of the format. Each subfile of a multifile,
// in either format, scales by its own exponent, 0 as well: GRAMS writes them so.
// Each subfile decodes into one spectrum.
#include "readers/optical/optical.h"

#include "model/formats/optical.h"
#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/paths.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo {
namespace {

enum Flag : std::uint8_t {
    Y16 = 1,
    Multi = 4,
    ZRandom = 8,
    ZUneven = 16,
    AxisLabels = 32,
    XPerMeasurement = 64,
    XArray = 128
};

// The header generations and kinds of Galactic SPC files, as the decoder names them.
constexpr const char* kSpcGalactic = "Galactic";
constexpr const char* kSpcLabCalc = "LabCalc";
constexpr const char* kSpcYOnly = "Y only";
constexpr const char* kSpcXY = "XY";
constexpr const char* kSpcXYXY = "XY, its own X array";
constexpr const char* kSpcMultiY = "multifile, Y only";
constexpr const char* kSpcMultiXY = "multifile, one X array";
constexpr const char* kSpcMultiXYXY = "multifile, an X array per subfile";

constexpr std::uint8_t kLabCalc = 77;
constexpr std::uint8_t kFloatY = 128;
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

void addField(Fields& m, const char* key, const ByteFile& in, FieldAt f) {
    const double v = valueOf(in, f);
    if (f.type == Num::Single)
        m.addSingle(key, static_cast<float>(v));
    else if (f.type == Num::Double)
        m.add(key, v);
    else
        m.addInteger(key, static_cast<long long>(v));
}

// How one Y value is stored and its value.
struct YCoding {
    const char* name;
    std::int64_t width;
    double (*value)(const ByteFile& in, std::int64_t pos, int exponent);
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

constexpr YCoding kSingleY{"Single", 4, singleY}, kLongY{"Long", 4, longY},
    kIntegerY{"Integer", 2, integerY}, kHighWordFirstY{"Long, high word first", 4, highWordFirstY};

// The two header generations.
struct Generation {
    const char* name;
    FieldAt points, firstX, lastX, exponent;
    std::int64_t subfiles; // the Long that counts the subfiles; 0: as many as the file holds
    std::int64_t data;     // the X array or the first subheader
    const YCoding* longY;  // 32-bit integer Y values
    std::int64_t units;    // the X, Y (and Z) unit codes
    int unitCodes;         // how many
    std::int64_t labels;   // the axis labels
    std::int64_t memo;     // the memo text, 130 bytes
};
// clang-format off
constexpr Generation kGalactic{kSpcGalactic, {4, Num::Long}, {8, Num::Double}, {16, Num::Double},
                               {3, Num::Byte}, 24, 512, &kLongY, 28, 3, 218, 88};
constexpr Generation kLabCalcFile{kSpcLabCalc, {4, Num::Single}, {8, Num::Single},
                                  {12, Num::Single}, {2, Num::Integer}, 0, 224,
                                  &kHighWordFirstY, 16, 2, 194, 64};
// clang-format on
struct LabCalcDate {
    static constexpr std::int64_t year = 18, month = 20, day = 21, hours = 22, minutes = 23;
};
struct Subheader {
    static constexpr std::int64_t exponent = 1, z = 4, points = 16;
};
constexpr std::int64_t kFlags = 0, kVersion = 1, kExperiment = 2, kDate = 32;

using Kind = GalacticSpcValues::Kind;

// What a file holds, by its flags.
struct Shape {
    const char* name;
    Kind kind;
    bool multi;   // subfiles, each after its own subheader
    bool sharedX; // one X array before the first subheader
    bool ownX;    // an X array after each subheader
};
constexpr Shape kYOnly{kSpcYOnly, Kind::YOnly, false, false, false},
    kXY{kSpcXY, Kind::XY, false, true, false}, kXYXY{kSpcXYXY, Kind::XYXY, false, false, true},
    kMultiY{kSpcMultiY, Kind::MultiY, true, false, false},
    kMultiXY{kSpcMultiXY, Kind::MultiXY, true, true, false},
    kMultiXYXY{kSpcMultiXYXY, Kind::MultiXYXY, true, false, true};

// The shape of a file; an SpcRejection when it is not read.
const Shape& shapeOf(std::uint8_t flags, bool labCalc) {
    const std::string type = "File of type " + std::to_string(flags);
    if (labCalc && (flags & (XPerMeasurement | XArray)))
        throw SpcRejection(flags, "Old format (LabCalc) version. Conversion not possible!");
    if (flags & Multi) {
        if (!(flags & XArray)) return kMultiY;
        return flags & XPerMeasurement ? kMultiXYXY : kMultiXY;
    }
    // one spectrum stored as a subfile of its own X values, its point count in the subheader
    if ((flags & (XPerMeasurement | XArray)) == (XPerMeasurement | XArray) &&
        !(flags & (ZRandom | ZUneven)))
        return kXYXY;
    if (flags & (ZRandom | ZUneven | XPerMeasurement)) {
        const bool alone = flags == ZRandom || flags == ZUneven || flags == XPerMeasurement;
        throw SpcRejection(flags, type + (alone ? ": multifile. Conversion not yet possible!"
                                                : ": not single measurement. Conversion not yet "
                                                  "possible!"));
    }
    return flags & XArray ? kXY : kYOnly;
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

// A value rounded to single precision: failure 6 when it lies beyond the Single range.
void checkSingle(double v) {
    const float f = static_cast<float>(v); // IEEE rounding: beyond the range gives infinity
    if (std::isinf(f) && std::isfinite(v))
        throw Failure(err::Overflow, "an abscissa lies beyond the range of 32-bit floats");
}

// The values of an array that must lie wholly in the file.
template <class T>
std::vector<T> readArray(const ByteFile& in, std::int64_t pos, std::int64_t n) {
    if (n > (in.length() - pos) / static_cast<std::int64_t>(sizeof(T)))
        throw Failure(err::PastEnd,
                      "it ends before the " + std::to_string(n) + " values of its X array");
    std::vector<T> v(static_cast<std::size_t>(n));
    in.getArray(pos, v.data(), v.size());
    return v;
}

// Where the subfiles are, each wholly in the file (values that the file does not hold are not
// made up).
std::vector<Subfile> locateSubfiles(const ByteFile& in, const Generation& g, const Shape& shape,
                                    std::uint8_t flags, std::int64_t n, int fileExponent) {
    const std::int64_t lof = in.length();
    // An exponent byte of 80 hex marks Singles, in a file header of the new format and in the
    // subheader of either.
    auto codingFor = [&](int e, bool byte) {
        if (byte && e == static_cast<std::int8_t>(kFloatY)) return &kSingleY;
        return flags & Y16 ? &kIntegerY : g.longY;
    };
    const bool fileExponentByte = g.exponent.type == Num::Byte;
    const std::int64_t first = g.data + (shape.sharedX ? 4 * n : 0);
    std::int64_t count = 1;
    if (shape.multi) {
        count = g.subfiles ? in.i32(g.subfiles)
                           : (lof - first) / (kSubheader +
                                              codingFor(fileExponent, fileExponentByte)->width * n);
        if (count < 1)
            throw Failure(g.subfiles ? err::Subscript : err::PastEnd,
                          g.subfiles ? "it declares " + std::to_string(count) + " subfiles"
                                     : std::string("it ends before its first subfile"));
        if (count > (lof - first) / kSubheader)
            throw Failure(err::PastEnd,
                          "it ends before the " + std::to_string(count) + " subfiles it declares");
    }
    // the one subfile of a single spectrum follows the header, whatever a directory says
    const bool directory = shape.ownX && shape.multi && n > 0;
    if (directory && (n > lof || count > (lof - n) / kDirectoryEntry))
        throw Failure(err::PastEnd, "it ends before its subfile directory");

    std::vector<Subfile> subfiles;
    std::int64_t at = first;
    for (std::int64_t i = 0; i < count; ++i) {
        if (directory) at = in.i32(n + i * kDirectoryEntry);
        if (at < 0 || at > lof - kSubheader)
            throw Failure(err::PastEnd, "it ends before subfile " + std::to_string(i + 1));
        Subfile sub{-1, at + kSubheader, n, fileExponent, nullptr, 0};
        bool exponentByte = fileExponentByte;
        if (shape.multi) {
            sub.exponent = static_cast<std::int8_t>(in.u8(at + Subheader::exponent));
            exponentByte = true;
            sub.z = in.f32(at + Subheader::z);
        }
        if (shape.ownX) {
            sub.points = in.i32(at + Subheader::points);
            if (sub.points < 1)
                throw Failure(err::Subscript, "subfile " + std::to_string(i + 1) + " declares " +
                                                  std::to_string(sub.points) + " points");
            if (sub.points > (lof - sub.y) / 4)
                throw Failure(err::PastEnd, "it ends before the " + std::to_string(sub.points) +
                                                " X values of subfile " + std::to_string(i + 1));
            sub.x = sub.y;
            sub.y += 4 * sub.points;
        }
        sub.coding = codingFor(sub.exponent, exponentByte);
        if (sub.points > (lof - sub.y) / sub.coding->width)
            throw Failure(err::PastEnd, "it ends before the " + std::to_string(sub.points) +
                                            " values of subfile " + std::to_string(i + 1));
        at = sub.y + sub.coding->width * sub.points;
        subfiles.push_back(sub);
    }
    return subfiles;
}

// The names the format gives the unit codes of the X (and Z) and of the Y axis.
std::string xUnitName(unsigned code) {
    static constexpr const char* kNames[] = {"Arbitrary",
                                             "Wavenumber (cm-1)",
                                             "Micrometers (um)",
                                             "Nanometers (nm)",
                                             "Seconds",
                                             "Minutes",
                                             "Hertz (Hz)",
                                             "Kilohertz (KHz)",
                                             "Megahertz (MHz)",
                                             "Mass (M/z)",
                                             "Parts per million (PPM)",
                                             "Days",
                                             "Years",
                                             "Raman Shift (cm-1)",
                                             "eV",
                                             "XYZ text labels",
                                             "Diode Number",
                                             "Channel",
                                             "Degrees",
                                             "Temperature (F)",
                                             "Temperature (C)",
                                             "Temperature (K)",
                                             "Data Points",
                                             "Milliseconds (mSec)",
                                             "Microseconds (uSec)",
                                             "Nanoseconds (nSec)",
                                             "Gigahertz (GHz)",
                                             "Centimeters (cm)",
                                             "Meters (m)",
                                             "Millimeters (mm)",
                                             "Hours"};
    if (code < std::size(kNames)) return kNames[code];
    return code == 255 ? "Double interferogram" : "";
}

std::string yUnitName(unsigned code) {
    static constexpr const char* kNames[] = {"Arbitrary Intensity",
                                             "Interferogram",
                                             "Absorbance",
                                             "Kubelka-Munk",
                                             "Counts",
                                             "Volts",
                                             "Degrees",
                                             "Milliamps",
                                             "Millimeters",
                                             "Millivolts",
                                             "Log(1/R)",
                                             "Percent",
                                             "Intensity",
                                             "Relative Intensity",
                                             "Energy",
                                             "",
                                             "Decibel",
                                             "",
                                             "",
                                             "Temperature (F)",
                                             "Temperature (C)",
                                             "Temperature (K)",
                                             "Index of Refraction [N]",
                                             "Extinction Coeff. [K]",
                                             "Real",
                                             "Imaginary",
                                             "Complex"};
    static constexpr const char* kHigh[] = {
        "Transmission", "Reflectance", "Arbitrary or Single Beam with Valley Peaks", "Emission"};
    if (code < std::size(kNames)) return kNames[code];
    if (code >= 128 && code < 128 + std::size(kHigh)) return kHigh[code - 128];
    return "";
}

// A text field of n bytes up to its first NUL.
std::string textField(const ByteFile& in, std::int64_t at, std::size_t n) {
    std::string t = in.text(at, n);
    const std::size_t end = t.find('\0');
    if (end != std::string::npos) t.resize(end);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// The three axis labels of flag 32: texts ended by NUL in 30 bytes.
std::vector<std::string> axisLabels(const ByteFile& in, std::int64_t at) {
    const std::string all = in.text(at, 30);
    std::vector<std::string> labels;
    std::size_t from = 0;
    while (labels.size() < 3 && from < all.size()) {
        std::size_t end = all.find('\0', from);
        if (end == std::string::npos) end = all.size();
        labels.push_back(all.substr(from, end - from));
        from = end + 1;
    }
    labels.resize(3);
    return labels;
}

} // namespace

SpcRejection::SpcRejection(std::uint8_t fileFlags, std::string text)
    : Failure(err::InvalidCall, std::move(text)), flags(fileFlags) {}

namespace {

Decoded decodeGalactic(const Source& src) {
    const ByteFile& in = src.bytes();
    Decoded d;
    d.format = "spc";
    Fields& m = d.fileMeta;

    const std::uint8_t flags = in.u8(kFlags);
    const std::uint8_t version = in.u8(kVersion);
    const Shape& shape = shapeOf(flags, version == kLabCalc);
    const Generation& g = version == kLabCalc ? kLabCalcFile : kGalactic;
    auto held = std::make_shared<GalacticSpcValues>();
    GalacticSpcValues& v = *held;
    d.values = held;
    v.kind = shape.kind;
    v.labCalc = &g == &kLabCalcFile;
    v.flags = flags;
    v.version = version;
    m.add("generation", g.name);
    m.add("file type", shape.name);
    m.addInteger("flags", flags);
    m.addInteger("version", version);
    if (!v.labCalc) {
        v.experiment = in.u8(kExperiment);
        m.addInteger("experiment", v.experiment);
    }

    const double points = valueOf(in, g.points);
    if (!(points >= -2147483648.0 && points < 2147483648.0))
        throw Failure(err::Overflow, "its point count lies beyond 32-bit integers");
    const auto n = static_cast<std::int32_t>(std::nearbyint(points));
    const double firstX = valueOf(in, g.firstX);
    const double lastX = valueOf(in, g.lastX);
    const auto exponent = static_cast<int>(valueOf(in, g.exponent));
    // an exponent the values cannot take without leaving the double range
    if (exponent > 1024)
        throw Failure(err::Overflow, "its exponent " + std::to_string(exponent) +
                                         " lies beyond what a value can take");
    // in the file's order
    v.exponent = exponent;
    v.points = n;
    v.firstX = firstX;
    v.lastX = lastX;
    addField(m, "exponent", in, g.exponent);
    addField(m, "points", in, g.points);
    addField(m, "first X", in, g.firstX);
    addField(m, "last X", in, g.lastX);
    if (g.subfiles) m.addInteger("subfiles", in.i32(g.subfiles));
    static constexpr const char* kUnitKeys[] = {"X unit code", "Y unit code", "Z unit code"};
    for (int i = 0; i < g.unitCodes; ++i) m.addInteger(kUnitKeys[i], in.u8(g.units + i));
    const std::size_t zUnitAt = m.size();
    if (g.unitCodes == 3) m.add("Z unit", xUnitName(in.u8(g.units + 2)));
    if (!v.labCalc) {
        v.date = in.u32(kDate);
        m.addInteger("date", v.date);
        m.add("resolution", textField(in, 36, 9));
        m.add("source", textField(in, 45, 9));
    } else {
        v.year = in.u16(LabCalcDate::year) & 0x0FFF;
        v.month = in.u8(LabCalcDate::month);
        v.day = in.u8(LabCalcDate::day);
        v.hours = in.u8(LabCalcDate::hours);
        v.minutes = in.u8(LabCalcDate::minutes);
        m.addInteger("year", v.year);
        m.addInteger("month", v.month);
        m.addInteger("day", v.day);
        m.addInteger("hours", v.hours);
        m.addInteger("minutes", v.minutes);
    }
    m.add("memo", textField(in, g.memo, 130));

    std::string xUnit = xUnitName(in.u8(g.units)), yUnit = yUnitName(in.u8(g.units + 1));
    if (flags & AxisLabels) {
        const std::vector<std::string> labels = axisLabels(in, g.labels);
        m.add("X label", labels[0]).add("Y label", labels[1]).add("Z label", labels[2]);
        if (!labels[2].empty() && g.unitCodes == 3) m.replaceText(zUnitAt, labels[2]);
        if (!labels[0].empty()) xUnit = labels[0];
        if (!labels[1].empty()) yUnit = labels[1];
    }

    double step = 0;
    if (!shape.ownX) {
        if (n == 1)
            throw Failure(err::DivisionByZero,
                          "it declares one point, which gives its abscissa no step");
        if (n < 1) throw Failure(err::Subscript, "it declares " + std::to_string(n) + " points");
        step = (lastX - firstX) / (static_cast<double>(n) - 1);
    }
    // an exponent byte is signed
    const int fileExponent =
        g.exponent.type == Num::Byte ? static_cast<std::int8_t>(exponent) : exponent;
    const std::vector<Subfile> subfiles = locateSubfiles(in, g, shape, flags, n, fileExponent);
    std::vector<double> x;
    if (shape.sharedX) {
        const std::vector<float> stored = readArray<float>(in, g.data, n);
        x.assign(stored.begin(), stored.end());
    } else if (!shape.ownX) {
        x.resize(static_cast<std::size_t>(n));
        for (std::int32_t k = 0; k < n; ++k) {
            x[static_cast<std::size_t>(k)] = firstX + k * step;
            checkSingle(x[static_cast<std::size_t>(k)]);
        }
    }

    d.spectra.reserve(subfiles.size());
    for (const Subfile& sub : subfiles) {
        Spectrum& sp = d.spectra.emplace_back();
        if (sub.x >= 0) {
            const std::vector<float> stored = readArray<float>(in, sub.x, sub.points);
            sp.x.assign(stored.begin(), stored.end());
        } else {
            sp.x = x;
        }
        sp.xUnit = xUnit;
        sp.yUnit = yUnit;
        sp.y.resize(static_cast<std::size_t>(sub.points));
        for (std::int64_t k = 0; k < sub.points; ++k)
            sp.y[static_cast<std::size_t>(k)] =
                sub.coding->value(in, sub.y + k * sub.coding->width, sub.exponent);
        if (shape.multi) sp.meta.addSingle("Z", sub.z);
        sp.meta.addInteger("points", sub.points);
        sp.meta.addInteger("exponent", sub.exponent);
        sp.meta.add("Y stored as", sub.coding->name);
        auto subfile = std::make_shared<SpcSubfileValues>();
        subfile->z = sub.z;
        subfile->singleY = sub.coding == &kSingleY;
        sp.values = std::move(subfile);
    }
    return d;
}

} // namespace

Decoded decodeSpc(const Source& src) {
    if (src.subtype() == "Shim_SPC") return decodeShimSpc(src);
    // The failures of the file's own values name what is wrong with it; those of its access
    // (the file cannot be read, say) pass as they are.
    try {
        return decodeGalactic(src);
    } catch (const SpcRejection&) {
        throw;
    } catch (const Failure& e) {
        if (e.cause() != FileCause::None) throw;
        const std::string standard = failureDescription(e.number());
        const std::string why = src.bytes().length() == 0 ? std::string("it is empty")
                                : e.description() == standard
                                    ? std::string("its header does not describe the data it holds")
                                    : e.description();
        throw Failure(e.number(), standard + ": " + fileNameOf(src.path()) +
                                      " is not a Galactic SPC file: " + why);
    }
}

} // namespace trelvo
