/*
 * Builds a small ORTEC SPC image in memory and checks the reader in three ways: the decoder alone,
 * a whole batch, and damaged input. ortecSpc supplies the bytes to each test, and the test of
 * damaged files then cuts or overwrites parts of them, so the layout is set in one place. A failed
 * read has to raise the expected failure number and leave no .dat file behind.
 */
#include "app/driver.h"
#include "model/source.h"
#include "outputs/mca/mca.h"
#include "readers/mca/mca.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace trelvo {
namespace {

using test::Bench;
using test::readBytes;
using test::writeBytes;

// An ORTEC integer SPC file: the header record, the acquisition, sample and calibration
// records, then the counts from record 6.
std::string ortecSpc(const std::vector<std::int32_t>& counts) {
    std::string b(5 * 128, '\0');
    const auto word = [&](std::size_t at, std::uint16_t v) { std::memcpy(&b[at], &v, 2); };
    word(0, 1);
    word(2, 1);
    // The pointers are 1-based numbers of 128-byte records, so record 2 starts at byte 128, 3 at
    // 256, 4 at 384 and 6 at 640, where the zeroed area ends and the appended counts begin.
    word(8, 2);  // acquisition
    word(10, 3); // sample
    word(34, 4); // calibration
    word(60, 6); // counts
    word(62, 1);
    word(64, static_cast<std::uint16_t>(counts.size()));
    // Day 12313 counts from 1 January 1979 as day 0; .5 is noon and 1/86400 is one second.
    const double start = 12313.5 + 1.0 / 86400; // 17-Sep-2012 12:00:01
    std::memcpy(&b[72], &start, 8);
    const float real = 905.25f, live = 900.5f;
    std::memcpy(&b[90], &real, 4);
    std::memcpy(&b[94], &live, 4);
    std::memcpy(&b[128], "TransSpec.SPC   17-SEP-121  12:00:01       900       905", 56);
    std::memcpy(&b[256], "Alcatraz14", 10);
    const float cal[3] = {0.5f, 0.25f, 0.125f};
    std::memcpy(&b[384 + 20], cal, sizeof cal);
    for (const std::int32_t c : counts) test::putI32(b, c);
    return b;
}

TEST(OrtecSpcReader, DecodesCountsTimesStartAndCalibration) {
    const Decoded d = decodeOrtecSpc(Source::memory(ortecSpc({4, 5, 6, 7}), "a.spc"));
    ASSERT_EQ(d.spectra.size(), 1u);
    const Spectrum& sp = d.spectra[0];
    EXPECT_EQ(sp.counts, (std::vector<std::int64_t>{4, 5, 6, 7}));
    EXPECT_EQ(sp.realTime, 905.25);
    EXPECT_EQ(sp.liveTime, 900.5);
    ASSERT_TRUE(sp.start);
    EXPECT_EQ(dateAndTime(sp.start->when), "17-09-2012  12:00:01");
    EXPECT_EQ(sp.energyCalibration, (std::vector<double>{0.5, 0.25, 0.125}));
    EXPECT_EQ(d.title, "Alcatraz14");
    EXPECT_EQ(d.fileMeta.text("start time"), "12:00:01");
}

TEST(OrtecSpcReader, ChosenByItsFirstBytesAndConvertedAsAChannelFile) {
    Bench b;
    std::string path = b.file("a.spc");
    writeBytes(path, ortecSpc({4, 5, 6, 7}));
    b.add({path});
    RunBatch(b.s);
    // The first two channels carry the live and real times as whole numbers in place of the counts
    // 4 and 5; 900.5 becomes 900, not 901.
    EXPECT_EQ(readBytes(b.file("a.dat")), "     900     905       6       7");
    EXPECT_EQ(readBytes(b.file("a.odf")), " 0  900\r\n 1  905\r\n 2  6\r\n 3  7\r\n");
}

TEST(OrtecSpcReader, DamagedFilesFailAndWriteNothing) {
    std::string cut = ortecSpc({4, 5, 6, 7});
    cut.resize(cut.size() - 2);
    std::string none = ortecSpc({});
    std::string endless = ortecSpc({4, 5, 6, 7});
    const float huge = 8.6e9f; // seconds: no Long holds them
    std::memcpy(&endless[94], &huge, 4);
    // Sixty bytes end just before the counts' record number at 60; the second case loses half of
    // its last count.
    const struct {
        const char* what;
        std::string bytes;
        int failure;
    } cases[] = {{"header cut short", std::string(60, '\x01'), err::PastEnd},
                 {"counts cut short", cut, err::PastEnd},
                 {"no channels", none, err::Subscript},
                 {"a live time beyond a Long", endless, err::Overflow}};
    for (const auto& c : cases) {
        Bench b;
        std::string path = b.file("bad.spc");
        writeBytes(path, c.bytes);
        EXPECT_EQ(test::failureOf([&] { renderFile(renderOrtecSpc, decodeOrtecSpc, path, b.s); }),
                  c.failure)
            << c.what;
        EXPECT_FALSE(std::filesystem::exists(b.file("bad.dat"))) << c.what;
    }
}

} // namespace
} // namespace trelvo
