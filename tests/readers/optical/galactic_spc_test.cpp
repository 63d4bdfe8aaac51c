/*
 * Builds SPC spectrum files byte by byte, converts them and compares the header text, two-column
 * data files, messages and decoded values with results worked out by hand. The builders near the
 * top make a file header, subheaders and runs of 4-byte values; the tests join these in the order
 * of the file layout. The bytes then go through renderFile with decodeSpc and renderSpc, through
 * RunBatch where batch behaviour matters, or straight into decodeSpc when the decoded structure is
 * under test. The old LabCalc layout, rejected kinds of file, damaged input and random bytes have
 * tests of their own.
 */
#include "readers/optical/optical.h"

#include "app/driver.h"
#include "model/source.h"
#include "outputs/optical/optical.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <tuple>

namespace trelvo {
namespace {

using test::Bench;
using test::crlf;
using test::putAt;
using test::readBytes;
using test::writeBytes;

// The minute takes 6 bits, the hour 5, the day 5 and the month 4, with the year above them. For
// 2003-02-07 09:05 that is 7D3 hex, then 2, then 3800 + 240 + 5 hex = 3A45, so the header file
// shows 7D323A45. The fields are not masked, so a value too wide for its field would spill into
// the next one.
std::uint32_t packedDate(unsigned year, unsigned month, unsigned day, unsigned hour,
                         unsigned minute) {
    return year << 20 | month << 16 | day << 11 | hour << 6 | minute;
}

// The 512-byte file header; the caller appends the X array, the measurement header and Y.
std::string spcHeader(std::uint8_t flags, std::uint8_t exponent, std::int32_t n, double firstX,
                      double lastX, std::uint32_t date = packedDate(2003, 2, 7, 9, 5),
                      std::uint8_t version = 0x4B) {
    // Fields not written below stay zero. Tests patch some of them afterwards: the subfile count
    // at 24, the unit codes at 28 to 30 and the axis label text from 218.
    std::string b(512, '\0');
    b[0] = static_cast<char>(flags);
    b[1] = static_cast<char>(version);
    // This byte gives the line "Experiment : 3" expected in the header files of the new format.
    b[2] = 3;
    b[3] = static_cast<char>(exponent);
    // When flags 64 and 128 are both set, the tests put the offset of the subfile directory in
    // this field instead of a point count, and 0 there is reported as "none".
    putAt<std::int32_t>(b, 4, n);
    putAt<double>(b, 8, firstX);
    putAt<double>(b, 16, lastX);
    putAt<std::uint32_t>(b, 32, date);
    return b;
}

// Filled with 11 hex rather than zeros, so its exponent byte would read as 17. The values expected
// from single-spectrum files follow the exponent in the file header, so a reader that scaled by
// this block instead would fail the tests.
const std::string kSubheader(32, '\x11');

// A two-column line: the Y text begins at column 20.
std::string row(std::string x, const std::string& y) {
    // Pads to 19 characters, and would also cut a longer X text. The first character of the Y text
    // is its sign place, a blank or a minus, which is why positive values are passed with a
    // leading space.
    x.resize(19, ' ');
    return x + y;
}

// These three lines fit files whose flags lack 1, 4 and 128: flag 1 changes the precision line, 4
// the measurement line and 128 the line about the kind of values.
const std::string kSingleLines =
    crlf({"File has single measurement", "File is Y-only  values", "Y data with 32-bit precision"});

TEST(SpcReader, EvenlySpacedSinglesGiveHeaderAndTwoColumnFile) {
    Bench b;
    std::string f = spcHeader(0, 128, 3, 100, 300) + kSubheader;
    // Exponent 128 in the header marks the Y values as Singles, which are taken without scaling.
    // The third value has more digits than are printed for a Single: 12345678 comes out with seven
    // significant digits as 1.234568E+07.
    for (float y : {1.5f, -0.25f, 12345678.0f}) test::putF32(f, y);
    std::string path = b.file("even.spc");
    writeBytes(path, f);

    renderFile(renderSpc, decodeSpc, path, b.s);

    // The X step is derived, not stored: (300 - 100) / (3 - 1) = 100, which also gives the middle
    // X value of 200 in the data file.
    EXPECT_EQ(readBytes(b.file("even.hdr")),
              kSingleLines +
                  crlf({"File of type 0: Y only data stored in 32-bit precision", "SPC version: 4B",
                        "Experiment : 3", "Exponent is: 128", "Number of data points : 3",
                        "1st_X, last_X, X-step : 100 300 100", "Compressed data string: 7D323A45",
                        "Decompressed date is  : 2003Feb07, Time (hh:mm): 09:05"}));
    EXPECT_EQ(readBytes(b.file("even.odf")),
              crlf({row(" 100", " 1.5"), row(" 200", "-.25"), row(" 300", " 1.234568E+07")}));
    EXPECT_TRUE(b.host.messages.empty());
}

TEST(SpcReader, StoredXArrayAndScaledLongs) {
    struct Case {
        std::uint8_t exponent;
        std::int32_t stored;
        const char* y;
    };
    // A 32-bit Y value is the stored Long x 2^(e - 32). With exponent 16, 65536 x 2^-16 = 1; with
    // exponent 0, -2^30 x 2^-32 = -.25, so 0 is an ordinary exponent and not a sign that scaling
    // is off.
    const Case cases[] = {
        {16, 65536, " 1"},
        {248, 1 << 24, " 1.52587890625E-05"}, // -8 as a signed byte: 2^24 x 2^-8 / 2^32 = 2^-16
        {0, -(1 << 30), "-.25"},
    };
    for (const Case& c : cases) {
        Bench b;
        // The X range in the header is left at 0 to 0, so the X values expected below can come
        // only from the stored array, which sits between the file header and the subheader.
        std::string f = spcHeader(128, c.exponent, 2, 0, 0, packedDate(1986, 1, 9, 8, 47));
        for (float x : {0.5f, 1.0e-7f}) test::putF32(f, x);
        f += kSubheader;
        test::putI32(f, c.stored);
        // In the last case this is -2^31, the lowest value a Long can hold, and it must still
        // scale to -.5 without a change of sign.
        test::putI32(f, 2 * c.stored);
        std::string path = b.file("xy.spc");
        writeBytes(path, f);

        renderFile(renderSpc, decodeSpc, path, b.s);

        // The header file prints the exponent as the unsigned byte, 248, although the scaling
        // treats the same byte as -8.
        EXPECT_EQ(readBytes(b.file("xy.hdr")),
                  crlf({"File has single measurement", "File is {XY} values",
                        "Y data with 32-bit precision", "File of type 128: XY data",
                        "SPC version: 4B", "Experiment : 3",
                        "Exponent is: " + std::to_string(c.exponent), "Number of data points : 2",
                        "1st_X, last_X, X-step : 0 0 0", "Compressed data string: 7C214A2F",
                        "Decompressed date is  : 1986Jan09, Time (hh:mm): 08:47"}));
        const std::string y = c.y;
        const std::string y2 = c.exponent == 16    ? " 2"
                               : c.exponent == 248 ? " 3.0517578125E-05"
                                                   : "-.5";
        EXPECT_EQ(readBytes(b.file("xy.odf")), crlf({row(" .5", y), row(" 1E-07", y2)}))
            << int(c.exponent);
    }
}

TEST(SpcReader, UnsupportedFilesAreRejected) {
    struct Case {
        std::uint8_t flags, version;
        std::string lines; // the description lines and the rejection
    };
    // Flags 8, 16 and 64 without flag 4 are turned away as multifiles, while 9 (8 + 1) and 200
    // (128 + 64 + 8) get the "not single measurement" wording. The last case has flags that would
    // be read in the new format, so it is the version byte 77 together with stored X values that
    // decides there.
    const Case cases[] = {
        {64, 0x4B,
         kSingleLines + crlf({"File of type 64: multifile. Conversion not yet possible!"})},
        {16, 0x4B,
         kSingleLines + crlf({"File of type 16: multifile. Conversion not yet possible!"})},
        {8, 0x4B, kSingleLines + crlf({"File of type 8: multifile. Conversion not yet possible!"})},
        {9, 0x4B,
         crlf({"File has single measurement", "File is Y-only  values",
               "Y data with 16-bit precision",
               "File of type 9: not single measurement. Conversion not yet possible!"})},
        {200, 0x4B, // its own X values, Z in random order: the bits of a multifile
         crlf({"File has single measurement", "File is {XY} values", "Y data with 32-bit precision",
               "File of type 200: not single measurement. Conversion not yet possible!"})},
        {128, 77,
         crlf({"File has single measurement", "File is {XY} values", "Y data with 32-bit precision",
               "Old format (LabCalc) version. Conversion not possible!"})},
    };
    for (const Case& c : cases) {
        Bench b;
        std::string f =
            spcHeader(c.flags, 128, 2, 1, 2, 0, c.version) + kSubheader + std::string(8, '\0');
        std::string path = b.file("r.spc");
        writeBytes(path, f);
        b.s.DsGr = true;

        renderFile(renderSpc, decodeSpc, path, b.s);

        // A rejection is not a thrown failure at this level: renderFile returns, and the header
        // file keeps the description lines with the reason as the last one.
        EXPECT_EQ(readBytes(b.file("r.hdr")), c.lines) << int(c.flags);
        ASSERT_EQ(b.host.messages.size(), 1u);
        // Takes the last line with its line end. The search starts at size - 3, one place before
        // the closing CR LF, so it finds the line end in front of the last line; adding 2 steps
        // over it. This needs at least two lines, which every case has.
        const std::string last = c.lines.substr(c.lines.rfind("\r\n", c.lines.size() - 3) + 2);
        EXPECT_EQ(b.host.messages[0].text + "\r\n", last);
        EXPECT_EQ(b.host.messages[0].icon, Icon::Critical);
        EXPECT_FALSE(std::filesystem::exists(b.file("r.odf"))) << int(c.flags);
        EXPECT_TRUE(b.s.DsGr); // the option stays as the user set it
    }
}

// A subheader: the subfile's exponent, its Z value and (for {XY} multifiles) its points.
std::string subheader(std::uint8_t exponent, float z, std::int32_t points = 0) {
    // Zero-filled, unlike kSubheader, because here the exponent, Z and point count are meant to be
    // read. The float at 8 differs from Z by 1, so a reader that took Z from the wrong offset
    // would give a wrong subfile line.
    std::string h(32, '\0');
    h[1] = static_cast<char>(exponent);
    putAt<float>(h, 4, z);
    putAt<float>(h, 8, z + 1);
    putAt<std::int32_t>(h, 16, points);
    return h;
}

std::string singles(const std::vector<float>& v) {
    std::string b;
    for (float f : v) test::putF32(b, f);
    return b;
}

std::string longs(const std::vector<std::int32_t>& v) {
    std::string b;
    for (std::int32_t i : v) test::putI32(b, i);
    return b;
}

// The lines of the header file that every file of the new format gets after its type line.
std::string commonLines(std::uint8_t exponent, const std::string& points, const std::string& x) {
    // The date text belongs to the default date of spcHeader, so a test that passes another date
    // cannot use these lines.
    return crlf({"SPC version: 4B", "Experiment : 3", "Exponent is: " + std::to_string(exponent),
                 points, x, "Compressed data string: 7D323A45",
                 "Decompressed date is  : 2003Feb07, Time (hh:mm): 09:05"});
}

// Single spectra that were turned away before: axis labels (flag 32), 16-bit Y values (flag 1,
// Y = Integer x 2^(e - 16)), and an XY file with flag 2.
TEST(SpcReader, SingleSpectraOfOtherFlags) {
    struct Case {
        std::uint8_t flags, exponent;
        std::string data; // after the 512-byte header
        std::string description, typeLine, odf;
    };
    std::string shorts;
    // Writing at the current end appends, so the string grows by two bytes per value. The set
    // includes -32768, the lowest 16-bit value, to check that the sign is kept.
    for (std::int16_t v : {std::int16_t{256}, std::int16_t{-32768}, std::int16_t{3}})
        putAt<std::int16_t>(shorts, shorts.size(), v);
    // For 16-bit values with exponent 12 the factor is 2^-4: 256 gives 16, -32768 gives -2048 and
    // 3 gives .1875. With exponent 20 it is 2^4, so the same bytes give 4096, -524288 and 48.
    const Case cases[] = {
        {32, 16, kSubheader + longs({65536, -131072, 3 << 16}), "File is Y-only  values",
         "File of type 32: Y only data stored in 32-bit precision",
         crlf({row(" 100", " 1"), row(" 200", "-2"), row(" 300", " 3")})},
        {1, 12, kSubheader + shorts, "File is Y-only  values",
         "File of type 1: Y only data stored in 16-bit precision",
         crlf({row(" 100", " 16"), row(" 200", "-2048"), row(" 300", " .1875")})},
        {129, 20, singles({5, 6, 7.5f}) + kSubheader + shorts, "File is {XY} values",
         "File of type 129: XY data",
         crlf({row(" 5", " 4096"), row(" 6", "-524288"), row(" 7.5", " 48")})},
        {130, 128, singles({5, 6, 7.5f}) + kSubheader + singles({1, 2, 3}), "File is {XY} values",
         "File of type 130: XY data", crlf({row(" 5", " 1"), row(" 6", " 2"), row(" 7.5", " 3")})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.flags));
        Bench b;
        std::string path = b.file("s.spc");
        writeBytes(path, spcHeader(c.flags, c.exponent, 3, 100, 300) + c.data);

        renderFile(renderSpc, decodeSpc, path, b.s);

        // The range line repeats the header's 100 to 300 with its computed step even for the XY
        // cases, whose own X array runs from 5 to 7.5.
        EXPECT_EQ(
            readBytes(b.file("s.hdr")),
            crlf({"File has single measurement", c.description,
                  c.flags & 1 ? "Y data with 16-bit precision" : "Y data with 32-bit precision",
                  c.typeLine}) +
                commonLines(c.exponent, "Number of data points : 3",
                            "1st_X, last_X, X-step : 100 300 100"));
        EXPECT_EQ(readBytes(b.file("s.odf")), c.odf);
        EXPECT_TRUE(b.host.messages.empty());
    }
}

// One spectrum as a subfile of its own X values (flags 64 and 128 without 4): the subheader
// gives the point count, the X array follows it, then the Y values in any of their codings;
// the Long at 4 is where a subfile directory would be.
TEST(SpcReader, SingleSpectrumWithItsOwnXValues) {
    std::string shorts;
    for (std::int16_t v : {std::int16_t{3768}, std::int16_t{-2}, std::int16_t{1}})
        putAt<std::int16_t>(shorts, shorts.size(), v);
    const std::string x = singles({42, 43.5f, 413});
    struct Case {
        std::uint8_t flags, exponent;
        std::int32_t directory;
        std::string data; // after the 512-byte header
        std::string precision, exponentLine, directoryLine, odf;
    };
    // The subfile takes 32 + 12 + 12 = 56 bytes, so a directory placed after it starts at 512 + 56
    // = 568.
    const std::string withDirectory = subheader(128, 0, 3) + x + singles({1.5f, -2, 1e-9f});
    // The cases go through Singles, Longs and 16-bit values, the last with exponent 15, where 3768
    // x 2^-1 = 1884. C0 hex is 64 + 128; E1 adds 32 and 1, and C2 adds 2. A directory entry takes
    // 12 bytes: the subfile's offset, its size and a last 4-byte field.
    const Case cases[] = {
        {0xC0, 128, 0, subheader(128, 0, 3) + x + singles({1.5f, -2, 1e-9f}), "32-bit", "128",
         "none", crlf({row(" 42", " 1.5"), row(" 43.5", "-2"), row(" 413", " 1E-09")})},
        {0xC0, 16, 0, subheader(16, 0, 3) + x + longs({65536, -131072, 3 << 16}), "32-bit", "16",
         "none", crlf({row(" 42", " 1"), row(" 43.5", "-2"), row(" 413", " 3")})},
        {0xE1, 15, 0, subheader(15, 0, 3) + x + shorts + "a copy the directory does not name",
         "16-bit", "15", "none",
         crlf({row(" 42", " 1884"), row(" 43.5", "-1"), row(" 413", " .5")})},
        {0xC2, 128, 512 + static_cast<std::int32_t>(withDirectory.size()),
         withDirectory + longs({512, static_cast<std::int32_t>(withDirectory.size()), 0}), "32-bit",
         "128", std::to_string(512 + withDirectory.size()),
         crlf({row(" 42", " 1.5"), row(" 43.5", "-2"), row(" 413", " 1E-09")})},
        // a point count where the directory would be: the subfile follows the header all the same
        {0xC0, 128, 3, withDirectory, "32-bit", "128", "3",
         crlf({row(" 42", " 1.5"), row(" 43.5", "-2"), row(" 413", " 1E-09")})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.flags));
        Bench b;
        std::string header = spcHeader(c.flags, c.exponent, c.directory, 42, 413);
        header[28] = 9; // X in m/z
        // The label text starts with a zero byte, so the X label is empty and the second label
        // names the Y axis. X therefore still gets its unit from the code at 28. The replacement
        // is 11 bytes for 11, which keeps the header at 512 bytes.
        if (c.flags & 32) header.replace(218, 11, std::string("\0Abundance\0", 11));
        std::string path = b.file("ms.spc");
        writeBytes(path, header + c.data);
        b.add({path});
        b.s.DsGr = true;

        RunBatch(b.s);

        // With an X array in the subfile there is no fixed step, so the range line has just the
        // two ends, and a line for the directory offset is added before the point count.
        EXPECT_EQ(
            readBytes(b.file("ms.hdr")),
            crlf({"File has single measurement", "File is {XY} values",
                  "Y data with " + c.precision + " precision",
                  "File of type " + std::to_string(c.flags) + ": XY data with its own X array",
                  "SPC version: 4B", "Experiment : 3", "Exponent is: " + c.exponentLine,
                  "Subfile directory at  : " + c.directoryLine, "Number of data points : 3",
                  "1st_X, last_X         : 42 413", "Compressed data string: 7D323A45",
                  "Decompressed date is  : 2003Feb07, Time (hh:mm): 09:05"}));
        EXPECT_EQ(readBytes(b.file("ms.odf")), c.odf);
        EXPECT_TRUE(b.host.messages.empty());
        // DsGr is on and the spectrum gives a single data file, so the batch passes one plot to
        // the host; the multifile test below expects none.
        ASSERT_EQ(b.host.plots.size(), 1u);

        // Decoding the same file directly gives the X values and units as the decoder holds them,
        // without the rounding and layout of the text files.
        const Decoded d = decodeSpc(Source::file(path));
        ASSERT_EQ(d.spectra.size(), 1u);
        EXPECT_EQ(d.spectra[0].x, (std::vector<double>{42, 43.5, 413}));
        EXPECT_EQ(d.spectra[0].xUnit, "Mass (M/z)");
        EXPECT_EQ(d.spectra[0].yUnit, c.flags & 32 ? "Abundance" : "Arbitrary Intensity");
    }

