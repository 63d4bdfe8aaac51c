/*
 * Checks the CHN conversion from header bytes to finished channel text, in the plain, SPE and SPO
 * forms, and in batch runs that go on to the two-column file. chnFile builds an input from its
 * times, channel count, counts and start fields, and setModified fixes the file date that stands
 * in for an unusable start. renderFile decodes and renders, and replaces the input name in path
 * with the output name, so anything that needs the input must come before it. Failures are
 * expected to arrive as a thrown Failure with its number.
 */
#include "app/driver.h"
#include "count_block_text.h"
#include "outputs/mca/mca.h"
#include "readers/mca/mca.h"
#include "runtime/failure.h"
#include "runtime/platform.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

namespace trelvo {
namespace {

using test::Bench;
using test::countBlockText;
using test::readBytes;
using test::writeBytes;

// The acquisition start of a CHN header: seconds, "DDMMMYY" with the century character, "hhmm".
struct Start {
    // The fields are joined without separators, so replacements must keep their widths of 2, 8 and
    // 4 characters, or the channel count moves away from offset 30. The last character of the date
    // is the century: 1 stands for 20xx, so the default year is 2099.
    std::string seconds = "07", date = "01JAN991", time = "1200";
};

// A CHN file: the 32-byte header (real and live time in 20 ms units, the acquisition start,
// channel count at 30) and the counts.
std::string chnFile(std::int32_t real, std::int32_t live, std::uint16_t n,
                    const std::vector<std::int32_t>& counts, const Start& start = {}) {
    std::string b;
    test::putI16(b, -1); // file type
    test::putI16(b, 1);  // MCA number
    test::putI16(b, 1);  // segment
    b += start.seconds;
    // The real time starts at offset 8, after three 16-bit numbers and the two seconds characters,
    // and the live time follows at 12.
    test::putI32(b, real);
    test::putI32(b, live);
    b += start.date;
    b += start.time;
    test::putI16(b, 0); // channel offset
    // The cast keeps the bit pattern: 65535 becomes -1 and is stored as FF FF.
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
    // The two blanks between date and time match the SPE heading, so the text can be compared with
    // it directly.
    std::strftime(text, sizeof text, "%d-%m-%Y  %H:%M:%S", &tm);
    return text;
}

const std::vector<std::int32_t> kCounts = {7, 8, -5, 123456789, 104, 105, 106, 107, 108, 109};

// At 50 ticks a second, the live time 950 / 50 = 19 and the real time 1000 / 50 = 20 replace the
// counts 7 and 8. The second row holds only two channels and so gets no line end.
TEST(ChnReader, DatFileHoldsTheTimesInChannelsOneAndTwo) {
    Bench b;
    std::string path = b.file("spec.chn");
    writeBytes(path, chnFile(1000, 950, 10, kCounts));
    renderFile(renderChn, decodeChn, path, b.s);
    EXPECT_EQ(path, b.file("spec.dat"));
    EXPECT_EQ(b.s.nCanais, 10);
    EXPECT_EQ(b.s.RealTime, 1000); // as stored, in 20 ms units
    EXPECT_EQ(readBytes(path),
              "      19      20      -5 123456789     104     105     106     107\r\n"
              "     108     109");
}

// The SPE form has its own lines for the times, so channels one and two keep the counts 7 and 8.
// The heading names the .chn input, not the .spe output, and "$DATA:" gives the first and last
// channel counted from 0.
TEST(ChnReader, SpeHeadingNamesTheInputAndItsAcquisitionStart) {
    Bench b;
    b.s.SPE = true;
    std::string path = b.file("spec.chn");
    writeBytes(path, chnFile(1000, 950, 10, kCounts, {"09", "17NOV181", "1405"}));
    setModified(path);
    renderFile(renderChn, decodeChn, path, b.s);
    EXPECT_EQ(path, b.file("spec.spe"));
    EXPECT_EQ(readBytes(path),
              test::crlf({"$SPEC_ID:", b.file("spec.chn"), "$DATE_MEA:", "17-11-2018  14:05:09",
                          "$MEAS_TIM:", "        19        20", "$DATA:", "         0         9"}) +
                  countBlockText({7, 8, -5, 123456789, 104, 105, 106, 107, 108, 109}));
}

// A header whose start fields form no valid date and time gives the modification time.
TEST(ChnReader, MeasurementDateFromTheHeaderWhenValid) {
    struct Case {
        Start start;
        const char* measured; // nullptr: the modification time
    } cases[] = {
        {{"07", "01JAN991", "1200"}, "01-01-2099  12:00:07"},
        {{"59", "31DEC990", "2359"}, "31-12-1999  23:59:59"},
        {{"00", "29feb001", "0000"}, "29-02-2000  00:00:00"}, // month in any case; 2000 leaps
        {{"00", "29FEB000", "0000"}, nullptr},                // 1900 does not
        {{"00", "29FEB241", "0000"}, "29-02-2024  00:00:00"},
        {{"00", "29FEB231", "0000"}, nullptr},
        {{"00", "31APR181", "0000"}, nullptr},
        {{"00", "00JAN181", "0000"}, nullptr},
        {{"00", "17XYZ181", "1405"}, nullptr},
        {{"00", "17NOV182", "1405"}, nullptr}, // no such century character
        {{"00", "17NOV18 ", "1405"}, nullptr},
        {{"00", "17NOV1A1", "1405"}, nullptr},
        {{"00", "17NOV181", "2400"}, nullptr},
        {{"00", "17NOV181", "1360"}, nullptr},
        {{"60", "17NOV181", "1405"}, nullptr},
        {{" 9", "17NOV181", "1405"}, nullptr},
        {{std::string(2, '\0'), std::string(8, '\0'), std::string(4, '\0')}, nullptr},
    };
    for (const Case& c : cases) {
        Bench b;
        b.s.SPE = true;
        std::string path = b.file("d.chn");
        writeBytes(path, chnFile(50, 50, 2, {1, 2}, c.start));
        // Must run before renderFile, which reads the modification time and then changes path to
        // the output name.
        const std::string modified = setModified(path);
        renderFile(renderChn, decodeChn, path, b.s);
        const std::string out = readBytes(path);
        // The date line starts after "$DATE_MEA:" and its line end, 10 + 2 characters. The 22
        // characters compared are the 20 of the date and time and their own line end, so extra
        // text on the line would show.
        const std::size_t line4 = out.find("$DATE_MEA:\r\n") + 12;
        EXPECT_EQ(out.substr(line4, 22), (c.measured ? c.measured : modified) + "\r\n")
            << c.start.date << " " << c.start.time << " " << c.start.seconds;
    }
}

TEST(ChnReader, SpoHeadingKeepsTheCounts) {
    Bench b;
    b.s.SPO = true;
    std::string path = b.file("spec.chn");
    writeBytes(path, chnFile(1000, 950, 10, kCounts));
    renderFile(renderChn, decodeChn, path, b.s);
    EXPECT_EQ(path, b.file("spec.spo"));
    // The SPO heading is one line with the channel count and a zero; the times do not appear, nor
    // do they replace any count.
    EXPECT_EQ(readBytes(path), " 10           0\r\n" + countBlockText({7, 8, -5, 123456789, 104,
                                                                       105, 106, 107, 108, 109}));
}

// The ticks are halves of a second: 25 / 50 = 0.5 gives 0, 75 / 50 = 1.5 gives 2, and 125 / 50 =
// 2.5 gives 2 again. Both times are equal and there are two channels, so the whole output is the
// same field twice.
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
        renderFile(renderChn, decodeChn, path, b.s);
        EXPECT_EQ(readBytes(path), std::string(c.seconds) + c.seconds) << c.ticks;
    }
}

