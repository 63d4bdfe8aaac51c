/*
 * Checks the decoders for channel files that are already text: a fixed number of heading lines,
 * which depends on the format, then values in free layout. The first three tests feed text from
 * memory straight to a decoder. The last one sends a file through the batch driver and checks that
 * the input stays as it was and a two-column file appears beside it.
 */
#include "app/driver.h"
#include "model/source.h"
#include "outputs/render.h"
#include "readers/mca/mca.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace trelvo::test {
namespace {

std::string heading(int lines) {
    std::string h;
    for (int i = 1; i <= lines; ++i) h += "head " + std::to_string(i) + "\r\n";
    return h;
}

// Blanks, commas and line ends all separate values, so "5,7" gives two counts, and the "$ROI:"
// line ends them. 8589934592 is 2 to the power 33, so counts need more than 32 bits.
TEST(ChannelTextDecoders, ValuesAfterTheHeadingLinesAsTheTwoColumnStepReadsThem) {
    const struct {
        DecodeFn decode;
        const char* name;
        int lines;
    } cases[] = {{decodeAsc, "a.asc", 54},
                 {decodeRbs, "a.rbs", 12},
                 {decodeRbs, "a.SIM", 12},
                 {decodeDat, "a.dat", 0}};
    for (const auto& c : cases) {
        const std::string file = heading(c.lines) +
                                 "     100     102       5,7\r\n  -3 8589934592\r\n"
                                 "$ROI:\r\n1 2\r\n";
        const Decoded d = c.decode(Source::memory(file, c.name));
        ASSERT_EQ(d.spectra.size(), 1u) << c.name;
        EXPECT_EQ(d.spectra[0].counts, (std::vector<std::int64_t>{100, 102, 5, 7, -3, 8589934592}))
            << c.name;
        EXPECT_EQ(d.fileMeta.has("heading"), c.lines > 0) << c.name;
        if (c.lines > 0) {
            // The heading is kept with plain newlines: two lines of seven characters make the 14
            // compared.
            EXPECT_EQ(d.fileMeta.text("heading").substr(0, 14), "head 1\nhead 2\n") << c.name;
        }
    }
    EXPECT_EQ(decodeRbs(Source::memory(heading(12), "x.sim")).format, "sim");
    EXPECT_EQ(decodeRbs(Source::memory(heading(12), "x.rbs")).format, "rbs");
}

TEST(ChannelTextDecoders, FractionsAreValuesNotCountsAndTheStampEndsThem) {
    const Decoded d = decodeDat(Source::memory(
        "       1     2.5\r\n       3Acq_Start_time: 1/1/2020 10:00:00\r\n", "a.dat"));
    EXPECT_TRUE(d.spectra[0].counts.empty());
    // One fraction moves the whole spectrum from counts to y, and the 3 directly before the stamp
    // is still read.
    EXPECT_EQ(d.spectra[0].y, (std::vector<double>{1, 2.5, 3}));
}

TEST(ChannelTextDecoders, ShortHeadingOrTextValueFails) {
    // Eleven lines are one short of the twelve that the format needs.
    for (const auto& [file, failure] : {std::pair{heading(11), err::PastEnd},
                                        std::pair{heading(12) + "1 x 2\r\n", err::TypeMismatch}}) {
        try {
            decodeRbs(Source::memory(file, "a.rbs"));
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), failure);
        }
    }
}

TEST(ChannelTextInputs, StillReadAsTheChannelFileByTheDriver) {
    Bench b;
    const std::string path = b.file("run.rbs");
    writeBytes(path, heading(12) + "       4       5\r\n");
    b.add({path});
    RunBatch(b.s);
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(readBytes(path), heading(12) + "       4       5\r\n"); // nothing written over it
    EXPECT_EQ(readBytes(b.file("run.odf")), " 0  4\r\n 1  5\r\n");
}

} // namespace
} // namespace trelvo::test