    // a subfile that declares no points, or whose values the file does not hold
    const struct {
        const char* what;
        std::string data;
        int failure;
    } bad[] = {
        {"no points", subheader(128, 0, 0) + x, err::Subscript},
        {"X values cut short", subheader(128, 0, 3) + singles({42, 43.5f}), err::PastEnd},
        {"Y values cut short", subheader(128, 0, 3) + x + singles({1, 2}), err::PastEnd},
        {"no subheader", std::string(20, '\0'), err::PastEnd},
    };
    // A declared count of zero is a subscript failure, while values or a subheader that run past
    // the last byte are a past-end failure.
    for (const auto& c : bad) {
        Bench b;
        std::string path = b.file("bad.spc");
        writeBytes(path, spcHeader(0xC0, 128, 0, 42, 413) + c.data);
        EXPECT_EQ(test::failureOf([&] { renderFile(renderSpc, decodeSpc, path, b.s); }), c.failure)
            << c.what;
        EXPECT_FALSE(std::filesystem::exists(b.file("bad.odf"))) << c.what;
        // The header file must be missing as well. Decoding has to succeed as a whole before
        // anything is written, which is the opposite of a rejection, where the header file is
        // kept.
        EXPECT_FALSE(std::filesystem::exists(b.file("bad.hdr"))) << c.what;
    }
}