TEST(ChnReader, ChannelsMissingFromAShortFileFail) {
    // a file cut in its counts: the channels it does not hold are not made up
    std::string bytes = chnFile(50, 50, 12, {1, 2, 3, 4, 0x00020003});
    // After the 32-byte header, 18 bytes hold four whole counts and half of the fifth, while the
    // header promises twelve channels.
    bytes.resize(32 + 18); // channel 5 keeps only its two low bytes
    // The SPO form puts no times into the channels, so running both forms shows that the failure
    // does not depend on that step.
    for (bool spo : {false, true}) {
        Bench b;
        b.s.SPO = spo;
        std::string path = b.file("short.chn");
        writeBytes(path, bytes);
        try {
            renderFile(renderChn, decodeChn, path, b.s);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::PastEnd);
            EXPECT_EQ(f.description(),
                      "Input past end of file: the file holds fewer than 12 channels");
        }
    }
}

// The count fills its 16-bit field, so it must be read as unsigned: as a signed number it would be
// -1.
TEST(ChnReader, FullSixteenBitChannelCount) {
    Bench b;
    std::string path = b.file("big.chn");
    writeBytes(path, chnFile(50, 50, 0xFFFF, std::vector<std::int32_t>(0xFFFF, 0)));
    renderFile(renderChn, decodeChn, path, b.s);
    EXPECT_EQ(b.s.nCanais, 65535);
    const std::string out = readBytes(path);
    // 65535 channels are 8191 full rows of 8 x 8 characters plus a line end, 66 each, and 7 fields
    // of 8 without one.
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
    // The real time lies at offsets 8 to 11, low byte first, so this makes it 80000000 hex, or
    // 2147483648, one more than a signed Long holds.
    overflow[11] = '\x80'; // top byte of the real time
    // A file with no channels or one passes the header check but has no room for the two times,
    // hence a subscript failure and not an end of file.
    const Case cases[] = {
        {"empty file", "", err::PastEnd},
        {"header cut short", std::string(20, '\x11'), err::PastEnd},
        {"no channels", chnFile(50, 50, 0, {1, 2}), err::Subscript},
        {"one channel cannot carry both times", chnFile(50, 50, 1, {1}), err::Subscript},
        {"time beyond a signed Long", overflow, err::Overflow},
    };
    for (const Case& c : cases) {
        Bench b;
        std::string path = b.file("bad.chn");
        writeBytes(path, c.bytes);
        try {
            renderFile(renderChn, decodeChn, path, b.s);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), c.failure) << c.what;
        }
        // a file that fails to decode leaves no output behind
        EXPECT_FALSE(std::filesystem::exists(b.file("bad.dat"))) << c.what;
    }
}

