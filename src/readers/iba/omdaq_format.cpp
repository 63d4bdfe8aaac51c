/*
 * Locates the header fields of a versioned spectrum file, reads them, and expands the compact
 * channel code into counts. A table of layouts, built at compile time, drives this: omdaqLayout
 * picks the entry for a version, readOMDAQheader reads at its offsets, and omdaqCoded tells from
 * the compression flag and the data length whether decodeOMDAQdata applies. That decoder starts at
 * the reader's current position, so the reader must already stand at the layout's data offset. The
 * remaining functions convert the date, time, target and radiation code between stored and
 * readable form.
 */
#include "readers/iba/omdaq_format.h"

#include "runtime/failure.h"

#include <array>
#include <cstdio>

namespace trelvo {
namespace {

// Each version is told by six constants: the date offset, the beam and ADC anchors, and three
// shifts counted from ADC + 58 (calibration, radiation type, channel data).
struct VersionConstants {
    int date, beam, adc, calibrationShift, radiationShift, dataShift;
};

// clang-format off
constexpr std::array<VersionConstants, kOMDAQversions> kVersions{{
    //  date  beam   adc   cal  rad  data
    {   24,   992,  1050,    2,  23, 122},  //  1
    {   24,   992,  1054,    2,  23, 122},  //  2
    {   24,   992,  1062,    2,  23, 122},  //  3
    {   24,   992,  3612,    2,  23, 128},  //  4
    {   24,   992,  3621,    2, 103, 208},  //  5
    {   35,  3085,  3201,    2, 103, 208},  //  6
    {   35,  3085,  3201,    2, 103, 214},  //  7
    {   35,  3745,  3881,    2, 103, 214},  //  8
    {   35,  3085,  3237,    2, 107, 218},  //  9
    {   35,  3085,  3237,    2, 107, 220},  // 10
    {   35,  3745,  3897,   12, 117, 226},  // 11
    {   35,  3745,  3897,   34, 139, 248},  // 12
    {   35,  3745,  3897,   34, 139, 256},  // 13
}};
// clang-format on

constexpr OMDAQlayout layoutOf(int version) {
    const VersionConstants& c = kVersions[static_cast<std::size_t>(version - 1)];
    // For version 13 the base is 3897 + 58 = 3955, which puts the calibration at 3989, the
    // radiation type at 4094, the geometry at 4096 and the data at 4211.
    const int base = c.adc + 58;
    return OMDAQlayout{c.date,
                       c.date + 19,
                       c.beam,
                       c.adc,
                       base + c.calibrationShift,
                       base + c.radiationShift,
                       base + c.radiationShift + 2,
                       base + c.dataShift,
                       version <= 3 ? 4 : 5};
}

constexpr std::array<OMDAQlayout, kOMDAQversions> makeLayouts() {
    std::array<OMDAQlayout, kOMDAQversions> out{};
    for (int v = 1; v <= kOMDAQversions; ++v) out[static_cast<std::size_t>(v - 1)] = layoutOf(v);
    return out;
}

// Static storage keeps the pointers that omdaqLayout hands out valid after it returns.
constexpr std::array<OMDAQlayout, kOMDAQversions> kLayouts = makeLayouts();

constexpr int kRadiationTypes = 11;
constexpr const char* kRadiationOld[kRadiationTypes] = {
    "PIXE", "RBS ", "STIM", "BETA", "IBIC", "ERDA", "GAMA", "IBIL", "PULS", "NRA ", "TOF "};
constexpr const char* kRadiationNew[kRadiationTypes] = {
    "PIXE", "RBS ", "STIM", "BETA", "IBIC", "ERDA", "GAMA", "IBIL", "NRA ", "PULS", "TOF "};

// A code byte: its kind in the top three bits, its value in the low five.
constexpr int kindOf(std::uint8_t b) {
    return b >> 5;
}
constexpr int valueOf(std::uint8_t b) {
    return b & 0x1F;
}
constexpr int kMultiByte = 5, kSingle = 7; // kind 6 is skipped
constexpr int kMaxGroups = 6;              // 30 bits

constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The length is tested at each digit, so a short text gives false instead of a read past its end.
// After false, value may hold the digits read so far.
bool digitsAt(std::string_view t, std::size_t from, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (i >= t.size() || t[i] < '0' || t[i] > '9') return false;
        value = value * 10 + (t[i] - '0');
    }
    return true;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The month must be 1 to 12, as it indexes the table unchecked.
int daysIn(int month, int year) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// Keeps the last two digits of a value that must not be negative: 7 gives "07", 123 gives "23".
std::string twoDigits(int v) {
    return std::string{static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

} // namespace

std::string omdaqDateText(const DateTime& t) {
    std::string year = std::to_string(t.year);
    // Zero padding holds the date at the 11 characters that readOMDAQdate demands.
    if (year.size() < 4) year.insert(0, 4 - year.size(), '0');
    return twoDigits(t.day) + "-" + kMonths[(t.month + 11) % 12] + "-" + year;
}

std::string omdaqTimeText(const DateTime& t) {
    return twoDigits(t.hour) + ":" + twoDigits(t.minute);
}

// The fields of t are set only after every check has passed, so a rejected text leaves t as it
// was. The time fields are not touched, and one DateTime can be filled by this and readOMDAQtime
// in either order.
bool readOMDAQdate(std::string_view text, DateTime& t) {
    int day = 0, year = 0;
    if (text.size() != 11 || text[2] != '-' || text[6] != '-') return false;
    if (!digitsAt(text, 0, 2, day) || !digitsAt(text, 7, 4, year) || year < 100) return false;
    int month = 0;
    for (int m = 0; m < 12 && !month; ++m)
        if (lower(text[3]) == lower(kMonths[m][0]) && lower(text[4]) == kMonths[m][1] &&
            lower(text[5]) == kMonths[m][2])
            month = m + 1;
    // The month test must come first: a month of 0 would make daysIn read before its table.
    if (!month || day < 1 || day > daysIn(month, year)) return false;
    t.year = year;
    t.month = month;
    t.day = day;
    return true;
}

bool readOMDAQtime(std::string_view text, DateTime& t) {
    int hour = 0, minute = 0;
    if (text.size() != 5 || text[2] != ':' || !digitsAt(text, 0, 2, hour) ||
        !digitsAt(text, 3, 2, minute))
        return false;
    if (hour > 23 || minute > 59) return false;
    t.hour = hour;
    t.minute = minute;
    t.second = 0;
    return true;
}

namespace {
std::string rejectionText(OMDAQrejection::Why why, int value) {
    if (why == OMDAQrejection::Why::Version)
        return "OMDAQ header type " + std::to_string(value) + " not recognized";
    // Room for seven digits and the terminator; a signature byte needs at most two.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(value));
    return std::string("Unknown signature found: ") + hex + ". This is not a valid OMDAQ file!";
}
} // namespace

OMDAQrejection::OMDAQrejection(Why why, int value)
    : Failure(err::BadRecord, rejectionText(why, value)), why_(why), value_(value) {}

std::string omdaqTarget(std::string t) {
    for (char& c : t) {
        // Where char is signed, bytes above 127 would compare as negative and all turn into blanks
        // without this cast.
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u > 176) c = ' ';
    }
    const std::size_t first = t.find_first_not_of(' ');
    // A text of blanks alone, or an empty one, has no first character to keep, and substr would
    // throw on npos.
    if (first == std::string::npos) return "";
    return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

const OMDAQlayout* omdaqLayout(int version) {
    if (version < 1 || version > kOMDAQversions) return nullptr;
    return &kLayouts[static_cast<std::size_t>(version - 1)];
}

const char* radiationName(int version, int code) {
    if (code < 0 || code >= kRadiationTypes) fail(err::BadRecord);
    return (version <= 4 ? kRadiationOld : kRadiationNew)[code];
}

OMDAQheader readOMDAQheader(const ByteFile& in, int version, const OMDAQlayout& l) {
    OMDAQheader h;
    h.version = version;
    h.nChannels = in.i16(4);
    h.date = in.text(l.date, 19);
    h.target = in.text(l.target, 81);
    h.beamEnergy = in.f32(l.beam);
    h.z = in.i16(l.beam + 4);
    h.a = in.i16(l.beam + 6);
    h.q = in.i16(l.beam + 8);
    // The fields are packed without padding: three 2-byte values end at offset 10, where the
    // 4-byte ones begin. They are therefore read one by one at explicit offsets.
    h.elapsed = in.i32(l.beam + 10);
    h.chargePulses = in.i32(l.beam + 14);
    h.runTime = in.i32(l.beam + 18);
    h.liveTime = in.i32(l.beam + 22);
    h.ch0LiveTime = in.i32(l.beam + 26);
    h.chargeFactor = in.f32(l.beam + 30);
    h.chargePerPulse = in.f32(l.beam + 34);
    h.adc = in.i16(l.adc);
    h.compression = in.i16(l.adc + 2);
    h.maxCounts = in.i32(l.adc + 4);
    h.totalCounts = in.i32(l.adc + 8);
    for (int i = 0; i < 3; ++i) h.calibration[i] = in.f32(l.calibration + 4 * i);
    h.radiationType = in.i16(l.radiation);
    // With four stored values, the fifth element keeps its initial 0.
    for (int i = 0; i < l.geometryValues; ++i) h.geometry[i] = in.f32(l.geometry + 4 * i);
    return h;
}

bool omdaqCoded(std::int16_t compression, std::int64_t dataLength, long n) {
    // With n = 1024 and a flag of 0, 4096 data bytes or more mean plain Longs, while 4095 mean the
    // code.
    return compression != 0 || dataLength < 4LL * n;
}

OMDAQdata decodeOMDAQdata(ByteFile& in, long n) {
    OMDAQdata d;
    // A header can hold a negative channel count; it gives an empty result here, and the loop
    // below does not run.
    d.counts.assign(n > 0 ? static_cast<std::size_t>(n) : 0, 0);
    const std::string& b = in.bytes();
    std::int64_t pos = in.position();
    auto next = [&](std::uint8_t& byte) {
        if (pos < 0 || pos >= in.length()) return false;
        byte = static_cast<std::uint8_t>(b[static_cast<std::size_t>(pos++)]);
        return true;
    };
    long i = 0; // channels filled
    while (i < n) {
        std::uint8_t code;
        if (!next(code)) {
            // Running out of bytes between two codes is no failure: the channels left over stay 0,
            // and filled tells where the data stopped.
            d.earlyEnd = true;
            break;
        }
        const int kind = kindOf(code);
        const int v = valueOf(code);
        if (kind < kMultiByte) { // a run of v channels holding the kind itself
            // 0x43 has kind 2 and value 3, so three channels get 2. A run reaching beyond channel
            // n is cut there, and a run of length 0 uses up its byte without filling a channel.
            for (int r = 0; r < v && i < n; ++r) d.counts[static_cast<std::size_t>(i++)] = kind;
        } else if (kind == kMultiByte) {
            // The lowest five bits come first, and a further byte follows as long as the kind
            // stays 5. The bytes 0xA8 0x1F give 8 + 31 x 32 = 1000.
            std::int32_t count = v;
            std::int32_t weight = 32;
            for (int groups = 1;; ++groups) {
                std::uint8_t more;
                if (!next(more)) fail(err::BadRecord); // the file ends inside the count
                // Here groups + 1 is the number of groups read, this byte included. A sixth group
                // that asks for a seventh is refused, which keeps the count below 2^30 and the sum
                // within 32 bits.
                if (kindOf(more) == kMultiByte && groups + 1 == kMaxGroups) fail(err::BadRecord);
                count += valueOf(more) * weight;
                if (kindOf(more) != kMultiByte) break;
                weight *= 32;
            }
            d.counts[static_cast<std::size_t>(i++)] = count;
        } else if (kind == kSingle) {
            d.counts[static_cast<std::size_t>(i++)] = v;
        } // kind 6 fills nothing
    }
    // Decoding moved only the local pos, so the reader is now set just after the last byte used.
    in.seek(pos);
    d.filled = i;
    return d;
}

} // namespace trelvo