// A multifile: one two-column file per subfile, each scaled by its own subheader's exponent
// (an exponent of 0 there is 0, not the file's), the subfiles listed in the header file.
TEST(SpcReader, MultifileGivesATwoColumnFilePerSubfile) {
    Bench b;
    // The header exponent 255 matches none of the subheaders, so a subfile scaled by it would show
    // at once. Flag 16, turned away on its own, is accepted together with flag 4.
    std::string f = spcHeader(4 | 16, 255, 2, 10, 20);
    putAt<std::int32_t>(f, 24, 3);
    f += subheader(16, 0.5f) + longs({65536, 131072});
    // 2^30 with exponent 0 gives 2^30 / 2^32 = .25, while the subfile before it gets 65536 x 2^-16
    // = 1 from exponent 16.
    f += subheader(0, 2) + longs({1 << 30, -(1 << 30)});
    f += subheader(128, 7.25f) + singles({1.5f, -2});
    // The count of 3 at offset 24 ends the reading, so the bytes that follow must not be taken for
    // a fourth subfile.
    f += "log text after the subfiles";
    std::string path = b.file("m.spc");
    writeBytes(path, f);
    b.add({path});
    b.s.DsGr = true;

    RunBatch(b.s);

    EXPECT_EQ(
        readBytes(b.file("m.hdr")),
        crlf({"File has multiple measurements", "File is one-X set, multiple-Y",
              "Y data with 32-bit precision",
              "File of type 20: multifile, Y only data stored in 32-bit precision"}) +
            commonLines(255, "Number of data points : 2", "1st_X, last_X, X-step : 10 20 10") +
            crlf({"Number of subfiles    : 3", "Subfile 1: Z = .5, 2 points",
                  "Subfile 2: Z = 2, 2 points", "Subfile 3: Z = 7.25, 2 points"}));
    EXPECT_EQ(readBytes(b.file("m_1.odf")), crlf({row(" 10", " 1"), row(" 20", " 2")}));
    EXPECT_EQ(readBytes(b.file("m_2.odf")), crlf({row(" 10", " .25"), row(" 20", "-.25")}));
    EXPECT_EQ(readBytes(b.file("m_3.odf")), crlf({row(" 10", " 1.5"), row(" 20", "-2")}));
    EXPECT_FALSE(std::filesystem::exists(b.file("m.odf")));
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_TRUE(b.host.plots.empty()); // several files: nothing under the two-column path
    EXPECT_EQ(b.s.statusText, "Finished 1 files");
}

