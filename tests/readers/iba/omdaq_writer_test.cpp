/*
 * Checks the conversion of ODF text spectra into OMDAQ version 4 files by Conv2OMDAQ. Inputs are
 * written as value lists whose first entry is the elapsed time, not a count. The output is
 * compared with a file image built by expectedOmdaq, measured for its channel count, or fed back
 * through renderFile to see that reader and writer agree. Failures are expected as exceptions that
 * leave no output file behind.
 */
#include "readers/iba/iba.h"

#include "outputs/iba/iba.h"

#include "odf_fixture.h"
#include "runtime/failure.h"
#include "runtime/session.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace trelvo {
namespace {

using test::Bench;
using test::putAt;
using test::readBytes;

// Goes into the title field at offset 44, so the reader shows it as the target in both target
// lines of the header.
const std::string kWarning =
    "[!!!Warning: NNO (not native OMDAQ)! Spectrum not collected in OMDAQ!!!]";

// The version-4 file the writer makes for these channels (channel 1 already 0).
std::string expectedOmdaq(const std::vector<std::int32_t>& channels, std::int32_t elapsed,
                          std::int32_t maximum, std::int32_t total, const std::string& date,
                          const std::string& time) {
    // Starting from zeros makes each byte not set below an expected zero, because the test
    // compares the whole file.
    std::string b(3798, '\0');
    b[0] = 4;
    b[1] = 0x42;
    putAt(b, 4, static_cast<std::int16_t>(channels.size()));
    // The date must have exactly 11 characters and the time exactly 5. Any other length would
    // change the size of the string and shift what follows it. The bytes between them, 35 to 37,
    // stay null.
    b.replace(24, 11, date);
    b.replace(38, 5, time);
    b.replace(44, kWarning.size(), kWarning);
    putAt(b, 992, 2.0f);
    putAt(b, 996, std::int16_t{1});
    putAt(b, 998, std::int16_t{1});
    putAt(b, 1000, std::int16_t{1});
    putAt(b, 1002, elapsed);
    // The three times are in units of 10 us, so 10000000 stands for 100 s. They are fixed and
    // don't follow the elapsed time, which is 99999 in the test below.
    putAt(b, 1010, std::int32_t{10000000});
    putAt(b, 1014, std::int32_t{10000000});
    putAt(b, 1018, std::int32_t{10000000});
    putAt(b, 1022, 1.0f);
    putAt(b, 1026, 1e-14f);
    putAt(b, 3612, std::int16_t{1});
    putAt(b, 3616, maximum);
    putAt(b, 3620, total);
    putAt(b, 3672, 20.0f);
    putAt(b, 3676, 2.0f);
    putAt(b, 3693, std::int16_t{1});
    // Detector area, distance and angle. The reader derives the solid angle from the first two:
    // 100 / 80² = 0.015625 sr, shown as 15.6 msr in the round trip.
    putAt(b, 3695, 100.0f);
    putAt(b, 3699, 80.0f);
    putAt(b, 3703, 15.0f);
    for (std::int32_t c : channels) test::putI32(b, c);
    return b;
}

TEST(OmdaqWriter, WritesTheVersionFourFile) {
    Bench b;
    std::vector<double> values(1000);
    values[0] = 99999; // the elapsed time, larger than any count
    for (std::size_t i = 1; i < values.size(); ++i) values[i] = static_cast<double>(i * 7 % 5000);
    values[10] = 2.5; // halves go to the even neighbour
    values[11] = 3.5;
    values[12] = -4;
    const std::string in = test::writeOdf(b.file("spec.odf"), values);
    // The measuring date comes from the input file's modification time. It is stored to the
    // minute, so the 30 seconds are lost.
    test::setModified(in, fromCalendar(2019, 7, 4, 13, 45, 30));
    std::string name = in;
    Conv2OMDAQ(name, b.s);
    EXPECT_EQ(name, in);

    std::vector<std::int32_t> channels(1024, 0);
    std::int32_t total = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        channels[i] = static_cast<std::int32_t>(i * 7 % 5000);
        total += channels[i];
    }
    // The loop has added the regular values of channels 10 to 12, which are 70, 77 and 84. They
    // are taken out again and the rounded replacements 2, 4 and -4 put in.
    total += 2 + 4 - 4 - (10 * 7 + 11 * 7 + 12 * 7);
    channels[10] = 2;
    channels[11] = 4;
    channels[12] = -4;
    // The maximum is 99999 because the first line takes part in it, whereas the total leaves that
    // line out.
    EXPECT_EQ(readBytes(b.file("spec._")),
              expectedOmdaq(channels, 99999, 99999, total, "04-Jul-2019", "13:45"));
    EXPECT_TRUE(b.host.messages.empty());
}

