/*
 * Checks how S-100 spectra are decoded and written out as channel text, using small files built in
 * memory. s100File lays out the header and counts, writeBytes stores them in the folder of a
 * Bench, and renderFile runs decodeS100 and renderS100 on them. renderFile also turns path from
 * the input name into the output name, so a test reads its result back through the same variable.
 * One test calls the decoders directly and looks at the values before rounding.
 */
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

// An S-100 file: times at 48 and 52 (10 ms units), counts from 128 to the end.
std::string s100File(std::int32_t live, std::int32_t real,
                     const std::vector<std::int32_t>& counts) {
    // The 128 filler bytes put the first appended count at offset 128; the two times replace
    // header bytes and leave the length alone.
    std::string b(128, '\x07');
    test::putAt(b, 48, live);
    test::putAt(b, 52, real);
    for (std::int32_t c : counts) test::putI32(b, c);
    return b;
}

// Nine counts fill one row of eight and start a second, and the negative one shows that counts are
// signed.
const std::vector<std::int32_t> kCounts = {11, 12, 13, -14, 15, 16, 17, 18, 19};

// With ticks of 10 ms, 250 / 100 = 2.5 and 500 / 100 = 5. The rounded times replace the counts 11
// and 12; the other channels keep theirs.
TEST(S100Reader, ChannelsOneAndTwoHoldTheTimesInSeconds) {
    Bench b;
    std::string path = b.file("run.mca");
    writeBytes(path, s100File(250, 500, kCounts));
    renderFile(renderS100, decodeS100, path, b.s);
    EXPECT_EQ(path, b.file("run.dat"));
    EXPECT_EQ(b.s.RealTime, 500); // as stored, in 10 ms units
    EXPECT_EQ(b.s.nCanais, 9);
    // 2.5 s rounds to the even 2
    EXPECT_EQ(readBytes(path), countBlockText({2, 5, 13, -14, 15, 16, 17, 18, 19}));
}

TEST(S100Reader, NoTimeSwitchKeepsTheCounts) {
    Bench b;
    b.s.commandLine = "/noTime";
    std::string path = b.file("run.mca");
    writeBytes(path, s100File(250, 500, kCounts));
    renderFile(renderS100, decodeS100, path, b.s);
    // The switch only keeps the times out of the channels: the real time is still taken from the
    // header.
    EXPECT_EQ(b.s.RealTime, 500);
    EXPECT_EQ(readBytes(path), countBlockText({11, 12, 13, -14, 15, 16, 17, 18, 19}));
}

TEST(S100Reader, OnlyWholeChannelsOfAnUnevenLengthAreWritten) {
    for (int extra : {1, 2, 3}) {
        Bench b;
        std::string path = b.file("odd.mca");
        std::string bytes = s100File(100, 100, kCounts);
        bytes.append(static_cast<std::size_t>(extra), '\x09');
        writeBytes(path, bytes);
        renderFile(renderS100, decodeS100, path, b.s);
        // The channel count keeps its fraction, 9.25 for one extra byte, though nine channels are
        // written.
        EXPECT_EQ(b.s.nCanais, 9 + extra / 4.0);
        EXPECT_EQ(readBytes(path), countBlockText({1, 1, 13, -14, 15, 16, 17, 18, 19})) << extra;
    }
}

TEST(S100Reader, BadFilesFail) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string commandLine;
        int failure;
    };
    // The two times need a channel each, so fewer than two channels fail here. A stored -1 is
    // FFFFFFFF hex, which read as unsigned exceeds 2147483647, and the real time is checked even
    // with /noTime.
    const Case cases[] = {
        {"empty file", "", "", err::Subscript},
        {"header only", s100File(0, 0, {}), "", err::Subscript},
        {"one channel cannot carry both times", s100File(0, 0, {1}), "", err::Subscript},
        {"live time beyond a signed Long", s100File(-1, 0, {1, 2}), "", err::Overflow},
        {"real time beyond a signed Long", s100File(0, -2, {1, 2}), "/noTime", err::Overflow},
    };
    for (const Case& c : cases) {
        Bench b;
        b.s.commandLine = c.commandLine;
        std::string path = b.file("bad.mca");
        writeBytes(path, c.bytes);
        try {
            renderFile(renderS100, decodeS100, path, b.s);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), c.failure) << c.what;
        }
        EXPECT_FALSE(std::filesystem::exists(b.file("bad.dat"))) << c.what;
    }
}

TEST(S100Reader, DecodesTheCountsAndTheTimesAsStored) {
    std::string bytes = s100File(250, 0x7FFFFFFF, kCounts) + "\x01\x02"; // half a channel more
    const Decoded d = decodeS100(Source::memory(bytes, "x.mca"));
    const Spectrum& sp = d.spectra.at(0);
    EXPECT_EQ(sp.counts, (std::vector<std::int64_t>{11, 12, 13, -14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(*sp.liveTime, 2.5); // unrounded seconds
    // The largest tick count that still fits a signed Long, 21474836.47 s.
    EXPECT_EQ(*sp.realTime, 0x7FFFFFFF / 100.0);
    EXPECT_EQ(d.fileMeta.number("live time ticks"), 250);
    EXPECT_EQ(d.fileMeta.number("file length"), 128 + 4 * 9 + 2);
    EXPECT_FALSE(sp.start);
    // the sub-format chooses between the two layouts of ".mca"
    EXPECT_EQ(decodeMca(Source::memory(bytes, "x.mca", "S100")).spectra.at(0).counts, sp.counts);
    // a file cut inside its times holds none
    const Decoded cut = decodeS100(Source::memory(bytes.substr(0, 54), "x.mca"));
    // Cut at 54, the live time at 48 to 51 is whole, but only two of the four bytes of the real
    // time remain.
    EXPECT_TRUE(cut.spectra.at(0).liveTime && !cut.spectra.at(0).realTime);
    EXPECT_TRUE(cut.spectra.at(0).counts.empty());
}

TEST(S100Reader, OneChannelWithoutTimes) {
    Bench b;
    b.s.commandLine = "/noTime";
    std::string path = b.file("one.mca");
    writeBytes(path, s100File(0, 0, {42}));
    renderFile(renderS100, decodeS100, path, b.s);
    EXPECT_EQ(readBytes(path), "      42");
}

} // namespace
} // namespace trelvo