// Multifiles with X values: one X array for all (flag 128), or an X array and a point count
// in each subfile (flags 64 and 128), found through the subfile directory where there is one.
TEST(SpcReader, MultifilesWithXValues) {
    const std::string one = crlf({row(" 1", " 1"), row(" 2", " 2")});
    const std::string two = crlf({row(" 3", " 3"), row(" 4", " 4"), row(" 5", " 5")});
    Bench b;
    { // one X array
        std::string f = spcHeader(4 | 128, 128, 2, 1, 2);
        putAt<std::int32_t>(f, 24, 2);
        // The shared X array comes once, right after the file header, and each subfile is then a
        // 32-byte subheader followed by its Y values alone.
        f += singles({1, 2}) + subheader(128, 0) + singles({1, 2}) + subheader(128, 1) +
             singles({3, 4});
        std::string path = b.file("xyy.spc");
        writeBytes(path, f);
        renderFile(renderSpc, decodeSpc, path, b.s);
        EXPECT_EQ(readBytes(b.file("xyy_1.odf")), one);
        EXPECT_EQ(readBytes(b.file("xyy_2.odf")), crlf({row(" 1", " 3"), row(" 2", " 4")}));
        const std::string hdr = readBytes(b.file("xyy.hdr"));
        EXPECT_NE(hdr.find("File of type 132: multifile, XY data with one X array\r\n"),
                  std::string::npos);
    }
    // The two subfiles differ in length and in Z, so a mix-up of their order or of their point
    // counts changes both the data files and the subfile lines.
    const std::string first = subheader(128, 4, 2) + singles({1, 2}) + singles({1, 2});
    const std::string second = subheader(128, 9, 3) + singles({3, 4, 5}) + singles({3, 4, 5});
    const std::string tail = crlf(
        {"Number of subfiles    : 2", "Subfile 1: Z = 4, 2 points", "Subfile 2: Z = 9, 3 points"});
    { // an X array per subfile, one after the other
        std::string f = spcHeader(4 | 64 | 128, 128, 0, 1, 5);
        putAt<std::int32_t>(f, 24, 2);
        std::string path = b.file("xyxy.spc");
        writeBytes(path, f + first + second);
        renderFile(renderSpc, decodeSpc, path, b.s);
        EXPECT_EQ(readBytes(b.file("xyxy_1.odf")), one);
        EXPECT_EQ(readBytes(b.file("xyxy_2.odf")), two);
        // Point counts differ between subfiles, so the header file has no common count and no
        // step; the counts stand in the subfile lines at the end.
        EXPECT_EQ(readBytes(b.file("xyxy.hdr")),
                  crlf({"File has multiple measurements", "File is {XY} values",
                        "Y data with 32-bit precision",
                        "File of type 196: multifile, XY data with an X array per subfile",
                        "SPC version: 4B", "Experiment : 3", "Exponent is: 128",
                        "Subfile directory at  : none", "1st_X, last_X         : 1 5",
                        "Compressed data string: 7D323A45",
                        "Decompressed date is  : 2003Feb07, Time (hh:mm): 09:05"}) +
                      tail);
    }
    { // the directory gives the order, not the place in the file
        // The second subfile takes 32 + 12 + 12 = 56 bytes and the first 32 + 8 + 8 = 48, which
        // puts the directory at 512 + 56 + 48 = 616.
        const std::int32_t dir = static_cast<std::int32_t>(512 + second.size() + first.size());
        std::string f = spcHeader(4 | 64 | 128, 128, dir, 1, 5);
        putAt<std::int32_t>(f, 24, 2);
        f += second + first;
        // The entries name offset 568 first and 512 second, so output number 1 comes from the
        // subfile stored last. The size field of each entry is 0 here, and the subfiles must still
        // be read in full from the counts in their subheaders.
        for (std::int32_t at : {static_cast<std::int32_t>(512 + second.size()), 512}) {
            test::putI32(f, at);
            test::putI32(f, 0);
            test::putF32(f, 0);
        }
        std::string path = b.file("dir.spc");
        writeBytes(path, f);
        renderFile(renderSpc, decodeSpc, path, b.s);
        EXPECT_EQ(readBytes(b.file("dir_1.odf")), one);
        EXPECT_EQ(readBytes(b.file("dir_2.odf")), two);
        const std::string hdr = readBytes(b.file("dir.hdr"));
        EXPECT_NE(hdr.find("Subfile directory at  : " + std::to_string(dir) + "\r\n"),
                  std::string::npos);
        EXPECT_EQ(hdr.substr(hdr.size() - tail.size()), tail);
    }
    { // a multifile of a single subfile keeps the plain name
        std::string f = spcHeader(4, 128, 2, 1, 2);
        putAt<std::int32_t>(f, 24, 1);
        std::string path = b.file("single.spc");
        // The suffix _1 depends on the number of subfiles, not on flag 4, so one subfile gives
        // single.odf.
        writeBytes(path, f + subheader(128, 0) + singles({1, 2}));
        renderFile(renderSpc, decodeSpc, path, b.s);
        EXPECT_EQ(readBytes(b.file("single.odf")), one);
        EXPECT_FALSE(std::filesystem::exists(b.file("single_1.odf")));
    }
    EXPECT_TRUE(b.host.messages.empty());
}

