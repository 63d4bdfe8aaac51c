/*
 * Builds synthetic instrument data files in memory as benchmark input for readers of spectrum,
 * diffraction, chromatography and DICOM formats. fixtures() holds a table of builders; each takes
 * a divisor of at least 1, where 1 gives the nominal size and a larger value a smaller file, and
 * returns the complete file as a byte string. The binary builders append fields with put, or fill
 * a zeroed header with putAt and append the data behind it. Content comes from formulas and, in
 * some builders, a Noise object started afresh inside the call, so equal divisors give equal
 * bytes. dicom and dicomTags both draw on standardElements, which keeps the tag names in step with
 * the elements written.
 */
#include "fixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <tuple>

namespace trelvo::bench {
namespace {

// Appends the object bytes of v in the host's byte order, so the little-endian formats below need
// a little-endian host. Callers name T because it fixes the field width: put<std::int16_t>(b, -1)
// adds two bytes, where a deduced int would usually add four.
template <class T>
void put(std::string& b, T v) {
    char raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    b.append(raw, sizeof(T));
}

// Overwrites bytes that are already there and checks no bounds: b must hold at least pos +
// sizeof(T) bytes. Going through memcpy allows unaligned fields, such as the float at offset 3745
// of the OMDAQ header.
template <class T>
void putAt(std::string& b, std::size_t pos, T v) {
    std::memcpy(b.data() + pos, &v, sizeof(T));
}

// A small deterministic noise source, so that every run builds the same bytes.
class Noise {
  public:
    double next() { // uniform in [0, 1)
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The upper 53 bits fit a double exactly and the divisor is 2^53, so the largest result is
        // 1 - 2^-53 and never 1.0.
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }
    // Poisson-like counting noise around `mean`, from the normal approximation.
    double counts(double mean) {
        // Four uniform draws have a variance of 4/12, hence the factor 3 under the root below: for
        // a mean of 100, u * sqrt(300) has a standard deviation of 10. As u stays within -2 and 2,
        // no result lies further than about 3.5 deviations from the mean.
        const double u = next() + next() + next() + next() - 2.0; // about N(0, 1/3)
        // With a small mean the sum can fall below zero. The clamp matters to omdaqCode, which
        // cannot code negative counts. A mean of 0 gives exactly 0.
        return std::max(0.0, std::round(mean + u * std::sqrt(3.0 * mean)));
    }

