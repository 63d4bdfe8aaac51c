/*
 * Checks the reader for ORTEC SPC spectra and the conversion built on it, with files assembled in
 * memory. ortecHeader lays out the fixed records, and ortecSpc or ortecRealSpc appends the
 * channels as integers or floats. Some tests call the decoder directly; others run a whole batch
 * or renderFile in a Bench folder and compare the files written. The two storage types have to
 * give the same output for the same counts, and damaged input has to fail with a set error and
 * leave no channel file.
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
#include <map>

namespace trelvo {
namespace {

using test::Bench;
using test::readBytes;
using test::writeBytes;

// An ORTEC SPC file: the header record, the acquisition, sample and calibration records, then
// the counts from record 6, as 32-bit integers (spectrum type 1) or Singles (type 5).
std::string ortecHeader(std::uint16_t type, std::size_t channels) {
    // Records are 128 bytes long and numbered from 1, so record n starts at (n - 1) * 128:
    // acquisition at 128, sample at 256, calibration at 384. The header fills records 1 to 5, and
    // values appended after its 640 bytes fall at record 6, where word 60 points.
    std::string b(5 * 128, '\0');
    const auto word = [&](std::size_t at, std::uint16_t v) { std::memcpy(&b[at], &v, 2); };
    word(0, 1);
    word(2, type);
    word(8, 2);  // acquisition
    word(10, 3); // sample
    word(34, 4); // calibration
    word(60, 6); // counts
    word(62, 1);
    word(64, static_cast<std::uint16_t>(channels));
    // The start is a number of days whose day 0 is 1 January 1979; the half day is noon, and
    // 1/86400 adds one second.
    const double start = 12313.5 + 1.0 / 86400; // 17-Sep-2012 12:00:01
    std::memcpy(&b[72], &start, 8);
    // These values and the calibration terms are exact in binary, so the tests can compare them as
    // doubles without a tolerance. The offset 90 is no multiple of 4, which is why the floats are
    // copied bytewise.
    const float real = 905.25f, live = 900.5f;
    std::memcpy(&b[90], &real, 4);
    std::memcpy(&b[94], &live, 4);
    std::memcpy(&b[128], "TransSpec.SPC   17-SEP-121  12:00:01       900       905", 56);
    std::memcpy(&b[256], "Alcatraz14", 10);
    const float cal[3] = {0.5f, 0.25f, 0.125f};
    std::memcpy(&b[384 + 20], cal, sizeof cal);
    return b;
}

std::string ortecSpc(const std::vector<std::int32_t>& counts) {
    std::string b = ortecHeader(1, counts.size());
    for (const std::int32_t c : counts) test::putI32(b, c);
    return b;
}

std::string ortecRealSpc(const std::vector<float>& values) {
    std::string b = ortecHeader(5, values.size());
    for (const float v : values) test::putF32(b, v);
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
    // The times take the first two channels here too: 900.5 is expected as 900 and 905.25 as 905,
    // and the counts 4 and 5 are not written.
    EXPECT_EQ(readBytes(b.file("a.dat")), "     900     905       6       7");
    EXPECT_EQ(readBytes(b.file("a.odf")), " 0  900\r\n 1  905\r\n 2  6\r\n 3  7\r\n");
}

// A real spectrum of whole values converts as the integer spectrum of the same counts does,
// with each heading; values that are not whole keep their fraction.
TEST(OrtecSpcReader, RealSpectrumConvertsAsItsIntegerTwin) {
    // Each count is exact as a float. 16777216 is 2^24, and 123456792 is a multiple of 8, the
    // spacing of floats of that size; another value there could be rounded, and the twins would
    // differ.
    const std::vector<std::int32_t> counts = {4, 0, 16777216, 7, 123456792, 9, 10, 11, 12};
    const std::vector<float> values(counts.begin(), counts.end());
    const Decoded d = decodeOrtecSpc(Source::memory(ortecRealSpc(values), "r.spc"));
    ASSERT_EQ(d.spectra.size(), 1u);
    EXPECT_EQ(d.spectra[0].counts, std::vector<std::int64_t>(counts.begin(), counts.end()));
    EXPECT_EQ(d.spectra[0].realTime, 905.25);
    EXPECT_EQ(d.spectra[0].energyCalibration, (std::vector<double>{0.5, 0.25, 0.125}));
    EXPECT_EQ(d.title, "Alcatraz14");

    for (const char* heading : {"", "spe", "spo"}) {
        SCOPED_TRACE(heading);
        // Maps file name to content, with index 0 for the integer file and 1 for the real one.
        std::map<std::string, std::string> written[2];
        for (int real = 0; real < 2; ++real) {
            Bench b;
            b.s.SPE = std::string(heading) == "spe";
            b.s.SPO = std::string(heading) == "spo";
            const std::string path = b.file("a.spc");
            writeBytes(path, real ? ortecRealSpc(values) : ortecSpc(counts));
            b.add({path});
            RunBatch(b.s);
            EXPECT_TRUE(b.host.messages.empty());
            for (const auto& e : std::filesystem::directory_iterator(b.dir.path())) {
                // The input is skipped, as its bytes differ between the twins by design.
                if (e.path().filename() == "a.spc") continue;
                std::string bytes = readBytes(e.path().string());
                const std::size_t folder = bytes.find(b.dir.path().string()); // the SPE heading's
                // Each Bench has its own folder, so its path is cut out before the contents are
                // compared.
                if (folder != std::string::npos) bytes.erase(folder, b.dir.path().string().size());
                written[real][e.path().filename().string()] = bytes;
            }
        }
        // Two outputs must exist; without this check two empty maps would count as equal.
        EXPECT_EQ(written[0].size(), 2u);
        EXPECT_EQ(written[1], written[0]);
    }

    Bench b;
    std::string path = b.file("f.spc");
    writeBytes(path, ortecRealSpc({1, 2, 6.5f, -0.25f, 3e9f, 1e20f, 12}));
    const Decoded fractions = decodeOrtecSpc(Source::file(path));
    EXPECT_TRUE(fractions.spectra[0].counts.empty());
    // 1e20 has no exact float, so the expected value is written 1e20f and matches the stored float
    // once widened. 3e9 is beyond a 32-bit integer but is kept as well.
    EXPECT_EQ(fractions.spectra[0].y, (std::vector<double>{1, 2, 6.5, -0.25, 3e9, 1e20f, 12}));
    renderFile(renderOrtecSpc, decodeOrtecSpc, path, b.s);
    EXPECT_EQ(readBytes(b.file("f.dat")),
              "     900     905     6.5    -.25 3000000000   1E+20      12");
}

TEST(OrtecSpcReader, OnlySpectrumTypesOneAndFiveAreOrtec) {
    // 257 is 0x0101: its low byte is 1, so it catches a check that looks at one byte instead of
    // the whole word. Four bytes of the header are enough to decide.
    for (const std::uint16_t type : {0, 1, 2, 3, 4, 5, 6, 257}) {
        const std::string head = ortecHeader(type, 4).substr(0, 4);
        EXPECT_EQ(isOrtecSpc(head), type == 1 || type == 5) << type;
    }
}

TEST(OrtecSpcReader, DamagedFilesFailAndWriteNothing) {
    std::string cut = ortecSpc({4, 5, 6, 7});
    cut.resize(cut.size() - 2);
    std::string none = ortecSpc({});
    std::string realCut = ortecRealSpc({4, 5, 6, 7});
    realCut.resize(realCut.size() - 1);
    std::string endless = ortecSpc({4, 5, 6, 7});
    const float huge = 8.6e9f; // seconds: no Long holds them
    std::memcpy(&endless[94], &huge, 4);
    // Each case names the error expected. The cut files lose 2 bytes and 1 byte of their last
    // channel, so even a partly missing value counts as past the end. The file without channels
    // has a complete header and fails for its count of 0.
    const struct {
        const char* what;
        std::string bytes;
        int failure;
    } cases[] = {{"header cut short", std::string(60, '\x01'), err::PastEnd},
                 {"counts cut short", cut, err::PastEnd},
                 {"real counts cut short", realCut, err::PastEnd},
                 {"no channels", none, err::Subscript},
                 {"a live time beyond a Long", endless, err::Overflow}};
    for (const auto& c : cases) {
        Bench b;
        std::string path = b.file("bad.spc");
        writeBytes(path, c.bytes);
        EXPECT_EQ(test::failureOf([&] { renderFile(renderOrtecSpc, decodeOrtecSpc, path, b.s); }),
                  c.failure)
            << c.what;
        // The error must not leave a channel file behind, not even when it comes from the live
        // time, with all counts readable.
        EXPECT_FALSE(std::filesystem::exists(b.file("bad.dat"))) << c.what;
    }
}

} // namespace
} // namespace trelvo