// The old LabCalc format: its own header, Singles for n and the X range, an Integer exponent,
// the date as fields, the values after the first subheader at 224 and each Long stored high
// word first; a multifile's subfiles follow one another to the end of the file.
TEST(SpcReader, LabCalcFiles) {
    auto labCalc = [](std::uint8_t flags, std::int16_t exponent, std::uint8_t month) {
        std::string h(224, '\0');
        h[0] = static_cast<char>(flags);
        h[1] = 77;
        putAt<std::int16_t>(h, 2, exponent);
        putAt<float>(h, 4, 3);
        putAt<float>(h, 8, 0.1f);
        putAt<float>(h, 12, 0.3f);
        // 1995 is 7CB hex and fits the low 12 bits. With the top bits left in, the word would be
        // 37CB hex, or 14283, so the expected year shows that they are masked off.
        putAt<std::uint16_t>(h, 18, 0x3000 | 1995); // the top four bits are not the year's
        h[20] = static_cast<char>(month);
        h[21] = 23;
        h[22] = 14;
        h[23] = 2;
        return h;
    };
    // 65536, -2 and 2^30 + 1, each high word first
    const std::string highWordFirst = std::string("\x01\x00\x00\x00", 4) +
                                      std::string("\xff\xff\xfe\xff", 4) +
                                      std::string("\x00\x40\x01\x00", 4);
    const std::string hdrStart = crlf({"Old format (LabCalc) version"});
    const std::string info =
        crlf({"SPC version: 4D", "Exponent is: 16", "Number of data points : 3",
              "1st_X, last_X, X-step : .1 .3 .1"});
    const std::string x1 = " .1", x2 = " .2", x3 = " .3";
    Bench b;
    {
        std::string path = b.file("old.spc");
        // The values start at 224 + 32 = 256. The subheader is all zeros, so its exponent byte is
        // 0, yet the result follows the 16 in the file header: in a single-spectrum file the
        // header's exponent counts.
        writeBytes(path, labCalc(0, 16, 11) + std::string(32, '\0') + highWordFirst);
        renderFile(renderSpc, decodeSpc, path, b.s);
        EXPECT_EQ(readBytes(b.file("old.hdr")),
                  kSingleLines + hdrStart +
                      crlf({"File of type 0: Y only data stored in 32-bit precision"}) + info +
                      crlf({"Date is               : 1995Nov23, Time (hh:mm): 14:02"}));
        // With a factor of 2^-16 the three Longs give 1, -2 / 65536 = -3.0517578125E-05 and (2^30
        // + 1) / 65536 = 16384.0000152588. The last one needs 15 significant digits, so scaled
        // values are printed as doubles and not as Singles.
        EXPECT_EQ(readBytes(b.file("old.odf")), crlf({row(x1, " 1"), row(x2, "-3.0517578125E-05"),
                                                      row(x3, " 16384.0000152588")}));
    }
    {
        std::string shorts;
        for (std::int16_t v : {std::int16_t{1}, std::int16_t{2}, std::int16_t{-3}})
            putAt<std::int16_t>(shorts, shorts.size(), v);
        std::string path = b.file("old16.spc");
        // each subfile scales by the exponent of its own subheader (byte 1), 0 as well
        std::string sub1(32, '\0'), sub2(32, '\0');
        sub1[1] = static_cast<char>(-2);
        // This layout has no subfile count in the test header, so the number follows from the
        // length: a subfile takes 32 + 6 = 38 bytes, two of them fit, and the two bytes left over
        // are too few for another.
        writeBytes(path,
                   labCalc(1 | 4, 5, 0) + sub1 + shorts + sub2 + shorts + "xy"); // trailing bytes
        renderFile(renderSpc, decodeSpc, path, b.s);
        const std::string hdr = readBytes(b.file("old16.hdr"));
        EXPECT_NE(hdr.find("File of type 5: multifile, Y only data stored in 16-bit precision\r\n"
                           "SPC version: 4D\r\nExponent is: 5\r\n"),
                  std::string::npos)
            << hdr;
        // Month 0 gives the error line in place of the date, and the subfile lines still follow
        // it.
        EXPECT_NE(hdr.find("Error 9, Subscript out of range at TrelvoUnable to decode date-time\r\n"
                           "Number of subfiles    : 2\r\n"),
                  std::string::npos)
            << hdr;
        // The exponent byte is signed: for -2 the 16-bit factor is 2^(-2 - 16) = 2^-18, so 1
        // becomes 3.814697265625E-06. The second subfile has exponent 0, hence 2^-16 and values
        // four times as large.
        EXPECT_EQ(readBytes(b.file("old16_1.odf")),
                  crlf({row(x1, " 3.814697265625E-06"), row(x2, " 7.62939453125E-06"),
                        row(x3, "-1.1444091796875E-05")}));
        EXPECT_EQ(readBytes(b.file("old16_2.odf")),
                  crlf({row(x1, " 1.52587890625E-05"), row(x2, " 3.0517578125E-05"),
                        row(x3, "-4.57763671875E-05")}));
    }
    {
        // a subheader exponent of 80 hex: that subfile holds Singles
        std::string floats;
        for (float v : {1.5f, -2.0f, 0.25f}) test::putF32(floats, v);
        std::string sub1(32, '\0'), sub2(32, '\0');
        sub1[1] = static_cast<char>(0x80);
        sub2[1] = 16;
        std::string path = b.file("oldf.spc");
        // The Singles are written in the same byte order as in the new format; the swap of high
        // and low word applies to the Longs of the second subfile. The header exponent 3 is used
        // for neither.
        writeBytes(path, labCalc(4, 3, 11) + sub1 + floats + sub2 + highWordFirst);
        renderFile(renderSpc, decodeSpc, path, b.s);
        EXPECT_EQ(readBytes(b.file("oldf_1.odf")),
                  crlf({row(x1, " 1.5"), row(x2, "-2"), row(x3, " .25")}));
        EXPECT_EQ(
            readBytes(b.file("oldf_2.odf")),
            crlf({row(x1, " 1"), row(x2, "-3.0517578125E-05"), row(x3, " 16384.0000152588")}));
    }
    EXPECT_TRUE(b.host.messages.empty());
}

