/*
 * Checks how .spa files are decoded and written as a .hdr report and a two-column .odf file. The
 * ordinates can be located in three ways: by a directory of blocks, by a long signature, or by a
 * short one when no long one is found. spaHeader, putDirectory and putFloats assemble files for
 * each way, and the tests compare the model from decodeSpa, the files from renderFile and the
 * batch behaviour of RunBatch. Offsets in the model count from 0, but byte positions in the report
 * count from 1. Unusable counts end in a Failure, while a file with no data segment ends in a
 * message.
 */
#include "readers/optical/optical.h"

#include "app/driver.h"
#include "model/source.h"
#include "outputs/optical/optical.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>

namespace trelvo {
namespace {

using test::Bench;
using test::crlf;
using test::putAt;
using test::readBytes;
using test::writeBytes;

// The lengths are given because the signatures contain zero bytes, at which a plain literal would
// end. The short one is the beginning of the long one, so each long signature also matches as a
// short one.
const std::string kLong{"\r\n\r\n\0\0\0", 7};
const std::string kShort{"\r\n\r\n\0", 5};
const char* const kNotFound =
    "Data segment signature not found. Unable to find data segment... extraction halted!";

// A header of `size` bytes with the fields at their offsets.
std::string spaHeader(std::int32_t n, float firstX, float lastX, std::size_t size = 1599) {
    std::string b(size, '\x55');
    putAt<std::int32_t>(b, 386, 1234);
    putAt<std::int32_t>(b, 564, n);
    putAt<float>(b, 576, firstX);
    putAt<float>(b, 580, lastX);
    putAt<float>(b, 584, 0.5f);
    putAt<std::int32_t>(b, 588, 1801);
    return b;
}

void putFloats(std::string& b, const std::vector<float>& v) {
    for (float f : v) test::putF32(b, f);
}

// The step is (last - first) / (points - 1): (3996 - 4000) / 2 = -2.
std::string headerLines(const std::string& step = " 4000  3996 -2 ") {
    return crlf({"Offset:  1234 ", "Number of data points :  3 ", "1st_X, last_X, X-step : " + step,
                 "Estimated noise level :  .5 ", "Total points collected:  1801 "});
}

TEST(SpaReader, LongSignatureGivesHeaderAndTwoColumnFile) {
    Bench b;
    std::string f = spaHeader(3, 4000, 3996, 700);
    // The byte 01 after the five short ones keeps this from being a long signature.
    f += kShort + "\x01"; // a short signature before the long one does not count
    f.resize(1599, '\x55');
    f += kLong;
    putFloats(f, {1.5f, -0.25f, 100.0f});
    // The count of 3 ends the reading, so bytes after the third ordinate must not show up in the
    // output.
    f += "trailer";
    std::string path = b.file("scan.spa");
    writeBytes(path, f);

    renderFile(renderSpa, decodeSpa, path, b.s);

    // The signature starts at offset 1599, which is byte 1600 when counted from 1. Its 7 bytes put
    // the first ordinate at byte 1607.
    EXPECT_EQ(readBytes(b.file("scan.hdr")),
              headerLines() +
                  crlf({"Data segment signature found at byte  1600 ",
                        "End-of-header at byte : 1600 ", "1st_Y sp_data at byte : 1607 "}));
    EXPECT_EQ(
        readBytes(b.file("scan.odf")),
        crlf({"4000,              1.5", "3998,              -.25", "3996,              100"}));
    EXPECT_TRUE(b.host.messages.empty());
}

TEST(SpaReader, ShortSignatureOnlyIsFoundAfterTheNotice) {
    Bench b;
    std::string f = spaHeader(3, 4000, 3996, 600) + kShort;
    // A first value such as 2.0 is stored as 00 00 00 40; its leading zeros would complete the
    // long signature and move the data start by two bytes.
    putFloats(f, {0.1f, 2, 3}); // 0.1 begins with a non-zero byte: no long signature here
    std::string path = b.file("s.spa");
    writeBytes(path, f);

    renderFile(renderSpa, decodeSpa, path, b.s);

    EXPECT_EQ(readBytes(b.file("s.hdr")),
              headerLines() +
                  crlf({"Data segment signature not found. Attempting short signature...",
                        "Data segment signature found at byte  601 ",
                        "End-of-header at byte : 601 ", "1st_Y sp_data at byte : 606 "}));
    EXPECT_EQ(readBytes(b.file("s.odf")),
              crlf({"4000,              .1", "3998,              2", "3996,              3"}));
}

TEST(SpaReader, DecimalSeparatorOnlyInTheHeaderAndLongAbscissaStaysOnItsLine) {
    Bench b;
    b.s.regional.decimalSeparator = ',';
    // As a double this float has 15 significant digits to print, which makes a text of 20
    // characters before the comma.
    const float tiny = 1.234567e-20f;
    std::string f = spaHeader(2, tiny, 0.5f, 600) + kLong;
    putFloats(f, {7, 8});
    std::string path = b.file("t.spa");
    writeBytes(path, f);

    renderFile(renderSpa, decodeSpa, path, b.s);

    const std::string hdr = readBytes(b.file("t.hdr"));
    EXPECT_NE(hdr.find("Estimated noise level :  ,5 \r\n"), std::string::npos) << hdr;
    // the abscissa text "1.23456698345604E-20," already reaches the ordinate's column
    EXPECT_EQ(readBytes(b.file("t.odf")),
              crlf({"1.23456698345604E-20, 7", ".5,                8"}));
}

TEST(SpaReader, NoSignatureShowsTheMessageOnceAndSuppressesThePlot) {
    Bench b;
    // a signature before offset 592 is never seen
    std::string f = spaHeader(3, 4000, 3996, 1000);
    // Offset 100 lies before all header fields, so the file is otherwise a normal one.
    f.replace(100, 7, kLong);
    std::string missing = b.file("a.spa");
    writeBytes(missing, f);
    std::string good = spaHeader(3, 4000, 3996, 600) + kLong;
    putFloats(good, {1, 2, 3});
    writeBytes(b.file("b.spa"), good);
    b.s.DsGr = true;
    b.add({missing, b.file("b.spa")});

    RunBatch(b.s);

    // a rejected input keeps none of its outputs (the header file written up to the message)
    EXPECT_FALSE(std::filesystem::exists(b.file("a.hdr")));
    EXPECT_FALSE(std::filesystem::exists(b.file("a.odf")));
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(b.host.messages[0].text, kNotFound);
    EXPECT_EQ(b.host.messages[0].icon, Icon::None);
    // One input without data turns plotting off for the whole batch, yet the second file is still
    // converted and both are counted as finished.
    EXPECT_FALSE(b.s.DsGr);
    EXPECT_TRUE(b.host.plots.empty());
    EXPECT_EQ(readBytes(b.file("b.odf")),
              crlf({"4000,              1", "3998,              2", "3996,              3"}));
    EXPECT_EQ(b.s.statusText, "Finished 2 files");
}

// Bad files end in a run-time failure for the driver and leave no output behind.
TEST(SpaReader, BadCountsFailWithoutOutput) {
    struct Case {
        const char* name;
        std::string file;
        int failure;
    };
    // With one point the step divides by 1 - 1 = 0. With none the divisor is -1, so the failure is
    // a different one.
    std::string one = spaHeader(1, 1, 2, 600) + kLong + std::string(4, '\0');
    std::string none = spaHeader(0, 1, 2, 600) + kLong + std::string(4, '\0');
    std::string huge = spaHeader(0x7FFFFFFF, 1, 2, 600) + kLong + std::string(40, '\0');
    // Three ordinates need 12 bytes and 11 are there.
    std::string oneShort = spaHeader(3, 1, 2, 600) + kLong + std::string(11, '\0');
    // an incomplete long signature at the very end: only the short one is found, and nothing
    // follows it
    std::string atEnd = spaHeader(3, 1, 2, 600) + kLong.substr(0, 6);
    // Each case has a sound header and differs only in its count or in the bytes after it, so the
    // error number tells which check stopped it.
    const Case cases[] = {
        {"one point", one, err::DivisionByZero},
        {"no point", none, err::Subscript},
        {"count beyond the file", huge, err::PastEnd},
        {"one ordinate missing", oneShort, err::PastEnd},
        {"signature at the end", atEnd, err::PastEnd},
    };
    for (const Case& c : cases) {
        Bench b;
        std::string path = b.file("x.spa");
        writeBytes(path, c.file);
        try {
            renderFile(renderSpa, decodeSpa, path, b.s);
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), c.failure) << c.name;
        }
        EXPECT_FALSE(std::filesystem::exists(b.file("x.hdr"))) << c.name;
        EXPECT_FALSE(std::filesystem::exists(b.file("x.odf"))) << c.name;
    }
}

