// OMDAQ files built in the tests: the fields of a header placed at the anchors of its version
// (the anchors written out here, independent of the reader's own table).
#pragma once

#include <cstdint>
#include <string>

#include "support/fixtures.h"

namespace trelvo::test {

// Offsets count from byte 0 of the file. The one for data is also the length of the header, since
// the counts follow it directly.
struct OmdaqAnchors {
    int date, target, beam, adc, calibration, radiation, geometry, data;
};

// clang-format off
inline constexpr OmdaqAnchors kOmdaqAnchors[13] = {
    {24, 43,  992, 1050, 1110, 1131, 1133, 1230},
    {24, 43,  992, 1054, 1114, 1135, 1137, 1234},
    {24, 43,  992, 1062, 1122, 1143, 1145, 1242},
    {24, 43,  992, 3612, 3672, 3693, 3695, 3798},
    {24, 43,  992, 3621, 3681, 3782, 3784, 3887},
    {35, 54, 3085, 3201, 3261, 3362, 3364, 3467},
    {35, 54, 3085, 3201, 3261, 3362, 3364, 3473},
    {35, 54, 3745, 3881, 3941, 4042, 4044, 4153},
    {35, 54, 3085, 3237, 3297, 3402, 3404, 3513},
    {35, 54, 3085, 3237, 3297, 3402, 3404, 3515},
    {35, 54, 3745, 3897, 3967, 4072, 4074, 4181},
    {35, 54, 3745, 3897, 3989, 4094, 4096, 4203},
    {35, 54, 3745, 3897, 3989, 4094, 4096, 4211},
};
// clang-format on

// A measurement: an alpha beam on "Sample A", ten channels of plain data.
struct OmdaqFields {
    // Must lie between 1 and 13, because it picks the row of the anchor table.
    int version = 4;
    std::uint8_t signature = 0x42;
    std::int16_t n = 10;
    // The length is given because the text holds two zero bytes, at which a plain literal would
    // end: 11 characters of date, 2 zeros, a blank and 5 of time make 19.
    std::string date = std::string("07-Mar-2011\0\0 10:15", 19);
    std::string target = std::string("\x01Sample A\xB0\xC0  ") + std::string(20, '\0');
    float energy = 2.5f;
    // The widths of these types agree with the steps between the offsets in omdaqHeader, two bytes
    // for a 16-bit field and four for a Long or a float. A changed type would run into its
    // neighbour or leave a gap.
    std::int16_t z = 2, a = 4, q = 1;
    std::int32_t elapsed = 3725, pulses = 1000, run = 10000000, live = 9950000, ch0 = 0;
    float factor = 1.0f, perPulse = 1e-12f;
    std::int16_t adc = 2, compression = 0;
    // These two are free test values and are not computed from the channel data, whose sum is far
    // larger than 1234.
    std::int32_t maximum = 500, total = 1234;
    float calibration[3] = {20.5f, 2.25f, 7.0f};
    std::int16_t radiation = 8;
    float geometry[5] = {50.0f, 30.0f, 135.0f, 0.0f, -5.0f};
};

// Starts from zero bytes up to the data anchor and writes each field over them, so the gaps
// between fields read as zero and counts appended to the result begin at the right place.
inline std::string omdaqHeader(const OmdaqFields& f) {
    const OmdaqAnchors& a = kOmdaqAnchors[f.version - 1];
    std::string b(static_cast<std::size_t>(a.data), '\0');
    b[0] = static_cast<char>(f.version);
    b[1] = static_cast<char>(f.signature);
    putAt(b, 4, f.n);
    // As many bytes are replaced as are put in, so the length stays the same and the later anchors
    // still hold.
    b.replace(static_cast<std::size_t>(a.date), f.date.size(), f.date);
    b.replace(static_cast<std::size_t>(a.target), f.target.size(), f.target);
    const auto p = static_cast<std::size_t>(a.beam);
    putAt(b, p, f.energy);
    putAt(b, p + 4, f.z);
    putAt(b, p + 6, f.a);
    putAt(b, p + 8, f.q);
    putAt(b, p + 10, f.elapsed);
    putAt(b, p + 14, f.pulses);
    putAt(b, p + 18, f.run);
    putAt(b, p + 22, f.live);
    putAt(b, p + 26, f.ch0);
    putAt(b, p + 30, f.factor);
    putAt(b, p + 34, f.perPulse);
    const auto k = static_cast<std::size_t>(a.adc);
    putAt(b, k, f.adc);
    putAt(b, k + 2, f.compression);
    putAt(b, k + 4, f.maximum);
    putAt(b, k + 8, f.total);
    for (std::size_t i = 0; i < 3; ++i)
        putAt(b, static_cast<std::size_t>(a.calibration) + 4 * i, f.calibration[i]);
    putAt(b, static_cast<std::size_t>(a.radiation), f.radiation);
    // Versions 1 to 3 hold four geometry values. The fifth is left out, and its bytes stay zero.
    const std::size_t values = f.version <= 3 ? 4 : 5;
    for (std::size_t i = 0; i < values; ++i)
        putAt(b, static_cast<std::size_t>(a.geometry) + 4 * i, f.geometry[i]);
    return b;
}

// Plain channel data: the counts as Longs.
inline std::string omdaqLongs(std::initializer_list<std::int32_t> counts) {
    // No number of counts is stored with them; a reader has to take it from the header field n.
    std::string b;
    for (std::int32_t c : counts) putI32(b, c);
    return b;
}

inline const std::string kTenCounts = omdaqLongs({5, 0, 7, 100, 12345678, 3, 2, 1, 9, 10});
// A count takes at least eight characters, its leading blank included, with eight counts to a
// line. 12345678 needs nine, so the columns after it shift by one. The short last line has no line
// end.
inline const std::string kTenCountsBlock =
    "       5       0       7     100 12345678       3       2       1\r\n       9      10";

} // namespace trelvo::test