TEST(SpcReader, BadMonthGivesTheErrorLineAndTheConversionGoesOn) {
    Bench b;
    // Month 0 is the one bad field; its bits show in the packed text as 7D303A45, where month 2
    // gives 7D323A45.
    std::string f = spcHeader(2, 128, 2, 10, 20, packedDate(2003, 0, 7, 9, 5)) + kSubheader;
    test::putF32(f, 1);
    test::putF32(f, 2);
    std::string path = b.file("d.spc");
    writeBytes(path, f);

    renderFile(renderSpc, decodeSpc, path, b.s);

    const std::string hdr = readBytes(b.file("d.hdr"));
    EXPECT_NE(
        hdr.find(
            "Compressed data string: 7D303A45\r\n"
            "Error 9, Subscript out of range at TrelvoUnable to decode compressed date-time\r\n"),
        std::string::npos)
        << hdr;
    // The error line takes the place of the decoded date rather than being added to it.
    EXPECT_EQ(hdr.find("Decompressed"), std::string::npos);
    EXPECT_EQ(readBytes(b.file("d.odf")), crlf({row(" 10", " 1"), row(" 20", " 2")}));
}

TEST(SpcReader, DecoderGivesEachSubfileWithItsZExponentAndUnits) {
    // a multifile of two subfiles of Longs, each with its own exponent and Z
    std::string f = spcHeader(4, 0, 2, 10, 20);
    putAt<std::int32_t>(f, 24, 2);
    f[28] = 1; // wavenumber
    f[29] = 2; // absorbance
    f[30] = 4; // seconds
    // Both tuples need the same element types for the list to be deduced, which is why the
    // exponents are plain int and become a byte only when written to the subheader.
    for (const auto& [exponent, z, values] :
         {std::tuple{16, 0.5f, std::vector<std::int32_t>{65536, -65536}},
          std::tuple{0, 1.5f, std::vector<std::int32_t>{1 << 30, 3}}}) {
        std::string sub(32, '\0');
        sub[1] = static_cast<char>(exponent);
        putAt<float>(sub, 4, z);
        f += sub;
        for (const std::int32_t v : values) test::putI32(f, v);
    }
    // The decoder reads from memory here, so no output step lies between the bytes and the values
    // checked below.
    const Decoded d = decodeSpc(Source::memory(f, "m.spc"));
    EXPECT_EQ(d.format, "spc");
    EXPECT_EQ(d.fileMeta.text("file type"), "multifile, Y only");
    EXPECT_EQ(d.fileMeta.number("subfiles"), 2);
    EXPECT_EQ(d.fileMeta.text("Z unit"), "Seconds");
    // The date is kept in its packed form as a number; turning it into text, with the possible
    // month failure, is left to the header file.
    EXPECT_EQ(d.fileMeta.number("date"), packedDate(2003, 2, 7, 9, 5));
    ASSERT_EQ(d.spectra.size(), 2u);
    for (const Spectrum& sp : d.spectra) {
        EXPECT_EQ(sp.x, (std::vector<double>{10, 20}));
        EXPECT_EQ(sp.xUnit, "Wavenumber (cm-1)");
        EXPECT_EQ(sp.yUnit, "Absorbance");
        EXPECT_TRUE(sp.counts.empty());
    }
    EXPECT_EQ(d.spectra[0].y, (std::vector<double>{1, -1}));
    EXPECT_EQ(d.spectra[0].meta.number("Z"), 0.5);
    EXPECT_EQ(d.spectra[0].meta.number("exponent"), 16);
    // 3 x 2^-32 is exact in a double, so plain equality holds. The second value being this small
    // shows that the scaling is not done in whole numbers, where it would become 0.
    EXPECT_EQ(d.spectra[1].y, (std::vector<double>{0.25, std::ldexp(3.0, -32)}));
    EXPECT_EQ(d.spectra[1].meta.number("Z"), 1.5);
    EXPECT_EQ(d.spectra[1].meta.text("Y stored as"), "Long");

    // flag 32: the header's own labels name the axes
    std::string labelled = spcHeader(32, 128, 2, 1, 2) + kSubheader;
    // The literal has 13 bytes and is cut to 12, dropping its last zero byte. The header byte that
    // follows is zero already and ends the second label, and the header keeps its length.
    labelled.replace(218, 12, std::string("Shift\0Counts\0", 13).substr(0, 12));
    test::putF32(labelled, 5);
    test::putF32(labelled, 6);
    const Decoded l = decodeSpc(Source::memory(labelled, "l.spc"));
    ASSERT_EQ(l.spectra.size(), 1u);
    EXPECT_EQ(l.spectra[0].xUnit, "Shift");
    EXPECT_EQ(l.spectra[0].yUnit, "Counts");
    EXPECT_EQ(l.spectra[0].y, (std::vector<double>{5, 6}));
    // A file without flag 4 holds one spectrum and carries no Z entry, so callers have to ask with
    // has before reading it.
    EXPECT_FALSE(l.spectra[0].meta.has("Z"));

    // a kind of file that is not read is a rejection with its flags
    try {
        // The file ends with the header, so the rejection must be decided from the flags before
        // any values are read; otherwise this would end in a past-end failure instead.
        decodeSpc(Source::memory(spcHeader(8, 0, 2, 1, 2), "r.spc"));
        ADD_FAILURE() << "no failure";
    } catch (const SpcRejection& r) {
        EXPECT_EQ(r.flags, 8);
        EXPECT_EQ(r.description(), "File of type 8: multifile. Conversion not yet possible!");
    }
}