TEST(SpaReader, DecoderGivesTheFieldsTheAxisAndTheOrdinates) {
    std::string f = spaHeader(3, 4000, 3996, 600) + kLong;
    putFloats(f, {1.5f, -0.25f, 0.1f});
    const Decoded d = decodeSpa(Source::memory(f, "m.spa"));
    EXPECT_EQ(d.format, "spa");
    const Fields& m = d.fileMeta;
    EXPECT_EQ(m.number("offset"), 1234);
    EXPECT_EQ(m.number("points"), 3);
    EXPECT_EQ(m.number("first X"), 4000);
    EXPECT_EQ(m.number("last X"), 3996);
    EXPECT_EQ(m.number("noise level"), 0.5);
    EXPECT_EQ(m.number("points collected"), 1801);
    EXPECT_EQ(m.text("signature"), "long");
    // Counted from 0: the signature is at 600, and its 7 bytes lead to the data at 607.
    EXPECT_EQ(m.number("signature at"), 600);
    EXPECT_EQ(m.number("data at"), 607);
    ASSERT_EQ(d.spectra.size(), 1u);
    const Spectrum& sp = d.spectra[0];
    EXPECT_EQ(sp.x, (std::vector<double>{4000, 3998, 3996}));
    EXPECT_EQ(sp.y, (std::vector<double>{1.5, -0.25, static_cast<double>(0.1f)}));
    EXPECT_TRUE(sp.counts.empty());

    // no data segment: the header fields and no spectrum
    const Decoded none = decodeSpa(Source::memory(spaHeader(3, 4000, 3996, 700), "n.spa"));
    EXPECT_TRUE(none.spectra.empty());
    EXPECT_FALSE(none.fileMeta.has("signature"));
    EXPECT_EQ(none.fileMeta.number("points"), 3);
}

