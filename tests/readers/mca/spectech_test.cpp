/*
 * Checks the reader of files that hold a 32-bit channel count followed by that many signed 32-bit
 * counts. spuFile writes the declared count independently of the values, which lets a test declare
 * more or fewer channels than it stores. The tests go through decodeSpu alone, through renderFile,
 * which also changes the path it is given to the output's name, and through a whole batch.
 */
#include "app/driver.h"
#include "count_block_text.h"
#include "outputs/mca/mca.h"
#include "readers/mca/mca.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace trelvo {
namespace {

using test::Bench;
using test::countBlockText;
using test::readBytes;
using test::writeBytes;

std::string spuFile(std::uint32_t n, const std::vector<std::int32_t>& counts) {
    std::string b;
    test::putAt(b, 0, n);
    for (std::int32_t c : counts) test::putI32(b, c);
    return b;
}

TEST(SpuReader, EveryChannelKeepsItsCount) {
    Bench b;
    std::string path = b.file("spec.spu");
    writeBytes(path, spuFile(10, {7, 8, 9, -10, 11, 12, 13, 14, 15, 16}) + "trailing");
    renderFile(renderSpu, decodeSpu, path, b.s);
    EXPECT_EQ(path, b.file("spec.dat"));
    EXPECT_EQ(b.s.nCanais, 10);
    EXPECT_EQ(readBytes(path), countBlockText({7, 8, 9, -10, 11, 12, 13, 14, 15, 16}));
}

TEST(SpuReader, ChannelCountFromTheFirstFourBytes) {
    Bench b;
    std::string path = b.file("big.spu");
    // Little-endian 00 10 00 00 is 0x1000, or 4096; the explicit length 4 keeps the zero bytes,
    // which would otherwise end the string at once. At eight counts to a line, 4096 channels give
    // 512 lines of 66 bytes.
    const std::string bytes = std::string("\x00\x10\x00\x00", 4) + std::string(4 * 4096, '\0');
    writeBytes(path, bytes);
    renderFile(renderSpu, decodeSpu, path, b.s);
    EXPECT_EQ(b.s.nCanais, 4096);
    EXPECT_EQ(readBytes(path).size(), 512u * 66);
}

TEST(SpuReader, CountsTheFileCannotHoldFail) {
    struct Case {
        const char* what;
        std::string bytes;
        int failure;
    };
    // At four bytes a count, 0x1FFFFFFF needs 0x7FFFFFFC bytes, which still fits a signed 32-bit
    // size and so runs past the end; 0x20000000 needs 2^31, one more than fits, and overflows. An
    // empty file fails as a count of zero does.
    const Case cases[] = {
        {"empty file", "", err::Subscript},
        {"no channels", spuFile(0, {1, 2}), err::Subscript},
        {"count cut short", spuFile(3, {1, 2}), err::PastEnd},
        {"count far beyond the file", spuFile(0x1FFFFFFF, {1}), err::PastEnd},
        {"count beyond 2^31 bytes", spuFile(0xFFFFFFFF, {1}), err::Overflow},
        {"count of exactly 2^31 bytes", spuFile(0x20000000, {1}), err::Overflow},
    };
    for (const Case& c : cases) {
        Bench b;
        std::string path = b.file("bad.spu");
        writeBytes(path, c.bytes);
        try {
            renderFile(renderSpu, decodeSpu, path, b.s);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), c.failure) << c.what;
        }
        // a file that fails leaves no output behind
        EXPECT_FALSE(std::filesystem::exists(b.file("bad.dat"))) << c.what;
    }
}

TEST(SpuReader, DecodesTheCountsAsStored) {
    const Decoded d = decodeSpu(Source::memory(spuFile(3, {-1, 0x7FFFFFFF, 5}) + "tail", "x.spu"));
    ASSERT_EQ(d.spectra.size(), 1u);
    const Spectrum& sp = d.spectra[0];
    EXPECT_EQ(d.format, "spu");
    EXPECT_EQ(sp.counts, (std::vector<std::int64_t>{-1, 0x7FFFFFFF, 5}));
    EXPECT_EQ(sp.y, (std::vector<double>{-1, 0x7FFFFFFF, 5}));
    EXPECT_TRUE(sp.x.empty());
    EXPECT_FALSE(sp.liveTime || sp.realTime || sp.start);
    EXPECT_TRUE(sp.energyCalibration.empty());
    EXPECT_EQ(d.fileMeta.number("channels"), 3);
}

TEST(SpuReader, BatchMakesTheSpoFileFromTheDatFile) {
    Bench b;
    b.s.SPO = true;
    const std::string path = b.file("run.spu");
    writeBytes(path, spuFile(3, {5, 6, 7}));
    b.add({path});
    RunBatch(b.s);
    // messages[0] is read only when the check fails, so the empty list of a good run is not
    // indexed.
    EXPECT_TRUE(b.host.messages.empty()) << b.host.messages[0].text;
    EXPECT_EQ(readBytes(b.file("run.odf")), " 0  5\r\n 1  6\r\n 2  7\r\n");
    EXPECT_EQ(readBytes(b.file("run.spo")), " 3            0\r\n       5       6       7\r\n");
}

} // namespace
} // namespace trelvo