TEST(OmdaqWriter, ChannelCountsComeInItsOwnSteps) {
    struct Case {
        std::size_t lines;
        std::size_t n;
    };
    // The count doubles from 1024 to 8192, so 3072 lines get 4096 channels, and beyond that it
    // grows by 1024: 9000 lines get 9216. 31744 is the last step that fits the signed 16-bit
    // field, as the next would be 32768.
    for (const Case c : {Case{1, 1024}, Case{1000, 1024}, Case{1024, 1024}, Case{1025, 2048},
                         Case{2049, 4096}, Case{3072, 4096}, Case{4100, 8192}, Case{7000, 8192},
                         Case{8192, 8192}, Case{9000, 9216}, Case{31744, 31744}}) {
        Bench b;
        std::string name = test::writeOdf(b.file("s.odf"), std::vector<double>(c.lines, 3));
        Conv2OMDAQ(name, b.s);
        const std::string out = readBytes(b.file("s._"));
        ASSERT_EQ(out.size(), 3798 + 4 * c.n) << c.lines;
        EXPECT_EQ(static_cast<unsigned char>(out[4]) + 256 * static_cast<unsigned char>(out[5]),
                  c.n % 65536);
        // the last line's count is there, the channels after it are 0
        if (c.lines > 1) {
            EXPECT_EQ(out[3798 + 4 * (c.lines - 1)], 3) << c.lines;
        }
        if (c.lines < c.n) {
            EXPECT_EQ(out[3798 + 4 * c.lines], 0) << c.lines;
        }
    }
}

TEST(OmdaqWriter, FailuresReachTheCaller) {
    struct Case {
        std::string text;
        int number;
    };
    // One line more than the largest accepted count, which would need the step to 32768 channels.
    const std::string tooMany = test::odfText(std::vector<double>(31745, 1));
    for (const Case& c :
         {Case{"", err::Subscript}, Case{" 0  1\r\n 1  abc\r\n", err::TypeMismatch},
          Case{" 0  2000000000\r\n 1  2000000000\r\n", err::Overflow}, Case{tooMany, err::Overflow},
          Case{" 0  1\r\n 1  3E+12\r\n", err::Overflow}}) {
        // A new bench for each case, so that an output file found below can't stem from an earlier
        // one.
        Bench b;
        std::string name = b.file("s.odf");
        test::writeBytes(name, c.text);
        try {
            Conv2OMDAQ(name, b.s);
            ADD_FAILURE() << c.number;
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), c.number);
        }
        EXPECT_FALSE(std::filesystem::exists(b.file("s._")));
    }
}

TEST(OmdaqWriter, RoundTripThroughTheReader) {
    Bench b;
    std::vector<double> values(1500);
    values[0] = 100;
    std::int64_t total = 0;
    for (std::size_t i = 1; i < values.size(); ++i)
        total += static_cast<std::int64_t>(values[i] = static_cast<double>(i % 50));
    std::string name = test::writeOdf(b.file("rt.odf"), values);
    test::setModified(name, fromCalendar(2021, 1, 31, 23, 59, 1));
    Conv2OMDAQ(name, b.s);

    // The writer leaves its name argument as it was, so the path of its output is built here.
    // renderFile then changes this copy to the data file's path.
    std::string omdaq = b.file("rt._");
    renderFile(renderOmdaq, decodeOmdaq, omdaq, b.s);
    EXPECT_EQ(omdaq, b.file("rt.dat"));
    EXPECT_EQ(b.s.RealTime, 100);
    EXPECT_EQ(b.s.nCanais, 2048);
    std::string block;
    for (std::size_t i = 0; i < 2048; ++i) {
        // Channel 0 is zero because its line held the elapsed time, and channels 1500 to 2047 are
        // zero because they only fill up the step to 2048.
        const long c = i == 0 || i >= values.size() ? 0 : static_cast<long>(values[i]);
        char field[16];
        std::snprintf(field, sizeof field, "%8s", (" " + std::to_string(c)).c_str());
        block += field;
        if ((i + 1) % 8 == 0) block += "\r\n";
    }
    EXPECT_EQ(readBytes(omdaq), block);

    char rate[32];
    std::snprintf(rate, sizeof rate, "%.2f", static_cast<double>(total) / 100);
    // The seconds show as 00 although the file was modified at 23:59:01. The maximum is 100, the
    // elapsed time, as no count exceeds 49. With no pulses the charge and the current are 0.0, and
    // the length is 3798 + 4 * 2048 = 11990.
    EXPECT_EQ(readBytes(b.file("rt.hdr")),
              test::crlf({"_header version  4 ",
                          "_data size:  2048 ",
                          "_date of spectra:  31-01-2021 23:59:00",
                          "_target: " + kWarning,
                          "_beam energy/MeV:  2 ",
                          "_beam A, Z, Q/e :  1         1             1 ",
                          "_elapsed time/s :  100  [00:01:40]",
                          "_No. charge pulses:  0 ",
                          "_total run time/s :  100 ",
                          "_total live time/s:  100 ",
                          "_ch.0 live time/s :  100 ",
                          "_charge conversion factor and charge per pulse/C:  1     1E-14 ",
                          "_beam charge /nC : 0.0",
                          "_beam current/pA : 0.0",
                          "_ADC  1 ",
                          "_compression (0 = no; 1 = yes):  0 ",
                          "_maximum counts  =  100 ",
                          "_total of counts =  " + std::to_string(total) + " ",
                          std::string("_Average rate/Hz =  ") + rate,
                          "_system calibration: E/keV =  2 *ch +  20 ",
                          "_radiation type: RBS ",
                          "_det area/mm.sq   = 100 ",
                          "_det_tgt dist/mm  = 80 ",
                          "_det sol_angl/msr = 15.6",
                          "_det_beam angle/\xBA = 15 ",
                          "_target in-plane tilt/\xBA = 0 ",
                          "_target out-of-plane tilt/\xBA = 0 ",
                          "_file length, spec offset and data bytes =               11990         "
                          "3798          8192 ",
                          "_target: " + kWarning}));
}

} // namespace
} // namespace trelvo