  private:
    // Every new object starts here, so a builder's noise does not depend on what ran before it.
    // Adding or removing one draw shifts all the later values of that file.
    std::uint64_t state_ = 0x853C49E6748FEA9BULL;
};

constexpr double kPi = std::numbers::pi;

// The height is 1 at the centre, not the area; width is the standard deviation, so one width away
// gives about 0.61.
double gauss(double x, double centre, double width) {
    const double d = (x - centre) / width;
    return std::exp(-0.5 * d * d);
}

// Also of height 1, falling to 0.5 at a distance of halfWidth.
double lorentz(double x, double centre, double halfWidth) {
    const double d = (x - centre) / halfWidth;
    return 1.0 / (1.0 + d * d);
}

// A gamma spectrum: a falling continuum with a few peaks.
std::int32_t count(int channel, int channels) {
    const double x = static_cast<double>(channel) / channels;
    double c = 2000.0 * std::exp(-4.0 * x) + 5.0;
    // (x - peak) * channels is a distance in channels, so a peak drops to 1/e at 6 channels from
    // its centre whatever the size of the spectrum.
    for (double peak : {0.12, 0.31, 0.55, 0.8})
        c += 30000.0 * std::exp(-std::pow((x - peak) * channels / 6.0, 2));
    // The continuum alone stays above 41, as 2000 * exp(-4) + 5 is 41.6, so no channel comes out
    // as zero.
    return static_cast<std::int32_t>(c);
}

// Adapts cnfFile, which takes a channel count, to the divisor form that the table needs.
std::string cnf(int divisor) {
    return cnfFile(16384 / divisor);
}

std::string chn(int divisor) {
    const int n = 16384 / divisor;
    // The calls below are the layout, since each one only appends. Up to the channel count they
    // make 32 bytes: 6 for three integers, 2 for the text, 8 for the times, 12 for the date with
    // its NUL and 4 for the last two fields.
    std::string b;
    put<std::int16_t>(b, -1);
    put<std::int16_t>(b, 1);
    put<std::int16_t>(b, 1);
    b += "00";
    put<std::int32_t>(b, 180000); // real time, 20 ms units
    put<std::int32_t>(b, 179000); // live time
    b += "17NOV181405";
    // Appended on its own, because += with a literal stops at the first NUL.
    b += '\0';
    put<std::uint16_t>(b, 0);
    put<std::uint16_t>(b, static_cast<std::uint16_t>(n > 65535 ? 65535 : n));
    for (int i = 0; i < n; ++i) put<std::int32_t>(b, count(i, n));
    return b;
}

// --- OMDAQ ---------------------------------------------------------------------------------

// The places of the version-13 header.
struct OmdaqV13 {
    // Byte offsets from the start of the file; data is also the header length. The date takes the
    // 19 bytes from 35 to 53, directly before the target.
    static constexpr std::size_t date = 35, target = 54, beam = 3745, adc = 3897,
                                 calibration = 3989, radiation = 4094, geometry = 4096, data = 4211;
};

// A PIXE spectrum of a thin geological sample with a 3 MeV proton beam: a bremsstrahlung
// continuum falling with energy, K and L lines of the major and trace elements, and a long
// tail of nearly empty channels that the compact code packs into runs.
std::vector<std::int32_t> pixeCounts(int channels) {
    // line energies (keV) and heights
    static constexpr std::pair<double, double> kLines[] = {
        {1.74, 9.0e4}, {2.31, 1.2e4}, {3.69, 6.0e4}, {4.01, 8.0e3}, {4.51, 5.0e3},
        {6.40, 4.5e4}, {7.06, 6.5e3}, {8.05, 2.0e3}, {8.64, 3.0e3}, {12.6, 400},
        {14.2, 150},   {15.8, 90},    {17.5, 40},    {20.2, 15},
    };
    // omdaq writes the same 40 / n as the gain of its calibration, so the two must change
    // together.
    const double keVperChannel = 40.0 / channels; // 0 to 40 keV
    Noise noise;
    std::vector<std::int32_t> out(static_cast<std::size_t>(channels));
    for (int ch = 0; ch < channels; ++ch) {
        const double e = (ch + 0.5) * keVperChannel;
        // The last factor is 0 at 0.8 keV and grows from there, so the continuum begins without a
        // step.
        double mean = e < 0.8 ? 0.0 : 3000.0 * std::exp(-e / 1.6) * (1 - std::exp(-(e - 0.8)));
        for (const auto& [line, height] : kLines) {
            const double sigma = 0.055 + 0.0012 * line; // detector resolution, keV
            // The heights hold for channels 0.01 keV wide. Scaling by the channel width keeps the
            // total counts of a line about the same at any channel count; with 32767 channels the
            // factor is about 0.12.
            mean += height * gauss(e, line, sigma) * keVperChannel / 0.01;
        }
        out[static_cast<std::size_t>(ch)] = static_cast<std::int32_t>(noise.counts(mean));
    }
    return out;
}

// The compact byte code: runs of 0 to 4, single counts below 32, and longer counts in 5-bit
// groups (the last group in a byte of kind 6).
std::string omdaqCode(const std::vector<std::int32_t>& counts) {
    // The top three bits of a byte give its kind, the low five its payload. Kinds 0 to 4 are the
    // count itself with a run length, 5 is a group with more to follow, 6 the last group and 7 a
    // single count. A negative count would spoil the kind bits.
    std::string b;
    for (std::size_t i = 0; i < counts.size();) {
        const std::int32_t c = counts[i];
        if (c <= 4) {
            // Five bits hold a run of 31 at most, and a longer one goes on in a new byte: 40 zeros
            // become 0x1F and 0x09.
            std::size_t run = 1;
            while (run < 31 && i + run < counts.size() && counts[i + run] == c) ++run;
            b += static_cast<char>(c << 5 | static_cast<int>(run));
            i += run;
            continue;
        }
        if (c < 32) {
            b += static_cast<char>(0xE0 | c);
        } else {
            // The lowest five bits go first. 5000 gives 0xA8 (8), 0xBC (28) and 0xC4 (4), and 8 +
            // 28 * 32 + 4 * 1024 is 5000. As c is at least 32, rest never ends at 0 and the
            // closing byte is always needed.
            std::uint32_t rest = static_cast<std::uint32_t>(c);
            b += static_cast<char>(0xA0 | (rest & 0x1F));
            for (rest >>= 5; rest > 31; rest >>= 5) b += static_cast<char>(0xA0 | (rest & 0x1F));
            b += static_cast<char>(0xC0 | rest);
        }
        ++i;
    }
    return b;
}

// The channel count is a signed 16-bit field: 32767 channels is the most a file can declare,
// so that stands in for the 64k spectra of the largest ADCs.
std::string omdaq(int divisor) {
    const int n = 32767 / divisor;
    const std::vector<std::int32_t> counts = pixeCounts(n);
    using L = OmdaqV13;
    // Zero-filled to its full length first, because putAt only overwrites. The replace calls below
    // put in as many bytes as they take out, so the offsets behind them stay valid.
    std::string b(L::data, '\0');
    b[0] = 13;
    b[1] = 0x42;
    putAt<std::int16_t>(b, 4, static_cast<std::int16_t>(n));
    // The length 19 has to be given; from the bare literal the string would end at the NUL after
    // the year.
    b.replace(L::date, 19, std::string("07-Mar-2011\0\0 14:05", 19));
    const std::string target = "Basalt BCR-2, thin section, spot 4 (50 x 50 um)";
    b.replace(L::target, target.size(), target);
    putAt<float>(b, L::beam, 3.0f); // MeV protons
    putAt<std::int16_t>(b, L::beam + 4, 1);
    putAt<std::int16_t>(b, L::beam + 6, 1);
    putAt<std::int16_t>(b, L::beam + 8, 1);
    putAt<std::int32_t>(b, L::beam + 10, 1800); // elapsed s
    putAt<std::int32_t>(b, L::beam + 14, 245000);
    putAt<std::int32_t>(b, L::beam + 18, 180000000); // run time, 10 us
    putAt<std::int32_t>(b, L::beam + 22, 171500000);
    putAt<std::int32_t>(b, L::beam + 26, 171480000);
    putAt<float>(b, L::beam + 30, 1.0f);
    putAt<float>(b, L::beam + 34, 1e-12f);
    putAt<std::int16_t>(b, L::adc, 1);
    putAt<std::int16_t>(b, L::adc + 2, 1); // compact code
    // Dereferencing needs at least one count, which holds while the divisor is at most 32767.
    putAt<std::int32_t>(b, L::adc + 4, *std::max_element(counts.begin(), counts.end()));
    std::int64_t total = 0;
    for (std::int32_t c : counts) total += c;
    putAt<std::int32_t>(b, L::adc + 8, static_cast<std::int32_t>(total));
    putAt<float>(b, L::calibration, -0.012f);
    putAt<float>(b, L::calibration + 4, static_cast<float>(40.0 / n));
    putAt<std::int16_t>(b, L::radiation, 0); // PIXE
    const float geometry[5] = {30.0f, 25.0f, 135.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < 5; ++i) putAt<float>(b, L::geometry + 4 * i, geometry[i]);
    return b + omdaqCode(counts);
}

// --- JCAMP-DX --------------------------------------------------------------------------------

// The ASDF letters: a digit 0 to 9 of the first place, positive or negative.
std::string asdfValue(long v, const char* zeroPositive, const char* negative) {
    // Sign and first digit merge into one letter and the other digits stay: sqz(1234) is "A234",
    // sqz(-56) is "e6" and dif(0) is "%". The negative table has no entry for 0, hence its index
    // first - 1.
    const std::string digits = std::to_string(v < 0 ? -v : v);
    const int first = digits[0] - '0';
    std::string t(1, v < 0 ? negative[first - 1] : zeroPositive[first]);
    return t + digits.substr(1);
}
std::string sqz(long v) {
    return asdfValue(v, "@ABCDEFGHI", "abcdefghi");
}
std::string dif(long v) {
    return asdfValue(v, "%JKLMNOPQR", "jklmnopqr");
}
// The count must be at least 1, since a first digit of 0 would index before the table. dup(3) is
// "U" and dup(12) is "S2".
std::string dup(long count) {
    const std::string digits = std::to_string(count);
    return "STUVWXYZs"[digits[0] - '1'] + digits.substr(1);
}

// An FT-IR absorbance spectrum of polystyrene film from 4000 to 400 cm-1, in units of 1e-5.
std::vector<long> irOrdinates(int n) {
    static constexpr std::pair<double, double> kBands[] = {
        {3082, 0.18}, {3060, 0.42}, {3026, 0.61}, {2921, 0.85}, {2850, 0.38}, {1943, 0.06},
        {1871, 0.05}, {1801, 0.04}, {1601, 0.33}, {1583, 0.12}, {1493, 0.71}, {1452, 0.78},
        {1370, 0.05}, {1181, 0.06}, {1154, 0.07}, {1069, 0.14}, {1028, 0.22}, {907, 0.19},
        {842, 0.05},  {757, 0.93},  {698, 1.25},  {540, 0.32},
    };
    std::vector<long> y(static_cast<std::size_t>(n));
    Noise noise;
    for (int k = 0; k < n; ++k) {
        // Dividing by n - 1 puts the last point at 400, the LASTX that jcamp declares. n must be
        // at least 2.
        const double x = 4000.0 - 3600.0 * k / (n - 1);
        double a = 0.015 + 0.01 * (4000 - x) / 3600;
        for (const auto& [band, height] : kBands) a += height * lorentz(x, band, 6.0);
        // Rounds to whole steps of 1e-5, the YFACTOR of the file, after adding noise of up to 3
        // steps either way.
        y[static_cast<std::size_t>(k)] = std::lround(a * 1e5 + (noise.next() - 0.5) * 6);
    }
    return y;
}

// The NPOINTS label is read into a signed 16-bit count: 32767 points is the most it takes.
std::string jcamp(int divisor) {
    const int n = 32767 / divisor;
    const std::vector<long> y = irOrdinates(n);
    // Negative, because the abscissa runs down from 4000 to 400. The header and the start of each
    // data line use this same value.
    const double deltaX = -3600.0 / (n - 1);
    char number[64];
    std::string b = "##TITLE=Polystyrene film, 38 um, reference\r\n"
                    "##JCAMP-DX=4.24 $$ Trelvo benchmark\r\n"
                    "##DATA TYPE=INFRARED SPECTRUM\r\n"
                    "##ORIGIN=Materials laboratory\r\n"
                    "##OWNER=public domain\r\n"
                    "##DATE=2018/11/17\r\n"
                    "##SPECTROMETER/DATA SYSTEM=FT-IR, DTGS detector\r\n"
                    "##RESOLUTION=1\r\n"
                    "##XUNITS=1/CM\r\n"
                    "##YUNITS=ABSORBANCE\r\n"
                    "##XFACTOR=1\r\n"
                    "##YFACTOR=0.00001\r\n"
                    "##FIRSTX=4000\r\n"
                    "##LASTX=400\r\n";
    std::snprintf(number, sizeof number, "##DELTAX=%.12g\r\n", deltaX);
    b += number;
    b += "##FIRSTY=" + std::to_string(static_cast<double>(y[0]) * 1e-5) + "\r\n";
    b += "##NPOINTS=" + std::to_string(n) + "\r\n";
    b += "##XYDATA=(X++(Y..Y))\r\n";
    // Each line: the abscissa, the first ordinate in SQZ, then differences in DIF with DUP
    // counts; its last difference is the check value, repeated by the next line.
    const std::size_t last = static_cast<std::size_t>(n - 1);
    for (std::size_t i = 0; i < last;) {
        std::snprintf(number, sizeof number, "%.4f", 4000.0 + static_cast<double>(i) * deltaX);
        std::string line = number + sqz(y[i]);
        std::size_t k = i;
        // k is the last point already coded on this line. The length is tested before a difference
        // and its count are added, so a line may pass 72 characters by one such pair. The start of
        // a line is far shorter, so the loop runs at least once and i advances.
        while (k < last && line.size() < 72) {
            const long d = y[k + 1] - y[k];
            std::size_t run = 1;
            while (k + run < last && y[k + run + 1] - y[k + run] == d) ++run;
            line += dif(d);
            // The count includes the difference just written: three steps of 5 in a row become
            // "NU".
            if (run > 1) line += dup(static_cast<long>(run));
            k += run;
        }
        b += line + "\r\n";
        // Not k + 1: starting again at the shared point is what lets a reader compare its running
        // sum with the new absolute ordinate.
        i = k;
    }
    return b + "##END=\r\n";
}

// --- Bruker RAW ------------------------------------------------------------------------------

// The places of the RAW1.01 fields that the reader takes.
struct Raw101 {
    // Offsets from the start of the file. The range header begins at 712, and its first field is
    // its own length.
    static constexpr std::size_t steps = 716, start = 728, width = 888, rangeHeaderLength = 712,
                                 supplementaryLength = 968, data = 1056;
    // Both lengths are also written into the file, so data has to change with them: 712 + 304 + 40
    // is 1056.
    static constexpr std::int32_t rangeHeader = 304, supplementary = 40; // data = 712 + both
};

// A powder diffractogram of a silicon standard with Cu K-alpha radiation, 5 to 105 degrees
// two-theta (in steps of 0.002 degrees at the nominal size): a falling background, the Bragg
// peaks with their K-alpha-2 shoulders, and counting noise.
std::string bruker(int divisor) {
    const int n = 50000 / divisor;
    static constexpr std::pair<double, double> kPeaks[] = {
        {28.443, 1.0},  {47.303, 0.55}, {56.123, 0.30}, {69.131, 0.06},
        {76.377, 0.11}, {88.032, 0.12}, {94.954, 0.07},
    };
    // The step grows as the count shrinks, which keeps the range at 100 degrees: 50000 steps of
    // 0.002, or 5000 of 0.02 for a divisor of 10.
    const double start = 5.0, width = 0.002 * divisor;
    using L = Raw101;
    std::string b(L::data, '\0');
    b.replace(0, 7, "RAW1.01");
    putAt<std::int32_t>(b, L::rangeHeaderLength, L::rangeHeader);
    putAt<std::int32_t>(b, L::steps, n);
    putAt<double>(b, L::start, start);
    putAt<double>(b, L::width, width);
    putAt<std::int32_t>(b, L::supplementaryLength, L::supplementary);
    Noise noise;
    for (int k = 0; k < n; ++k) {
        const double t = start + k * width;
        double mean = 40.0 + 900.0 / t;
        for (const auto& [peak, height] : kPeaks) {
            const double w = 0.02 + 0.0004 * peak;
            // peak is two-theta in degrees, so peak * kPi / 360 is theta in radians. The shift is
            // 2 * tan(theta) times the relative wavelength difference of about 0.0025, turned back
            // into degrees: about 0.07 at 28.443 and 0.31 at 94.954.
            const double alpha2 = peak + 0.005 * std::tan(peak * kPi / 360) * 180 / kPi;
            mean += 85000.0 * height * (lorentz(t, peak, w) + 0.5 * lorentz(t, alpha2, w));
        }
        // The counts stay far below 2^24, so a float holds them exactly.
        put<float>(b, static_cast<float>(noise.counts(mean)));
    }
    return b;
}

// --- GAML ------------------------------------------------------------------------------------

std::string base64(const std::string& bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The casts matter where char is signed: a byte of 0x80 or more would otherwise spread its
        // sign bit over the upper part of v.
        std::uint32_t v = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= static_cast<std::uint8_t>(bytes[i + 2]);
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        // A short last group is filled up with = signs; the single byte 0x41 gives "QQ==".
        out += i + 1 < bytes.size() ? kAlphabet[v >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[v & 63] : '=';
    }
    return out;
}

// The values as base64 of little-endian floats, starting right after the tag and going on in
// lines of 76 characters.
std::string valuesBlock(const std::string& tag, const std::vector<float>& values) {
    // All the values are encoded in one piece before the split into lines, so padding can occur
    // only at the very end, and a line break may fall inside a value.
    std::string bytes;
    for (float v : values) put<float>(bytes, v);
    const std::string code = base64(bytes);
    std::string out = tag;
    for (std::size_t i = 0; i < code.size(); i += 76) out += code.substr(i, 76) + "\r\n";
    return out;
}

// An HPLC chromatogram from a diode-array detector: a 30-minute run, a drifting baseline and a
// series of peaks. The size of the file is fixed, about 1 MiB; the number of points (and so
// the sampling rate, some 50 points a second) follows from it.
std::string gaml(int divisor) {
    const std::size_t target = (std::size_t{1} << 20) / static_cast<std::size_t>(divisor);
    // Works back from the file size: 1200 bytes are set aside for the XML text, 76 of every 78
    // bytes carry code, and 3/4 byte per character over 8 bytes per point is 3/32. The nominal
    // size gives 95673 points. target must not fall below 1200, as the unsigned subtraction would
    // wrap.
    const std::size_t n = (target - 1200) * 76 / 78 * 3 / 32; // 2 x 4 bytes per point
    static constexpr std::tuple<double, double, double> kPeaks[] = {
        {1.2, 850, 0.02}, {3.4, 120, 0.03},  {5.1, 420, 0.035}, {7.9, 60, 0.05},
        {9.6, 980, 0.04}, {12.3, 210, 0.06}, {15.0, 35, 0.08},  {18.8, 300, 0.09},
    };
    std::vector<float> x(n), y(n);
    Noise noise;
    for (std::size_t k = 0; k < n; ++k) {
        // Divided by n, not n - 1, so the last point lies one step short of 30 minutes.
        const double minutes = 30.0 * static_cast<double>(k) / static_cast<double>(n);
        double mau = 0.8 + 0.05 * minutes + (noise.next() - 0.5) * 0.04;
        for (const auto& [at, height, width] : kPeaks) mau += height * gauss(minutes, at, width);
        x[k] = static_cast<float>(minutes);
        y[k] = static_cast<float>(mau);
    }
    const std::string count = std::to_string(n);
    std::string b = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                    "<GAML version=\"1.20\" name=\"Purity check, lot 18-1147\">\r\n"
                    "  <integrity algorithm=\"SHA1\">0000000000000000000000000000000000000000"
                    "</integrity>\r\n"
                    "  <experiment name=\"Run 12\">\r\n"
                    "    <collectdate>2018-11-17T14:05:09Z</collectdate>\r\n"
                    "    <parameter name=\"Column\">C18, 150 x 4.6 mm, 5 um</parameter>\r\n"
                    "    <parameter name=\"Flow\">1.0 mL/min</parameter>\r\n"
                    "    <parameter name=\"Wavelength\">254 nm</parameter>\r\n"
                    "    <trace name=\"UV 254\" technique=\"CHROM\">\r\n"
                    "      <Xdata units=\"MINUTES\" label=\"Time\" valueorder=\"EVEN\">\r\n";
    b += valuesBlock(
        "        <values format=\"FLOAT32\" byteorder=\"INTEL\" numvalues=\"" + count + "\">", x);
    b += "        </values>\r\n"
         "        <Ydata units=\"MILLIABSORBANCE\" label=\"Absorbance\">\r\n";
    b += valuesBlock(
        "          <values format=\"FLOAT32\" byteorder=\"INTEL\" numvalues=\"" + count + "\">", y);
    b += "          </values>\r\n"
         "        </Ydata>\r\n"
         "      </Xdata>\r\n"
         "    </trace>\r\n"
         "  </experiment>\r\n"
         "</GAML>\r\n";
    return b;
}

// --- DICOM -----------------------------------------------------------------------------------

struct Element {
    // value holds the bytes without padding, which encode adds.
    std::uint16_t group, element;
    std::string vr, value;
    // For such an element encode writes the length 0xFFFFFFFF but no delimiter. The caller
    // supplies it: standardElements inside value, dicomSequence behind the encoded element.
    bool undefinedLength = false; // a sequence that ends at its delimitation item
};

// These value representations have two reserved bytes and a 32-bit length; for the others a 16-bit
// length follows the VR directly. A wrong answer would make a reader misplace the value and
// everything after it.
bool longLength(const std::string& vr) {
    for (const char* v :
         {"OB", "OD", "OF", "OL", "OV", "OW", "SQ", "SV", "UC", "UN", "UR", "UT", "UV"})
        if (vr == v) return true;
    return false;
}

// An element in the explicit-VR little-endian encoding; values are padded to an even length
// (UIDs with a NUL, other texts with a blank).
std::string encode(const Element& e) {
    std::string value = e.value;
    // An undefined length gets no padding, since the extra byte would stand where a reader expects
    // the next tag. The conditional is worked out before +=, so "O" becomes "O " and a UID of 25
    // characters gains a NUL.
    if (value.size() % 2 && !e.undefinedLength) value += e.vr == "UI" || e.vr == "OB" ? '\0' : ' ';
    std::string b;
    put<std::uint16_t>(b, e.group);
    put<std::uint16_t>(b, e.element);
    b += e.vr;
    if (longLength(e.vr)) {
        put<std::uint16_t>(b, 0);
        put<std::uint32_t>(b, e.undefinedLength ? 0xFFFFFFFF
                                                : static_cast<std::uint32_t>(value.size()));
    } else {
        // This field holds 65535 at most, so bulk data needs one of the long representations.
        // Modality "MR" is encoded as 08 00 60 00, "CS", 02 00, "MR".
        put<std::uint16_t>(b, static_cast<std::uint16_t>(value.size()));
    }
    return b + value;
}

// Joins the values without separators, as binary elements with several values need. T is named by
// the caller and sets the width of each.
template <class T>
std::string binary(std::initializer_list<T> values) {
    std::string b;
    for (T v : values) put<T>(b, v);
    return b;
}

// Wraps encoded elements in an item of known length. An item has a tag and a 32-bit length but no
// VR, so encode cannot write it.
std::string item(const std::string& elements) {
    std::string b;
    put<std::uint16_t>(b, 0xFFFE);
    put<std::uint16_t>(b, 0xE000);
    put<std::uint32_t>(b, static_cast<std::uint32_t>(elements.size()));
    return b + elements;
}

constexpr char kStudyUid[] = "2.25.1844674407370955161.1";
constexpr char kSeriesUid[] = "2.25.1844674407370955161.1.2";
// This UID and kMrImageStorage go into both the file meta group and the data set, which have to
// name the same image.
constexpr char kInstanceUid[] = "2.25.1844674407370955161.1.2.7";
constexpr char kMrImageStorage[] = "1.2.840.10008.5.1.4.1.1.4";

// The standard attributes of an MR image, with their names for the tag dictionary.
struct Named {
    // dicom writes e and ignores the name; dicomTags prints the tag of e with the name and ignores
    // the value.
    Element e;
    const char* name;
};

std::vector<Named> standardElements(int rows, int columns) {
    const std::string referenced =
        item(encode({0x0008, 0x1150, "UI", kMrImageStorage}) +
             encode({0x0008, 0x1155, "UI", "2.25.1844674407370955161.1.2.6"}));
    // a sequence of undefined length: an item of undefined length, its delimiter, then the
    // sequence delimiter
    std::string request;
    put<std::uint16_t>(request, 0xFFFE);
    put<std::uint16_t>(request, 0xE000);
    put<std::uint32_t>(request, 0xFFFFFFFF);
    request += encode({0x0040, 0x0009, "SH", "SPS-4471"}) + encode({0x0040, 0x1001, "SH", "RP-88"});
    // The two zeros are the halves of the delimiter's 32-bit length, which is 0.
    request += binary<std::uint16_t>({0xFFFE, 0xE00D, 0, 0});
    request += binary<std::uint16_t>({0xFFFE, 0xE0DD, 0, 0});
    // The list is not fully in tag order, as (0040,0275) stands before (0040,0244); dicom sorts
    // it. Only the values of Rows and Columns depend on the arguments. In dicom, an entry added
    // here takes the place of one private element, because the total is fixed.
    return {
        {{0x0008, 0x0005, "CS", "ISO_IR 100"}, "SpecificCharacterSet"},
        {{0x0008, 0x0008, "CS", "ORIGINAL\\PRIMARY\\M\\ND"}, "ImageType"},
        {{0x0008, 0x0012, "DA", "20181117"}, "InstanceCreationDate"},
        {{0x0008, 0x0013, "TM", "140509"}, "InstanceCreationTime"},
        {{0x0008, 0x0016, "UI", kMrImageStorage}, "SOPClassUID"},
        {{0x0008, 0x0018, "UI", kInstanceUid}, "SOPInstanceUID"},
        {{0x0008, 0x0020, "DA", "20181117"}, "StudyDate"},
        {{0x0008, 0x0030, "TM", "135012"}, "StudyTime"},
        {{0x0008, 0x0050, "SH", "A18-1147"}, "AccessionNumber"},
        {{0x0008, 0x0060, "CS", "MR"}, "Modality"},
        {{0x0008, 0x0070, "LO", "Bench Medical Systems"}, "Manufacturer"},
        {{0x0008, 0x0080, "LO", "Phantom Laboratory"}, "InstitutionName"},
        {{0x0008, 0x0090, "PN", ""}, "ReferringPhysicianName"},
        {{0x0008, 0x1030, "LO", "Quality control"}, "StudyDescription"},
        {{0x0008, 0x103E, "LO", "T1 SE axial"}, "SeriesDescription"},
        {{0x0008, 0x1090, "LO", "Signa 1.5T"}, "ManufacturerModelName"},
        {{0x0008, 0x1140, "SQ", referenced}, "ReferencedImageSequence"},
        {{0x0010, 0x0010, "PN", "Phantom^Water"}, "PatientName"},
        {{0x0010, 0x0020, "LO", "QC-0001"}, "PatientID"},
        {{0x0010, 0x0030, "DA", "20000101"}, "PatientBirthDate"},
        {{0x0010, 0x0040, "CS", "O"}, "PatientSex"},
        {{0x0010, 0x1030, "DS", "12.5"}, "PatientWeight"},
        {{0x0018, 0x0020, "CS", "SE"}, "ScanningSequence"},
        {{0x0018, 0x0050, "DS", "5"}, "SliceThickness"},
        {{0x0018, 0x0080, "DS", "500"}, "RepetitionTime"},
        {{0x0018, 0x0081, "DS", "14"}, "EchoTime"},
        {{0x0018, 0x0083, "DS", "2"}, "NumberOfAverages"},
        {{0x0018, 0x0084, "DS", "63.8645"}, "ImagingFrequency"},
        {{0x0018, 0x0087, "DS", "1.5"}, "MagneticFieldStrength"},
        {{0x0018, 0x0088, "DS", "6"}, "SpacingBetweenSlices"},
        {{0x0018, 0x1020, "LO", "27.0"}, "SoftwareVersions"},
        {{0x0018, 0x1314, "DS", "90"}, "FlipAngle"},
        {{0x0018, 0x5100, "CS", "HFS"}, "PatientPosition"},
        {{0x0020, 0x000D, "UI", kStudyUid}, "StudyInstanceUID"},
        {{0x0020, 0x000E, "UI", kSeriesUid}, "SeriesInstanceUID"},
        {{0x0020, 0x0010, "SH", "1147"}, "StudyID"},
        {{0x0020, 0x0011, "IS", "3"}, "SeriesNumber"},
        {{0x0020, 0x0013, "IS", "7"}, "InstanceNumber"},
        {{0x0020, 0x0032, "DS", "-120\\-120\\35"}, "ImagePositionPatient"},
        {{0x0020, 0x0037, "DS", "1\\0\\0\\0\\1\\0"}, "ImageOrientationPatient"},
        {{0x0020, 0x0052, "UI", "2.25.1844674407370955161.1.9"}, "FrameOfReferenceUID"},
        {{0x0020, 0x1041, "DS", "35"}, "SliceLocation"},
        {{0x0028, 0x0002, "US", binary<std::uint16_t>({1})}, "SamplesPerPixel"},
        {{0x0028, 0x0004, "CS", "MONOCHROME2"}, "PhotometricInterpretation"},
        {{0x0028, 0x0010, "US", binary<std::uint16_t>({static_cast<std::uint16_t>(rows)})}, "Rows"},
        {{0x0028, 0x0011, "US", binary<std::uint16_t>({static_cast<std::uint16_t>(columns)})},
         "Columns"},
        {{0x0028, 0x0030, "DS", "0.9375\\0.9375"}, "PixelSpacing"},
        {{0x0028, 0x0100, "US", binary<std::uint16_t>({16})}, "BitsAllocated"},
        {{0x0028, 0x0101, "US", binary<std::uint16_t>({12})}, "BitsStored"},
        {{0x0028, 0x0102, "US", binary<std::uint16_t>({11})}, "HighBit"},
        {{0x0028, 0x0103, "US", binary<std::uint16_t>({0})}, "PixelRepresentation"},
        {{0x0028, 0x0106, "US", binary<std::uint16_t>({0})}, "SmallestImagePixelValue"},
        {{0x0028, 0x0107, "US", binary<std::uint16_t>({3671})}, "LargestImagePixelValue"},
        {{0x0028, 0x1050, "DS", "1200"}, "WindowCenter"},
        {{0x0028, 0x1051, "DS", "2400"}, "WindowWidth"},
        {{0x0040, 0x0275, "SQ", request, true}, "RequestAttributesSequence"},
        {{0x0040, 0x0244, "DA", "20181117"}, "PerformedProcedureStepStartDate"},
        {{0x0040, 0x0245, "TM", "135012"}, "PerformedProcedureStepStartTime"},
        {{0x0040, 0x0253, "SH", "PPS-1147"}, "PerformedProcedureStepID"},
    };
}

// The vendor's private blocks: acquisition and reconstruction settings in every value
// representation, several hundred of them as large scanners write.
std::vector<Element> privateElements(std::size_t count) {
    static constexpr std::uint16_t kGroups[] = {0x0019, 0x0021, 0x0023, 0x0025, 0x0027, 0x0043};
    static constexpr const char* kCreators[] = {"BENCH_ACQU_01", "BENCH_RELA_01", "BENCH_STDY_01",
                                                "BENCH_SERS_01", "BENCH_IMAG_01", "BENCH_PARM_01"};
    std::vector<Element> out;
    // count includes the creator elements, so both loops test it. Six groups of one creator and
    // 256 settings give 1542 elements at most, even when count is larger.
    for (std::size_t g = 0; g < std::size(kGroups) && out.size() < count; ++g) {
        // In an odd group, element 0010 names the owner of elements 1000 to 10FF, so each group
        // needs it before its settings.
        out.push_back({kGroups[g], 0x0010, "LO", kCreators[g]});
        for (std::uint16_t e = 0x1000; e <= 0x10FF && out.size() < count; ++e) {
            // The low byte, 0 to 255, sets the value, and its remainder by 11 picks the
            // representation: 0x100D has k = 13, so case 2 writes the SL pair 13000 and -13.
            const int k = e & 0xFF;
            const double v = 0.37 * k + static_cast<double>(g);
            char text[32];
            switch (k % 11) {
            case 0:
                std::snprintf(text, sizeof text, "%.6g", v);
                out.push_back({kGroups[g], e, "DS", text});
                break;
            case 1:
                out.push_back(
                    {kGroups[g], e, "SS", binary<std::int16_t>({static_cast<std::int16_t>(-k)})});
                break;
            case 2:
                out.push_back({kGroups[g], e, "SL", binary<std::int32_t>({k * 1000, -k})});
                break;
            case 3:
                out.push_back({kGroups[g], e, "FL", binary<float>({static_cast<float>(v), 0.5f})});
                break;
            case 4:
                out.push_back({kGroups[g], e, "FD", binary<double>({v * 1e-3})});
                break;
            case 5:
                out.push_back({kGroups[g], e, "US",
                               binary<std::uint16_t>({static_cast<std::uint16_t>(k), 1, 2})});
                break;
            case 6:
                std::snprintf(text, sizeof text, "SEQ_%03d_PARAM", k);
                out.push_back({kGroups[g], e, "LO", text});
                break;
            case 7:
                std::snprintf(text, sizeof text, "V%d", k);
                out.push_back({kGroups[g], e, "SH", text});
                break;
            case 8:
                out.push_back({kGroups[g], e, "OB", std::string(24, static_cast<char>(k))});
                break;
            case 9:
                out.push_back({kGroups[g], e, "IS", std::to_string(k * 7)});
                break;
            default:
                // Reached for a remainder of 10. The largest such k is 252, and 252 << 20 still
                // fits in 32 bits.
                out.push_back({kGroups[g], e, "UL",
                               binary<std::uint32_t>({static_cast<std::uint32_t>(k) << 20})});
                break;
            }
        }
    }
    return out;
}

std::string meta() {
    // Built before its first element is encoded, because (0002,0000) states how many bytes of the
    // group follow it.
    std::string group;
    // The length 2 keeps both bytes; the bare literal would give an empty string.
    group += encode({0x0002, 0x0001, "OB", std::string("\0\1", 2)});
    group += encode({0x0002, 0x0002, "UI", kMrImageStorage});
    group += encode({0x0002, 0x0003, "UI", kInstanceUid});
    group += encode({0x0002, 0x0010, "UI", "1.2.840.10008.1.2.1"}); // explicit VR little endian
    group += encode({0x0002, 0x0012, "UI", "2.25.4010729871"});
    group += encode({0x0002, 0x0013, "SH", "TRELVO_BENCH"});
    return encode({0x0002, 0x0000, "UL",
                   binary<std::uint32_t>({static_cast<std::uint32_t>(group.size())})}) +
           group;
}

// The six elements added one by one in meta and the group length in front of them. dicom subtracts
// this from its total, so it must change with meta.
constexpr int kMetaElements = 7;

// An MR slice of 1000 elements in all: the file meta group, the standard attributes, the
// private blocks and the pixel data (an image of 256 x 256 16-bit pixels at the nominal size,
// its rows divided with the element count).
std::string dicom(int divisor) {
    const int elements = 1000 / divisor, rows = 256 / divisor, columns = 256;
    const std::vector<Named> named = standardElements(rows, columns);
    std::vector<Element> all;
    for (const Named& n : named) all.push_back(n.e);
    // What is left after the 7 meta elements, the 59 standard ones and the pixel data: 933 at the
    // nominal size. Elements nested in sequences are not counted. elements must be at least 67, as
    // the unsigned subtraction would wrap.
    const std::size_t privates =
        static_cast<std::size_t>(elements) - kMetaElements - all.size() - 1;
    for (Element& e : privateElements(privates)) all.push_back(std::move(e));
    // A data set needs ascending tags, and the odd private groups fall between the standard ones,
    // such as 0019 between 0018 and 0020. The meta group and the pixel data stay out of the sort,
    // as their places are first and last.
    std::sort(all.begin(), all.end(), [](const Element& a, const Element& b) {
        return std::tie(a.group, a.element) < std::tie(b.group, b.element);
    });
    std::string b(128, '\0');
    b += "DICM" + meta();
    for (const Element& e : all) b += encode(e);
    std::string pixels;
    pixels.reserve(static_cast<std::size_t>(rows * columns * 2));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Distance from the centre in units of half the width. The disc has a radius of about
            // 102 pixels and rises from 2400 in the middle to just under 2640 at its edge, with 40
            // around it; all of these fit the 12 bits declared as stored.
            const double d = std::hypot(r - rows / 2.0, c - columns / 2.0) / (columns / 2.0);
            put<std::uint16_t>(pixels, static_cast<std::uint16_t>(d < 0.8 ? 2400 + 300 * d : 40));
        }
    return b + encode({0x7FE0, 0x0010, "OW", pixels});
}

// A data set whose bulk is one sequence of undefined length (16 MiB of items at the nominal
// size), which the listing shows as hex pairs: three characters a byte.
std::string dicomSequence(int divisor) {
    const std::size_t size = (std::size_t{16} << 20) / static_cast<std::size_t>(divisor);
    std::string items;
    items.reserve(size);
    // An item takes 10 bytes: 4 of tag, 4 of length and 2 of data. The loop stops before passing
    // size, so the nominal 16777216 bytes hold 1677721 items.
    while (items.size() + 10 <= size) { // items of two bytes each
        put<std::uint16_t>(items, 0xFFFE);
        put<std::uint16_t>(items, 0xE000);
        put<std::uint32_t>(items, 2);
        items += "AB";
    }
    std::string b(128, '\0');
    // The header gives no length, so a reader has to walk the items as far as the delimiter
    // appended below to find the element that follows.
    b += "DICM" + meta() + encode({0x0008, 0x1115, "SQ", items, true});
    put<std::uint16_t>(b, 0xFFFE);
    put<std::uint16_t>(b, 0xE0DD);
    put<std::uint32_t>(b, 0);
    return b + encode({0x0010, 0x0020, "LO", "BENCH"});
}

} // namespace