// A directory of blocks from byte 304 (its entry count at 294): key, offset and size.
void putDirectory(std::string& f, const std::vector<std::array<std::int32_t, 3>>& entries) {
    putAt<std::uint16_t>(f, 294, static_cast<std::uint16_t>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t e = 304 + 16 * i;
        f.replace(e, 16, std::string(16, '\0'));
        f[e] = static_cast<char>(entries[i][0]);
        putAt<std::int32_t>(f, e + 2, entries[i][1]);
        putAt<std::int32_t>(f, e + 6, entries[i][2]);
    }
}

TEST(SpaReader, DirectoryOfBlocksNamesTheDataAndTheHeader) {
    // no signature at all: the data block of the directory, the header block's count and range
    {
        Bench b;
        // The count 99 and the range 1 to 2 are decoys at the fixed offsets and must lose to those
        // in the header block.
        std::string f = spaHeader(99, 1, 2, 1000);
        putDirectory(f, {{1, 700, 8}, {2, 800, 140}, {3, 1000, 12}});
        // Count and range sit at + 4, + 16 and + 20 from the start of block 2, here at 800. The
        // fixed offsets 564, 576 and 580 are the same distances from 560. Noise level and total
        // are still expected from their fixed places.
        putAt<std::int32_t>(f, 804, 3);
        putAt<float>(f, 816, 4000);
        putAt<float>(f, 820, 3996);
        putFloats(f, {1.5f, -0.25f, 100.0f});
        std::string path = b.file("dir.spa");
        writeBytes(path, f);
        renderFile(renderSpa, decodeSpa, path, b.s);
        EXPECT_EQ(readBytes(b.file("dir.hdr")),
                  headerLines() + crlf({"Data block of the directory at byte  1001 ",
                                        "1st_Y sp_data at byte : 1001 "}));
        EXPECT_EQ(
            readBytes(b.file("dir.odf")),
            crlf({"4000,              1.5", "3998,              -.25", "3996,              100"}));
        EXPECT_TRUE(b.host.messages.empty());
    }
    // a signature before the block that the directory names is not where the data are
    {
        Bench b;
        std::string f = spaHeader(3, 4000, 3996, 700) + kLong;
        // Only the data block is listed, so count and range come from the fixed offsets. Following
        // the signature would start at 707, in the filler.
        putDirectory(f, {{3, 800, 12}});
        f.resize(800, '\x55');
        putFloats(f, {7, 8, 9});
        const Decoded d = decodeSpa(Source::memory(f, "d.spa"));
        EXPECT_EQ(d.fileMeta.number("data at"), 800);
        ASSERT_EQ(d.spectra.size(), 1u);
        EXPECT_EQ(d.spectra[0].y, (std::vector<double>{7, 8, 9}));
    }
    // where the signature leads up to the directory's block, the header file is as without it
    {
        Bench b;
        std::string f = spaHeader(3, 4000, 3996, 600) + kShort;
        // The short signature at 600 ends at 605, just where block 3 begins. As both agree, the
        // report must name the signature and not the directory.
        putDirectory(f, {{2, 560, 32}, {3, 605, 12}});
        putFloats(f, {0.1f, 2, 3});
        std::string path = b.file("s.spa");
        writeBytes(path, f);
        renderFile(renderSpa, decodeSpa, path, b.s);
        EXPECT_EQ(readBytes(b.file("s.hdr")),
                  headerLines() +
                      crlf({"Data segment signature not found. Attempting short signature...",
                            "Data segment signature found at byte  601 ",
                            "End-of-header at byte : 601 ", "1st_Y sp_data at byte : 606 "}));
    }
    // more points than the data block holds
    {
        std::string f = spaHeader(3, 4000, 3996, 700);
        // The file itself has 100 bytes from offset 600 on, enough for 12, so it is the block's
        // size of 8 that must set the limit.
        putDirectory(f, {{3, 600, 8}});
        EXPECT_THROW(decodeSpa(Source::memory(f, "p.spa")), Failure);
    }
    // a data block beyond the end of the file is no directory: the signature scan finds nothing
    {
        std::string f = spaHeader(3, 4000, 3996, 700);
        // The block would end at 690 + 12 = 702, past the 700 bytes of the file. This is not an
        // error: the directory is ignored.
        putDirectory(f, {{3, 690, 12}});
        EXPECT_TRUE(decodeSpa(Source::memory(f, "n.spa")).spectra.empty());
    }
}