TEST(SpcReader, BadFilesFail) {
    // a new-format file of flags, n, subfile count and that many zero bytes after the header
    auto multi = [](std::uint8_t flags, std::int32_t n, std::int32_t count, std::size_t data) {
        std::string f = spcHeader(flags, 128, n, 1, 2);
        putAt<std::int32_t>(f, 24, count);
        return f + std::string(data, '\0');
    };
    // The subheader at 512 claims 3 points, which need 12 bytes of X and 12 of Y, but 16 bytes
    // remain after it.
    std::string xyxyPoints = multi(196, 0, 1, 32 + 16);
    putAt<std::int32_t>(xyxyPoints, 512 + 16, 3);
    std::string badEntry = multi(196, 512 + 32 + 16, 1, 32 + 16 + 12);
    // The offset lies 16 below the largest Long, so adding the 32 bytes of a subheader goes beyond
    // the 32-bit range. The expected result is still a past-end failure and not a wrapped
    // position.
    putAt<std::int32_t>(badEntry, 512 + 32 + 16, 0x7FFFFFF0);
    // An old-format file for two points: a 224-byte header, a 32-byte subheader and 8 bytes of
    // values. The count is overwritten as a Single below, since this layout does not store it as a
    // Long.
    std::string labCalc =
        spcHeader(0, 0, 0, 0, 0, 0, 77).substr(0, 224) + std::string(32 + 8, '\0');
    putAt<float>(labCalc, 4, 2);
    std::string labCalcCount = labCalc, labCalcExponent = labCalc, labCalcShort = labCalc;
    putAt<float>(labCalcCount, 4, 3e9f);
    // The stored values are all zero, so the overflow has to come from the factor itself: 2^(1100
    // - 32) = 2^1068, while a double ends just below 2^1024.
    putAt<std::int16_t>(labCalcExponent, 2, 1100);
    labCalcShort[0] = 4;
    // One subfile would need 32 + 8 = 40 bytes and 39 are left, so not even the first is whole.
    labCalcShort.resize(224 + 32 + 7);
    struct Case {
        const char* name;
        std::string file;
        int failure;
    };
    // Several files miss their needed length by a single byte: 11 of 12 for the Longs and 5 of 6
    // for the 16-bit values. One point fails because the step divides by n - 1 = 0, and an end of
    // 1e300 fails because it exceeds the Single range of about 3.4E+38.
    const Case cases[] = {
        {"empty file", "", err::Subscript},
        {"one point", spcHeader(0, 128, 1, 1, 1) + kSubheader + std::string(4, '\0'),
         err::DivisionByZero},
        {"negative count", spcHeader(0, 128, -5, 1, 2) + kSubheader, err::Subscript},
        {"count beyond the file",
         spcHeader(0, 0, 0x7FFFFFFF, 1, 2) + kSubheader + std::string(40, '\0'), err::PastEnd},
        {"Y values cut short", spcHeader(0, 0, 3, 1, 2) + kSubheader + std::string(11, '\0'),
         err::PastEnd},
        {"X array without Y", spcHeader(128, 128, 3, 1, 2) + std::string(12 + 32, '\0'),
         err::PastEnd},
        {"header only", spcHeader(0, 128, 2, 1, 2).substr(0, 40), err::PastEnd},
        {"X beyond the Single range",
         spcHeader(0, 128, 2, 1, 1e300) + kSubheader + std::string(8, '\0'), err::Overflow},
        {"16-bit Y values cut short", spcHeader(1, 0, 3, 1, 2) + kSubheader + std::string(5, '\0'),
         err::PastEnd},
        {"multifile without subfiles", multi(4, 2, 0, 2 * (32 + 8)), err::Subscript},
        {"more subfiles than the file holds", multi(4, 2, 3, 2 * (32 + 8)), err::PastEnd},
        {"many more subfiles", multi(4, 2, 0x7FFFFFFF, 2 * (32 + 8)), err::PastEnd},
        {"subfile without points", multi(196, 0, 1, 32 + 40), err::Subscript},
        {"subfile points beyond the file", xyxyPoints, err::PastEnd},
        {"directory beyond the file", multi(196, 600, 1, 32 + 16), err::PastEnd},
        {"directory entry outside the file", badEntry, err::PastEnd},
        {"LabCalc count beyond any integer", labCalcCount, err::Overflow},
        {"LabCalc exponent beyond the double range", labCalcExponent, err::Overflow},
        {"LabCalc multifile without a whole subfile", labCalcShort, err::PastEnd},
    };
    for (const Case& c : cases) {
        Bench b;
        std::string path = b.file("x.spc");
        writeBytes(path, c.file);
        try {
            renderFile(renderSpc, decodeSpc, path, b.s);
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), c.failure) << c.name;
        }
        EXPECT_FALSE(std::filesystem::exists(b.file("x.odf"))) << c.name;
        // With three subfiles declared and two present, the first two are complete, yet not even
        // x_1.odf may appear: all subfiles are decoded before the first data file is written.
        EXPECT_FALSE(std::filesystem::exists(b.file("x_1.odf"))) << c.name;
    }
}

