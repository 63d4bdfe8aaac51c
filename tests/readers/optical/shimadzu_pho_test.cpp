/*
 * Writes synthetic .pho files and checks the .hdrx listing that renderPho makes of them, the
 * fields decodePho fills in, and how RunBatch treats the subformat. phoFile lays out the bytes,
 * and a Bench gives each case its own folder, settings and recorded messages. Input that cannot be
 * read must end in a Failure and leave no listing. The .spc reader tested here converts nothing:
 * rendering gives a message, decoding a failure.
 */
#include "readers/optical/optical.h"

#include "app/driver.h"
#include "model/source.h"
#include "outputs/optical/optical.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>

namespace trelvo {
namespace {

using test::Bench;
using test::crlf;
using test::putAt;
using test::readBytes;
using test::writeBytes;

// One row of the listing. The file does not store rows together, so phoFile spreads these members
// over three blocks.
struct Measurement {
    std::int32_t whole;
    float absorbance, scaled;
};

// Stores a 128-byte header, then the 32-bit integers of all measurements, then all absorbances,
// then all scaled values, 12 bytes per measurement in total. n overrides the stored count, to make
// a header that disagrees with its data.
std::string phoFile(const std::vector<Measurement>& m,
                    std::optional<std::int32_t> n = std::nullopt) {
    // The filler is not zero, so a field read from a wrong offset does not pass for an empty one.
    std::string b(128, '\x7F');
    putAt<std::int16_t>(b, 40, 2009);
    // Month, day, hour, minute, second and second fraction take one byte each, right after the
    // 16-bit year.
    for (std::size_t i = 0; i < 6; ++i) b[42 + i] = "\x03\x07\x0E\x05\x09\x00"[i];
    putAt<std::int32_t>(b, 114, n.value_or(static_cast<std::int32_t>(m.size())));
    for (const Measurement& v : m) test::putI32(b, v.whole);
    for (const Measurement& v : m) test::putF32(b, v.absorbance);
    for (const Measurement& v : m) test::putF32(b, v.scaled);
    return b;
}

// The parts are printed without leading zeros, and the fraction byte follows the seconds after a
// point.
const std::string kDateLine = "Recorded date-time as yyyy-mm-dd hh:mm:ss is 2009-3-7 14:5:9.0";

TEST(ShimadzuPho, ListsOneLinePerMeasurementNextToTheInput) {
    Bench b;
    // The dot in the folder's name is deliberate: the extension has to be cut from the file name.
    // Cutting at the path's first dot would write run.hdrx beside the folder.
    std::filesystem::create_directory(b.file("run.2"));
    std::string path = b.file("run.2/sample.pho");
    writeBytes(path,
               phoFile({{190, 0.12345f, 1.23456f}, {5, 0.25f, -0.5f}, {1234, 1.0f, 12.000004f}}));

    renderFile(renderPho, decodePho, path, b.s);

    // The integer is right-aligned to three characters and simply runs wider at 1234. Each decimal
    // keeps one place for its sign, so -0.50000 lines up with 1.23456.
    EXPECT_EQ(readBytes(b.file("run.2/sample.hdrx")),
              crlf({kDateLine, "Recorded number of measurements is  3 ",
                    "### Absorbance k*Absorbance", "190  0.12345      1.23456",
                    "  5  0.25000     -0.50000", "1234  1.00000      12.00000"}));
    EXPECT_FALSE(std::filesystem::exists(b.file("run.hdrx")));
    EXPECT_TRUE(b.host.messages.empty());
}

TEST(ShimadzuPho, DecimalFormRoundsToFivePlacesWithTheSystemSeparator) {
    struct Case {
        float value;
        const char* text;
    };
    // A negative value that rounds to zero loses its minus sign, 2.999996 carries over into the
    // whole part, and 123456.5 gets neither an exponent nor a grouping mark.
    const Case cases[] = {
        {0.0f, " 0,00000"},           {0.000004f, " 0,00000"}, {-0.000004f, " 0,00000"},
        {0.000006f, " 0,00001"},      {2.999996f, " 3,00000"}, {-1.5f, "-1,50000"},
        {123456.5f, " 123456,50000"},
    };
    for (const Case& c : cases) {
        Bench b;
        b.s.regional.decimalSeparator = ',';
        std::string path = b.file("p.pho");
        writeBytes(path, phoFile({{1, c.value, c.value}}));

        renderFile(renderPho, decodePho, path, b.s);

        const std::string text = c.text;
        EXPECT_EQ(readBytes(b.file("p.hdrx")),
                  crlf({kDateLine, "Recorded number of measurements is  1 ",
                        "### Absorbance k*Absorbance", "  1 " + text + "     " + text}))
            << c.value;
    }
}

TEST(ShimadzuPho, BadCountsFailWithoutOutput) {
    struct Case {
        const char* name;
        std::string file;
        int failure;
    };
    // Two measurements need 24 bytes after the header, so keeping 23 cuts the last float. The
    // count 0x7FFFFFFF has to end as a read past the end although one measurement is there. An
    // empty file fails in the same way as a count of 0.
    const Case cases[] = {
        {"no measurement", phoFile({}), err::Subscript},
        {"negative count", phoFile({}, -2), err::Subscript},
        {"count beyond the file", phoFile({{1, 1, 1}}, 0x7FFFFFFF), err::PastEnd},
        {"last block cut short", phoFile({{1, 1, 1}, {2, 2, 2}}).substr(0, 128 + 23), err::PastEnd},
        {"empty file", "", err::Subscript},
    };
    for (const Case& c : cases) {
        Bench b;
        std::string path = b.file("x.pho");
        writeBytes(path, c.file);
        try {
            renderFile(renderPho, decodePho, path, b.s);
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), c.failure) << c.name;
        }
        EXPECT_FALSE(std::filesystem::exists(b.file("x.hdrx"))) << c.name;
    }
}