TEST(SpaReader, ShortOrEmptyFileReadsZerosAndFindsNothing) {
    // Fields past the end read as zero. At 566 bytes the count is cut in half; only 593 bytes have
    // room for a count of 3, and they reach just one byte into the area that is scanned for
    // signatures.
    for (std::size_t size : {0u, 10u, 566u, 593u}) {
        Bench b;
        std::string path = b.file("e.spa");
        std::string f(size, '\0');
        if (size > 566) putAt<std::int32_t>(f, 564, 3);
        writeBytes(path, f);

        renderFile(renderSpa, decodeSpa, path, b.s);

        const std::string n = size > 566 ? " 3 " : " 0 ";
        // Called directly, renderFile keeps the report, with the notice as its last line; in a
        // batch the report of such a file is removed.
        EXPECT_EQ(
            readBytes(b.file("e.hdr")),
            crlf({"Offset:  0 ", "Number of data points : " + n,
                  "1st_X, last_X, X-step :  0  0  0 ", "Estimated noise level :  0 ",
                  "Total points collected:  0 ",
                  "Data segment signature not found. Attempting short signature...", kNotFound}))
            << size;
        EXPECT_EQ(b.host.messages.size(), 1u);
    }
}

TEST(SpaReader, RandomBytesEndInAResultOrAFailure) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        Bench b;
        std::string f(600 + rng() % 1200, '\0');
        // About one byte in four is drawn from the three that make up the signatures, so they turn
        // up far more often than in evenly random data.
        for (char& c : f) c = static_cast<char>(rng() % 4 == 0 ? "\r\n\0"[rng() % 3] : rng());
        // Odd rounds get a count from 0 to 399, that is up to 1596 bytes of ordinates, which may
        // or may not fit the file. Other rounds keep a random count, nearly always an unusable
        // one.
        if (round % 2) putAt<std::int32_t>(f, 564, static_cast<std::int32_t>(rng() % 400));
        std::string path = b.file("r.spa");
        writeBytes(path, f);
        try {
            renderFile(renderSpa, decodeSpa, path, b.s);
        } catch (const Failure&) {
        }
    }
}

} // namespace
} // namespace trelvo