TEST(SpcReader, RandomBytesEndInAResultOrAFailure) {
    // The fixed seed gives the same files on every run, so a failing round can be repeated.
    std::mt19937 rng(11);
    for (int round = 0; round < 200; ++round) {
        Bench b;
        std::string f(rng() % 1200, '\0');
        for (char& c : f) c = static_cast<char>(rng());
        if (f.size() > 8) {
            // Purely random flags would often end in an early rejection. These eight are kinds
            // that the tests above convert, so the random bytes get as far as the counts,
            // exponents and values.
            f[0] = static_cast<char>("\0\x02\x80\x01\x04\xc4\x84\x05"[round % 8]);
            if (round % 3 == 0) f[1] = 77;
            // In even rounds the subfile count is 0 to 4, which a short file may really hold; odd
            // rounds keep the random bytes there. The point count set next stays below 300 for the
            // same reason.
            if (round % 2 == 0) putAt<std::int32_t>(f, 24, static_cast<std::int32_t>(rng() % 5));
            putAt<std::int32_t>(f, 4, static_cast<std::int32_t>(rng() % 300));
        }
        std::string path = b.file("r.spc");
        writeBytes(path, f);
        // A normal return and a Failure both pass. An exception of another type leaves the test
        // body and makes it fail.
        try {
            renderFile(renderSpc, decodeSpc, path, b.s);
        } catch (const Failure&) {
        }
    }
}

TEST(SpcReader, ShimadzuSelectionOnlyShowsTheNotice) {
    Bench b;
    std::string f = spcHeader(0, 128, 2, 1, 2) + kSubheader;
    test::putF32(f, 5);
    test::putF32(f, 6);
    writeBytes(b.file("m.spc"), f);
    b.s.DsGr = true;
    // The choice between the two kinds of .spc file is made by this setting and not by the
    // content: the bytes written above are a valid file of the ordinary kind.
    b.s.specSubtype = "Shim_SPC";
    b.add({b.file("m.spc")});

    RunBatch(b.s);

    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(b.host.messages[0].text,
              "Shimadzu .spc conversion not yet available, please be patient grassshopper");
    EXPECT_EQ(b.host.messages[0].icon, Icon::None);
    // A default-made directory iterator is the end position, so the distance counts the entries.
    // The one expected is the input file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(b.dir.path()), {}),
              1); // nothing written
    // The file counts as finished although the run produced no output for it.
    EXPECT_EQ(b.s.statusText, "Finished 1 files");

    // without that selection the same file is a Thermo/Galactic one
    b.s.specSubtype = "";
    b.add({b.file("m.spc")});
    RunBatch(b.s);
    EXPECT_EQ(readBytes(b.file("m.odf")), crlf({row(" 1", " 5"), row(" 2", " 6")}));
    // The count includes the notice from the first run, so 1 means that the second run added no
    // message.
    EXPECT_EQ(b.host.messages.size(), 1u);
}

} // namespace
} // namespace trelvo
