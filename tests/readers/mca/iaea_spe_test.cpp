/*
 * Tests of decodeSpe, which reads a file of "$NAME:" sections into one spectrum and keeps the text
 * of the sections as file fields. Counts, times, start and energy calibration are taken from their
 * sections and stay empty where a section is absent or unusable. The same bytes are decoded from
 * memory and from a file read in windows, and both must agree in result and failure. RunBatch is
 * used to see that a failing file gives one message and leaves no .odf file.
 */
#include "app/driver.h"
#include "model/source.h"
#include "readers/mca/mca.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace trelvo::test {
namespace {

// An SPE file as GammaVision writes it, around the given data lines.
std::string speFile(const std::string& range, const std::string& data) {
    // The range line holds the first and last channel, both included: "0 4" stands for five
    // counts. Sections follow the data on purpose, so that the decoder has to find where the
    // counts end.
    return crlf({"$SPEC_ID:", "Pottery 1110C", "$SPEC_REM:", "DET# 1", "AP# GammaVision",
                 "$DATE_MEA:", "04/25/2017 12:54:27", "$MEAS_TIM:", "16543.25 16557",
                 "$DATA:", range}) +
           data +
           crlf({"$ROI:", "0", "$ENER_FIT:", "-0.035087 0.182804", "$MCA_CAL:", "3",
                 "-3.508700E-002 1.828039E-001 -6.866130E-010", "$SHAPE_CAL:", "2", "4.7 1E-3"});
}

TEST(SpeDecoder, HoldsCountsTimesStartCalibrationAndEverySection) {
    // 4294967296 is 2 to the power 32, so the counts must be held in 64 bits.
    const Decoded d = decodeSpe(Source::memory(
        speFile("0 4", "       0\r\n      12\r\n 4294967296\r\n       3\r\n       9\r\n"),
        "a.spe"));
    ASSERT_EQ(d.spectra.size(), 1u);
    const Spectrum& sp = d.spectra[0];
    EXPECT_EQ(d.title, "Pottery 1110C");
    EXPECT_EQ(sp.counts, (std::vector<std::int64_t>{0, 12, 4294967296, 3, 9}));
    // $MEAS_TIM holds the live time first and the real time second.
    EXPECT_EQ(sp.liveTime, 16543.25);
    EXPECT_EQ(sp.realTime, 16557);
    ASSERT_TRUE(sp.start);
    // The file has the month first, 04/25/2017, and the day is printed first.
    EXPECT_EQ(dateAndTime(sp.start->when), "25-04-2017  12:54:27");
    // the terms of $MCA_CAL, with the quadratic one $ENER_FIT lacks
    EXPECT_EQ(sp.energyCalibration, (std::vector<double>{-3.5087e-2, 1.828039e-1, -6.86613e-10}));
    std::vector<std::string> fields;
    for (const FieldView& f : d.fileMeta)
        fields.push_back(std::string(f.key) + "=" + std::string(f.text));
    // A section of several lines becomes one field with the lines joined by a line feed. Of $DATA
    // only the range line is kept, not the counts. The last field is added by the decoder: $DATA:
    // is the tenth line of this file.
    EXPECT_EQ(fields,
              (std::vector<std::string>{"SPEC_ID=Pottery 1110C", "SPEC_REM=DET# 1\nAP# GammaVision",
                                        "DATE_MEA=04/25/2017 12:54:27", "MEAS_TIM=16543.25 16557",
                                        "DATA=0 4", "ROI=0", "ENER_FIT=-0.035087 0.182804",
                                        "MCA_CAL=3\n-3.508700E-002 1.828039E-001 -6.866130E-010",
                                        "SHAPE_CAL=2\n4.7 1E-3", "data line=10"}));
    EXPECT_EQ(d.fileMeta.number("ROI"), 0);
}

TEST(SpeDecoder, TrelvosOwnSpeFiles) {
    // the heading Trelvo writes, eight to a line, and the acquisition start "/time" adds
    const std::string file =
        crlf({"$SPEC_ID:", "c:\\lab\\a.cnf", "$DATE_MEA:", "17-11-2018  14:05:09",
              "$MEAS_TIM:", "      3600      3602", "$DATA:", "         0         9"}) +
        "       0       0       5       6     7.5       8       9      10\r\n      11      12"
        "Acq_Start_time: 17/11/2018 14:05:09\r\n";
    const Decoded d = decodeSpe(Source::memory(file, "a.spe"));
    const Spectrum& sp = d.spectra[0];
    EXPECT_TRUE(sp.counts.empty()); // 7.5 is no count
    // One value with a fraction moves the whole spectrum from counts to y, so only one of the two
    // is filled.
    EXPECT_EQ(sp.y, (std::vector<double>{0, 0, 5, 6, 7.5, 8, 9, 10, 11, 12}));
    EXPECT_EQ(sp.liveTime, 3600);
    EXPECT_EQ(sp.realTime, 3602);
    ASSERT_TRUE(sp.start);
    // With dashes the day comes first, 17-11-2018, unlike the 04/25/2017 form with slashes.
    EXPECT_EQ(dateAndTime(sp.start->when), "17-11-2018  14:05:09");
    EXPECT_TRUE(sp.energyCalibration.empty());
}

TEST(SpeDecoder, OddSectionsGiveNothingMadeUp) {
    const std::string file =
        crlf({"$DATE_MEA:", "13/25/2017 12:54:27", "$ENER_FIT:", "0.000000 0.000000",
              "$MCA_CAL:", "3", "1 2", "$DATA:", "x y", "1 2 3"});
    const Spectrum sp = decodeSpe(Source::memory(file, "a.spe")).spectra[0];
    // Month 13 is no date, so there is no start rather than a wrong one; no $MEAS_TIM section
    // means no live time.
    EXPECT_FALSE(sp.start);
    EXPECT_FALSE(sp.liveTime);
    EXPECT_TRUE(sp.energyCalibration.empty()); // zero fit; fewer terms than declared
    // The range "x y" gives no number of channels, so the values are taken as they stand.
    EXPECT_EQ(sp.counts, (std::vector<std::int64_t>{1, 2, 3}));
}

std::string repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t k = 0; k < times; ++k) out += text;
    return out;
}