std::string cnfFile(int channels) {
    // The counts are appended right behind these 512 bytes. The record put in at 300 replaces as
    // many bytes as it brings, which keeps them at offset 512.
    std::string b(512, '\0');
    b[100] = '\xD0';
    b[101] = '\x01';
    // The channel count, low byte first; with two bytes, channels must not exceed 65535.
    b[102] = static_cast<char>(channels & 0xFF);
    b[103] = static_cast<char>((channels >> 8) & 0xFF);
    // 25 packed bytes, one for the leading 1 and 24 for three 64-bit values. Appending them one by
    // one avoids the padding that a struct would bring.
    std::string record;
    put<std::uint8_t>(record, 1);
    put<std::uint64_t>(record, 48'000'000'000'000'000ULL);
    // This value and the next are stored as bitwise complements, so a reader has to invert them to
    // get the number back.
    put<std::uint64_t>(record, ~36'000'000'000ULL);
    put<std::uint64_t>(record, ~35'900'000'000ULL);
    b.replace(300, record.size(), record);
    for (int i = 0; i < channels; ++i) put<std::int32_t>(b, count(i, channels));
    return b;
}

// Gives one line for each tag, such as "(0008,0060)  Modality", ending in CR LF. The top-level
// names come from standardElements; the file meta group, the elements nested in sequences, the
// pixel data and the item and delimiter tags are not in that list and are spelled out here.
std::string dicomTags() {
    static constexpr const char* kMeta[] = {"(0002,0000)  FileMetaInformationGroupLength",
                                            "(0002,0001)  FileMetaInformationVersion",
                                            "(0002,0002)  MediaStorageSOPClassUID",
                                            "(0002,0003)  MediaStorageSOPInstanceUID",
                                            "(0002,0010)  TransferSyntaxUID",
                                            "(0002,0012)  ImplementationClassUID",
                                            "(0002,0013)  ImplementationVersionName"};
    std::string text;
    for (const char* line : kMeta) (text += line) += "\r\n";
    char tag[16];
    // Only tags and names are used, so any image size will do.
    for (const Named& n : standardElements(1, 1)) {
        std::snprintf(tag, sizeof tag, "(%04X,%04X)  ", n.e.group, n.e.element);
        text += tag + std::string(n.name) + "\r\n";
    }
    for (const char* line :
         {"(0008,1150)  ReferencedSOPClassUID", "(0008,1155)  ReferencedSOPInstanceUID",
          "(0040,0009)  ScheduledProcedureStepID", "(0040,1001)  RequestedProcedureID",
          "(7FE0,0010)  PixelData", "(FFFE,E000)  Item", "(FFFE,E00D)  ItemDelimitationItem",
          "(FFFE,E0DD)  SequenceDelimitationItem"})
        (text += line) += "\r\n";
    return text;
}

// An N42-2011 file of 10 measurements (1 for the smaller file), each a gamma spectrum of 16384
// channels stored with CountedZeroes, its detector and its calibration.
std::string n42(int divisor) {
    // The divisor cuts the number of spectra but not their length; max keeps one spectrum when the
    // divisor is above 10.
    const int spectra = std::max(1, 10 / divisor), channels = 16384;
    std::string b = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                    "<RadInstrumentData xmlns=\"http://physics.nist.gov/N42/2011/N42\">\r\n"
                    "  <RadDetectorInformation id=\"G\"><RadDetectorCategoryCode>Gamma"
                    "</RadDetectorCategoryCode></RadDetectorInformation>\r\n"
                    "  <EnergyCalibration id=\"E\"><CoefficientValues>-0.5 0.18 2e-8"
                    "</CoefficientValues></EnergyCalibration>\r\n";
    for (int m = 0; m < spectra; ++m) {
        b += "  <RadMeasurement id=\"M" + std::to_string(m) +
             "\"><StartDateTime>2018-11-17T14:05:09Z</StartDateTime>"
             "<RealTimeDuration>PT3600.5S</RealTimeDuration>\r\n"
             "    <Spectrum id=\"S" +
             std::to_string(m) +
             "\" radDetectorInformationReference=\"G\" energyCalibrationReference=\"E\">"
             "<LiveTimeDuration>PT3580.25S</LiveTimeDuration>\r\n"
             "      <ChannelData compressionCode=\"CountedZeroes\">";
        // A run of zeros is written as 0 and its length, so it is held back until the next channel
        // that is not zero, when the length is known.
        int zeros = 0;
        for (int c = 0; c < channels; ++c) {
            // The first 12 channels are forced to zero and count never returns zero, so each
            // spectrum begins with "0 12" and has no other run.
            const std::int32_t v = c < 12 ? 0 : count(c, channels);
            if (v == 0) {
                ++zeros;
                continue;
            }
            if (zeros > 0) b += "0 " + std::to_string(zeros) + " ";
            zeros = 0;
            b += std::to_string(v);
            // Breaks the line by channel index, after 15, 31 and so on, not by the amount written;
            // the first line has the pair for the zeros and four counts.
            b += c % 16 == 15 ? "\r\n" : " ";
        }
        // Writes out a run that reaches the last channel, which the loop itself would leave
        // pending.
        if (zeros > 0) b += "0 " + std::to_string(zeros);
        b += "</ChannelData></Spectrum></RadMeasurement>\r\n";
    }
    return b + "</RadInstrumentData>\r\n";
}

const std::vector<Fixture>& fixtures() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The rows hold the builder functions, not their output, and the sizes in the names are
    // those for a divisor of 1. Rows that stop at the builder leave the last field at its default.
    static const std::vector<Fixture> all = {
        {"CNF 16384 channels", "cnf", "", cnf, true},
        {"CHN 16384 channels", "chn", "", chn, true},
        {"OMDAQ 32767 channels compact", "_", "OMD", omdaq, true},
        {"JCAMP-DX 32767 points DIF/DUP", "jdx", "", jcamp},
        {"Bruker RAW1.01 50000 steps", "raw", "", bruker},
        {"GAML 1 MiB", "gaml", "", gaml},
        {"DICOM 1000 elements", "dcm", "DICOM", dicom},
        {"DICOM sequence 16 MiB", "dcm", "DICOM", dicomSequence},
        {"N42 10 spectra of 16384 channels", "n42", "", n42, true},
    };
    return all;
}

} // namespace trelvo::bench