TEST(ChnReader, MissingInputFailsBeforeAnythingIsWritten) {
    Bench b;
    std::string path = b.file("none.chn");
    try {
        renderFile(renderChn, decodeChn, path, b.s);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::FileNotFound);
    }
    // A missing input must not leave an empty output file behind.
    EXPECT_FALSE(std::filesystem::exists(b.file("none.dat")));
}

// The driver makes the .spe file first and the .odf file from it. The heading must be left out
// there and the counts 5, -6 and 7 appear unchanged, numbered from channel 0.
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

// A name with control characters converts like any other: the SPE heading names the file on
// its one line (the line ends become "?"), so the two-column file holds the counts as they are.
TEST(ChnReader, ANameWithANewlineConvertsLikeAnyOther) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows names hold no control characters";
#endif
    for (const char* name : {"run\nfirst.chn", "run\r\nfirst.chn", "run\rfirst\x01.chn"}) {
        Bench b;
        b.s.SPE = true;
        const std::string path = b.file(name);
        writeBytes(path, chnFile(100, 100, 3, {5, -6, 7}));
        b.add({path});
        RunBatch(b.s);
        EXPECT_TRUE(b.host.messages.empty()) << name;
        // Cuts the four characters of ".chn", leaving the name with its control characters, which
        // the output files keep.
        const std::string stem = path.substr(0, path.size() - 4);
        EXPECT_EQ(readBytes(stem + ".odf"), " 0  5\r\n 1 -6\r\n 2  7\r\n") << name;
        const std::string spe = readBytes(stem + ".spe");
        // The three counts form an unfinished row without a line end, so the newlines counted are
        // those of the heading; a raw newline from the name would make nine.
        EXPECT_EQ(std::count(spe.begin(), spe.end(), '\n'), 8) << name; // the 8 heading lines
        // The search starts with the line end before the name and stops at the first replaced
        // character, so it covers the folder and "run?" for the three names alike.
        EXPECT_NE(spe.find("\r\n" + std::string(b.dir.path().string()) + "/run?"),
                  std::string::npos);
    }
}

} // namespace
} // namespace trelvo
