#include "app/driver.h"
#include "count_block_text.h"
#include "readers/mca/mca.h"
#include "runtime/failure.h"
#include "runtime/platform.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>

namespace trelvo {
namespace {

using test::Bench;
using test::countBlockText;
using test::readBytes;
using test::writeBytes;

// A CHN file: the 32-byte header (real and live time in 20 ms units, channel count at 30) and
// the counts. The header's own start date and time are filled with something else than the
// file's modification time.
std::string chnFile(std::int32_t real, std::int32_t live, std::uint16_t n,
                    const std::vector<std::int32_t>& counts) {
    std::string b;
    test::putI16(b, -1); // file type
    test::putI16(b, 1);  // MCA number
    test::putI16(b, 1);  // segment
    b += "07";           // start seconds
    test::putI32(b, real);
    test::putI32(b, live);
    b += "01JAN991";    // start date
    b += "1200";        // start time
    test::putI16(b, 0); // channel offset
    test::putI16(b, static_cast<std::int16_t>(n));
    for (std::int32_t c : counts) test::putI32(b, c);
    return b;
}

// 17-Nov-2018 14:05:09 UTC as the file's modification time; returns its local-time text.
std::string setModified(const std::string& path) {
    const std::time_t t = 1542463509;
    std::filesystem::last_write_time(
        path, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(t)));
    std::tm tm{};
    localTime(t, tm);
    char text[32];
    std::strftime(text, sizeof text, "%d-%m-%Y  %H:%M:%S", &tm);
    return text;
}

const std::vector<std::int32_t> kCounts = {7, 8, -5, 123456789, 104, 105, 106, 107, 108, 109};

TEST(ChnReader, DatFileHoldsTheTimesInChannelsOneAndTwo) {
    Bench b;
    std::string path = b.file("spec.chn");
    writeBytes(path, chnFile(1000, 950, 10, kCounts));
    ConvChnFile(path, b.s);
    EXPECT_EQ(path, b.file("spec.dat"));
    EXPECT_EQ(b.s.nCanais, 10);
    EXPECT_EQ(b.s.RealTime, 1000); // as stored, in 20 ms units
    EXPECT_EQ(readBytes(path),
              "      19      20      -5 123456789     104     105     106     107\r\n"
              "     108     109");
}

TEST(ChnReader, SpeHeadingNamesTheInputAndItsModificationTime) {
    Bench b;
    b.s.SPE = true;
    std::string path = b.file("spec.chn");
    writeBytes(path, chnFile(1000, 950, 10, kCounts));
    const std::string modified = setModified(path);
    ConvChnFile(path, b.s);
    EXPECT_EQ(path, b.file("spec.spe"));
    EXPECT_EQ(readBytes(path),
              test::crlf({"$SPEC_ID:", b.file("spec.chn"), "$DATE_MEA:", modified,
                          "$MEAS_TIM:", "        19        20", "$DATA:", "         0         9"}) +
                  countBlockText({7, 8, -5, 123456789, 104, 105, 106, 107, 108, 109}));
}

TEST(ChnReader, SpoHeadingKeepsTheCounts) {
    Bench b;
    b.s.SPO = true;
    std::string path = b.file("spec.chn");
    writeBytes(path, chnFile(1000, 950, 10, kCounts));
    ConvChnFile(path, b.s);
    EXPECT_EQ(path, b.file("spec.spo"));
    EXPECT_EQ(readBytes(path), " 10           0\r\n" + countBlockText({7, 8, -5, 123456789, 104,
                                                                       105, 106, 107, 108, 109}));
}

TEST(ChnReader, TimesRoundHalfToEven) {
    struct Case {
        std::int32_t ticks;
        const char* seconds;
    };
    for (const Case& c : {Case{25, "       0"}, Case{75, "       2"}, Case{125, "       2"},
                          Case{1000, "      20"}}) {
        Bench b;
        std::string path = b.file("t.chn");
        writeBytes(path, chnFile(c.ticks, c.ticks, 2, {0, 0}));
        ConvChnFile(path, b.s);
        EXPECT_EQ(readBytes(path), std::string(c.seconds) + c.seconds) << c.ticks;
    }
}

TEST(ChnReader, ChannelsMissingFromAShortFileAreZero) {
    Bench b;
    b.s.SPO = true;
    std::string path = b.file("short.chn");
    std::string bytes = chnFile(50, 50, 12, {1, 2, 3, 4, 0x00020003});
    bytes.resize(32 + 18); // channel 5 keeps only its two low bytes
    writeBytes(path, bytes);
    ConvChnFile(path, b.s);
    EXPECT_EQ(readBytes(path),
              " 12           0\r\n" + countBlockText({1, 2, 3, 4, 3, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ChnReader, FullSixteenBitChannelCount) {
    Bench b;
    std::string path = b.file("big.chn");
    writeBytes(path, chnFile(50, 50, 0xFFFF, {}));
    ConvChnFile(path, b.s);
    EXPECT_EQ(b.s.nCanais, 65535);
    const std::string out = readBytes(path);
    EXPECT_EQ(out.size(), 65535 / 8 * 66 + 7 * 8);
    EXPECT_EQ(out.substr(0, 24), "       1       1       0");
}

TEST(ChnReader, BadHeadersFail) {
    struct Case {
        const char* what;
        std::string bytes;
        int failure;
    };
    std::string overflow = chnFile(0, 0, 4, {1, 2, 3, 4});
    overflow[11] = '\x80'; // top byte of the real time
    const Case cases[] = {
        {"empty file", "", err::Subscript},
        {"header cut short", std::string(20, '\x11'), err::Subscript},
        {"no channels", chnFile(50, 50, 0, {1, 2}), err::Subscript},
        {"one channel cannot carry both times", chnFile(50, 50, 1, {1}), err::Subscript},
        {"time beyond a signed Long", overflow, err::Overflow},
    };
    for (const Case& c : cases) {
        Bench b;
        std::string path = b.file("bad.chn");
        writeBytes(path, c.bytes);
        try {
            ConvChnFile(path, b.s);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), c.failure) << c.what;
        }
        EXPECT_EQ(path, b.file("bad.dat")) << c.what;
        EXPECT_TRUE(std::filesystem::exists(path)) << c.what;
    }
}

TEST(ChnReader, MissingInputFailsBeforeAnythingIsWritten) {
    Bench b;
    std::string path = b.file("none.chn");
    try {
        ConvChnFile(path, b.s);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::FileNotFound);
    }
    EXPECT_FALSE(std::filesystem::exists(b.file("none.dat")));
}

TEST(ChnReader, BatchSkipsTheSpeHeadingForTheTwoColumnFile) {
    Bench b;
    b.s.SPE = true;
    const std::string path = b.file("run.chn");
    writeBytes(path, chnFile(100, 100, 3, {5, -6, 7}));
    b.add({path});
    RunBatch(b.s);
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(readBytes(b.file("run.odf")), " 0  5\r\n 1 -6\r\n 2  7\r\n");
}

} // namespace
} // namespace trelvo
