#include "readers/optical/optical.h"

#include "app/driver.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace trelvo {
namespace {

using test::Bench;
using test::crlf;
using test::putAt;
using test::readBytes;
using test::writeBytes;

std::uint32_t packedDate(unsigned year, unsigned month, unsigned day, unsigned hour,
                         unsigned minute) {
    return year << 20 | month << 16 | day << 11 | hour << 6 | minute;
}

// The 512-byte file header; the caller appends the X array, the measurement header and Y.
std::string spcHeader(std::uint8_t flags, std::uint8_t exponent, std::int32_t n, double firstX,
                      double lastX, std::uint32_t date = packedDate(2003, 2, 7, 9, 5),
                      std::uint8_t version = 0x4B) {
    std::string b(512, '\0');
    b[0] = static_cast<char>(flags);
    b[1] = static_cast<char>(version);
    b[2] = 3;
    b[3] = static_cast<char>(exponent);
    putAt<std::int32_t>(b, 4, n);
    putAt<double>(b, 8, firstX);
    putAt<double>(b, 16, lastX);
    putAt<std::uint32_t>(b, 32, date);
    return b;
}

const std::string kSubheader(32, '\x11');

// A two-column line: the Y text begins at column 20.
std::string row(std::string x, const std::string& y) {
    x.resize(19, ' ');
    return x + y;
}

const std::string kSingleLines =
    crlf({"File has single measurement", "File is Y-only  values", "Y data with 32-bit precision"});

TEST(SpcReader, EvenlySpacedSinglesGiveHeaderAndTwoColumnFile) {
    Bench b;
    std::string f = spcHeader(0, 128, 3, 100, 300) + kSubheader;
    for (float y : {1.5f, -0.25f, 12345678.0f}) test::putF32(f, y);
    std::string path = b.file("even.spc");
    writeBytes(path, f);

    ConvFileSPC(path, b.s);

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
    const Case cases[] = {
        {16, 65536, " 1"},
        {248, 1 << 24, " 1.52587890625E-05"}, // -8 as a signed byte: 2^24 x 2^-8 / 2^32 = 2^-16
        {0, -(1 << 30), "-.25"},
    };
    for (const Case& c : cases) {
        Bench b;
        std::string f = spcHeader(128, c.exponent, 2, 0, 0, packedDate(1986, 1, 9, 8, 47));
        for (float x : {0.5f, 1.0e-7f}) test::putF32(f, x);
        f += kSubheader;
        test::putI32(f, c.stored);
        test::putI32(f, 2 * c.stored);
        std::string path = b.file("xy.spc");
        writeBytes(path, f);

        ConvFileSPC(path, b.s);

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
    const std::string multi = "File has multiple measurements";
    const Case cases[] = {
        {0, 77, kSingleLines + crlf({"Old format (LabCalc) version. Conversion not possible!"})},
        {1, 0x4B,
         crlf({"File has single measurement", "File is Y-only  values",
               "Y data with 16-bit precision",
               "File of type 1: not single measurement. Conversion not yet possible!"})},
        {4, 0x4B,
         crlf({multi, "File is one-X set, multiple-Y", "Y data with 32-bit precision",
               "File of type 4: multifile. Conversion not yet possible!"})},
        {64, 0x4B,
         kSingleLines + crlf({"File of type 64: multifile. Conversion not yet possible!"})},
        {16, 0x4B,
         kSingleLines + crlf({"File of type 16: multifile. Conversion not yet possible!"})},
        {196, 0x4B,
         crlf({multi, "File is {XY} values", "Y data with 32-bit precision",
               "File of type 196: not single measurement. Conversion not yet possible!"})},
        {130, 0x4B,
         crlf({"File has single measurement", "File is {XY} values", "Y data with 32-bit precision",
               "File of type 130: not single measurement. Conversion not yet possible!"})},
    };
    for (const Case& c : cases) {
        Bench b;
        std::string f =
            spcHeader(c.flags, 128, 2, 1, 2, 0, c.version) + kSubheader + std::string(8, '\0');
        std::string path = b.file("r.spc");
        writeBytes(path, f);
        b.s.DsGr = true;

        ConvFileSPC(path, b.s);

        EXPECT_EQ(readBytes(b.file("r.hdr")), c.lines) << int(c.flags);
        ASSERT_EQ(b.host.messages.size(), 1u);
        const std::string last = c.lines.substr(c.lines.rfind("\r\n", c.lines.size() - 3) + 2);
        EXPECT_EQ(b.host.messages[0].text + "\r\n", last);
        EXPECT_EQ(b.host.messages[0].icon, Icon::Critical);
        EXPECT_FALSE(std::filesystem::exists(b.file("r.odf"))) << int(c.flags);
        EXPECT_TRUE(b.s.DsGr); // the option stays as the user set it
    }
}

TEST(SpcReader, BadMonthGivesTheErrorLineAndTheConversionGoesOn) {
    Bench b;
    std::string f = spcHeader(2, 128, 2, 10, 20, packedDate(2003, 0, 7, 9, 5)) + kSubheader;
    test::putF32(f, 1);
    test::putF32(f, 2);
    std::string path = b.file("d.spc");
    writeBytes(path, f);

    ConvFileSPC(path, b.s);

    const std::string hdr = readBytes(b.file("d.hdr"));
    EXPECT_NE(
        hdr.find(
            "Compressed data string: 7D303A45\r\n"
            "Error 9, Subscript out of range at TrelvoUnable to decode compressed date-time\r\n"),
        std::string::npos)
        << hdr;
    EXPECT_EQ(hdr.find("Decompressed"), std::string::npos);
    EXPECT_EQ(readBytes(b.file("d.odf")), crlf({row(" 10", " 1"), row(" 20", " 2")}));
}

TEST(SpcReader, BadFilesFail) {
    struct Case {
        const char* name;
        std::string file;
        int failure;
    };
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
    };
    for (const Case& c : cases) {
        Bench b;
        std::string path = b.file("x.spc");
        writeBytes(path, c.file);
        try {
            ConvFileSPC(path, b.s);
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), c.failure) << c.name;
        }
        EXPECT_FALSE(std::filesystem::exists(b.file("x.odf"))) << c.name;
    }
}

TEST(SpcReader, RandomBytesEndInAResultOrAFailure) {
    std::mt19937 rng(11);
    for (int round = 0; round < 200; ++round) {
        Bench b;
        std::string f(rng() % 1200, '\0');
        for (char& c : f) c = static_cast<char>(rng());
        if (f.size() > 8) {
            f[0] = static_cast<char>("\0\x02\x80\x01"[round % 4]);
            putAt<std::int32_t>(f, 4, static_cast<std::int32_t>(rng() % 300));
        }
        std::string path = b.file("r.spc");
        writeBytes(path, f);
        try {
            ConvFileSPC(path, b.s);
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
    b.s.specSubtype = "Shim_SPC";
    b.add({b.file("m.spc")});

    RunBatch(b.s);

    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(b.host.messages[0].text,
              "Shimadzu .spc conversion not yet available, please be patient grassshopper");
    EXPECT_EQ(b.host.messages[0].icon, Icon::None);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(b.dir.path()), {}),
              1); // nothing written
    EXPECT_EQ(b.s.statusText, "Finished 1 files");

    // without that selection the same file is a Thermo/Galactic one
    b.s.specSubtype = "";
    b.add({b.file("m.spc")});
    RunBatch(b.s);
    EXPECT_EQ(readBytes(b.file("m.odf")), crlf({row(" 1", " 5"), row(" 2", " 6")}));
    EXPECT_EQ(b.host.messages.size(), 1u);
}

} // namespace
} // namespace trelvo