TEST(SpeDecoder, DamagedFilesFail) {
    // Each case names the failure it must give. Too few counts are PastEnd even though more
    // sections follow, because the next section line ends the counts; a word among them is
    // TypeMismatch.
    const struct {
        const char* what;
        std::string file;
        int failure;
    } cases[] = {
        {"no $DATA:", crlf({"$SPEC_ID:", "x"}), err::PastEnd},
        {"no range line", crlf({"$SPEC_ID:", "x"}) + "$DATA:", err::PastEnd},
        {"fewer counts than declared", speFile("0 4", "1\r\n2\r\n"), err::PastEnd},
        {"a text among the counts", speFile("0 2", "1\r\nabc\r\n2\r\n"), err::TypeMismatch},
        // over several reading windows of the conversion
        {"fewer of many counts than declared", speFile("0 799999", repeated("5 ", 700000)),
         err::PastEnd},
        {"a text after many counts", speFile("0 2", repeated("5\r\n", 400000) + "x\r\n"),
         err::TypeMismatch},
    };
    // Each file is tried in three ways: from memory, from disk and through the batch.
    for (const auto& c : cases) {
        Bench b;
        writeBytes(b.file("a.spe"), c.file);
        // bytes in memory, and a file read a window at a time
        for (const Source& src : {Source::memory(c.file, "a.spe"), Source::file(b.file("a.spe"))}) {
            try {
                decodeSpe(src);
                // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave
                // the test.
                ADD_FAILURE() << c.what << ": no failure";
            } catch (const Failure& f) {
                EXPECT_EQ(f.number(), c.failure) << c.what;
            }
        }
        // the conversion fails the same way, and leaves nothing
        b.add({b.file("a.spe")});
        // RunBatch does not throw for a bad file; it shows the failure as a message with its
        // number.
        RunBatch(b.s);
        ASSERT_EQ(b.host.messages.size(), 1u) << c.what;
        EXPECT_NE(b.host.messages[0].text.find("Error " + std::to_string(c.failure)),
                  std::string::npos)
            << c.what;
        EXPECT_FALSE(std::filesystem::exists(b.file("a.odf"))) << c.what;
    }
}