TEST(ShimadzuPho, DecoderGivesOneSpectrumWithoutValuesAndTheMeasurementsInItsFields) {
    const Decoded d =
        decodePho(Source::memory(phoFile({{190, 0.12345f, 1.5f}, {-5, 0.25f, -0.5f}}), "m.pho"));
    EXPECT_EQ(d.format, "Shim_PHO");
    ASSERT_EQ(d.spectra.size(), 1u);
    const Spectrum& sp = d.spectra[0];
    EXPECT_TRUE(sp.y.empty());
    EXPECT_TRUE(sp.x.empty());
    ASSERT_TRUE(sp.start);
    EXPECT_TRUE(sp.start->fromFile);
    EXPECT_EQ(sp.start->when.year, 2009);
    EXPECT_EQ(sp.start->when.month, 3);
    EXPECT_EQ(sp.start->when.day, 7);
    EXPECT_EQ(sp.start->when.hour, 14);
    EXPECT_EQ(sp.start->when.minute, 5);
    EXPECT_EQ(sp.start->when.second, 9);
    std::vector<std::string> keys;
    for (const FieldView& f : sp.meta)
        keys.push_back(std::string(f.key) + "=" + std::string(f.text));
    EXPECT_EQ(keys,
              (std::vector<std::string>{"year=2009", "month=3", "day=7", "hour=14", "minute=5",
                                        "second=9", "second fraction=0", "measurements=2",
                                        "### 1=190", "Absorbance 1=0.12345", "k*Absorbance 1=1.5",
                                        "### 2=-5", "Absorbance 2=0.25", "k*Absorbance 2=-0.5"}));
    // The field holds the float widened to double, which differs from the double 0.12345, although
    // its text is the short form.
    EXPECT_EQ(sp.meta.number("Absorbance 1"), static_cast<double>(0.12345f));

    // a month of 0 is no date
    std::string noDate = phoFile({{1, 1, 1}});
    // Byte 42 is the month in phoFile's layout.
    noDate[42] = 0;
    EXPECT_FALSE(decodePho(Source::memory(noDate, "n.pho")).spectra.front().start);
}

TEST(ShimadzuSpc, NotConvertedAndNotOpened) {
    Bench b;
    // The file is never created, so the message has to come without an attempt to open it, which
    // would fail first.
    std::string path = b.file("missing.spc");
    renderFile(renderShimSpc, decodeShimSpc, path, b.s);
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(b.host.messages[0].text,
              "Shimadzu .spc conversion not yet available, please be patient grassshopper");
    // the decoder declines the bytes with a failure, not with a model
    try {
        decodeShimSpc(Source::memory("x", "x.spc", "Shim_SPC"));
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::InvalidCall);
    }
}

TEST(ShimadzuPho, DriverUnticksThePlotForTheSubformat) {
    Bench b;
    std::string path = b.file("sample.pho");
    writeBytes(path, phoFile({{7, 0.5f, 0.5f}}));
    b.s.specSubtype = "Shim_PHO";
    b.s.DsGr = true;
    b.add({path});

    RunBatch(b.s);

    EXPECT_TRUE(std::filesystem::exists(b.file("sample.hdrx")));
    EXPECT_FALSE(std::filesystem::exists(b.file("sample.odf")));
    // The batch itself clears the plot flag, since this subformat gives a listing and no values to
    // plot.
    EXPECT_FALSE(b.s.DsGr);
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(b.s.statusText, "Finished 1 files");
}

TEST(ShimadzuPho, RandomBytesEndInAResultOrAFailure) {
    // The fixed seed repeats the same 200 files in each run, so a failing round can be reproduced.
    std::mt19937 rng(5);
    for (int round = 0; round < 200; ++round) {
        Bench b;
        std::string f(rng() % 600, '\0');
        for (char& c : f) c = static_cast<char>(rng());
        // A random 32-bit count is nearly always out of range. Odd rounds therefore store 0 to 49,
        // which falls on both sides of what fits: the longest file, 599 bytes, has room for 39
        // measurements. Any exception other than Failure still fails the test.
        if (f.size() > 118 && round % 2)
            putAt<std::int32_t>(f, 114, static_cast<std::int32_t>(rng() % 50));
        std::string path = b.file("r.pho");
        writeBytes(path, f);
        try {
            renderFile(renderPho, decodePho, path, b.s);
        } catch (const Failure&) {
        }
    }
}

} // namespace
} // namespace trelvo