// A file is read a window of lines at a time: over many windows, in each form of line end, with
// a section longer than a window and sections after the counts, it decodes as the same bytes
// in memory do.
TEST(SpeDecoder, FileReadInWindowsAsBytesInMemory) {
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(::testing::PrintToString(eol));
        // The 120000 short remarks make many fields, and the last one of 3 << 20 characters, 3
        // MiB, is a single line longer than a window.
        std::string text = std::string("$SPEC_ID:") + eol + "many" + eol;
        for (int k = 0; k < 120000; ++k)
            text += std::string("$SPEC_REM:") + eol + "remark " + std::to_string(k) + eol;
        text += std::string("$SPEC_REM:") + eol + std::string(3 << 20, 'w') + eol;
        text += std::string("$DATE_MEA:") + eol + "11/17/2018 14:05:09" + eol + "$DATA:" + eol +
                "0 199999" + eol;
        for (int k = 0; k < 200000; ++k) text += std::to_string(k % 977) + eol;
        text += std::string("$ENER_FIT:") + eol + "0.5 0.25" + eol + "Acq_Start_time: x" + eol;
        Bench b;
        writeBytes(b.file("many.spe"), text);
        const Decoded fromFile = decodeSpe(Source::file(b.file("many.spe")));
        const Decoded inMemory = decodeSpe(Source::memory(text, "many.spe"));
        // 120000 short remarks and six more: SPEC_ID, the long remark, DATE_MEA, DATA, ENER_FIT
        // and "data line". The Acq_Start_time line adds no field of its own.
        ASSERT_EQ(fromFile.fileMeta.size(), 120000u + 6);
        ASSERT_EQ(fromFile.fileMeta.size(), inMemory.fileMeta.size());
        // Equal fields are counted and checked once, so that a difference does not print up to
        // 120006 failures.
        std::size_t same = 0;
        for (std::size_t k = 0; k < inMemory.fileMeta.size(); ++k)
            same += fromFile.fileMeta[k].key == inMemory.fileMeta[k].key &&
                    fromFile.fileMeta[k].text == inMemory.fileMeta[k].text;
        EXPECT_EQ(same, inMemory.fileMeta.size());
        // Field 0 is SPEC_ID, so remark k is field k + 1.
        EXPECT_EQ(fromFile.fileMeta[120000].text, "remark 119999");
        EXPECT_EQ(fromFile.fileMeta[120001].text.size(), std::size_t{3} << 20);
        EXPECT_EQ(fromFile.fileMeta.back().key, "data line");
        EXPECT_EQ(fromFile.fileMeta.back().number, 240007);
        const Spectrum &a = fromFile.spectra.at(0), &m = inMemory.spectra.at(0);
        ASSERT_EQ(a.counts.size(), 200000u);
        EXPECT_EQ(a.counts, m.counts);
        // The last count is 691; a count lost or doubled at a window's edge would shift it.
        EXPECT_EQ(a.counts[199999], 199999 % 977);
        EXPECT_EQ(a.energyCalibration, (std::vector<double>{0.5, 0.25}));
        ASSERT_TRUE(a.start);
        EXPECT_EQ(dateAndTime(a.start->when), "17-11-2018  14:05:09");
    }
}

TEST(SpeInput, FailingFileLeavesNoTwoColumnFile) {
    Bench b;
    const std::string path = b.file("cut.spe");
    writeBytes(path, crlf({"$SPEC_ID:", "x"}));
    b.add({path});
    RunBatch(b.s);
    ASSERT_EQ(b.host.messages.size(), 1u);
    // 62 is the number of PastEnd, given here because the file has no $DATA: section.
    EXPECT_NE(b.host.messages[0].text.find("Error 62"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(b.file("cut.odf")));
}

} // namespace
} // namespace trelvo::test
