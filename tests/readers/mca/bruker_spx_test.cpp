/*
 * Checks the Esprit spectrum reader in two ways: by the bytes of the channel file a conversion
 * writes, and by the fields the decoder returns before any conversion. The conversion tests build
 * a file text, set the heading switches in the bench's settings, run `convert`, and compare the
 * result with a heading plus a block of counts. The decoder tests skip the settings and the disk
 * and read from memory. A last test feeds damaged files and accepts either a failure or an output.
 */
#include "outputs/mca/mca.h"
#include "readers/mca/mca.h"

#include "model/source.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace trelvo::test {
namespace {

// An Esprit spectrum file around the given channel data (which starts right after the tag).
std::string spx(const std::string& channels, const std::string& date = "17.11.2018",
                const std::string& count = "10") {
    // The closing Channels tag is part of `channels`, so a caller can leave it out to get an open
    // line. The default count of 10 matches `kTen`; a caller with other data has to pass its own
    // count.
    return crlf({"<?xml version=\"1.0\" encoding=\"WINDOWS-1252\" standalone=\"yes\"?>",
                 "<TRTSpectrumList>", "  <ClassInstance Type=\"TRTSpectrum\" Name=\"Spectrum 1\">",
                 "    <TRTHeaderedClass>",
                 "      <ClassInstance Type=\"TRTSpectrumHardwareHeader\">",
                 "        <RealTime>30500</RealTime>", "        <LifeTime>30000</LifeTime>",
                 "      </ClassInstance>", "      <ClassInstance Type=\"TRTSpectrumHeader\">",
                 "        <Date>" + date + "</Date>", "        <Time>14:05:09</Time>",
                 "        <ChannelCount>" + count + "</ChannelCount>", "      </ClassInstance>",
                 "    </TRTHeaderedClass>", "    <Channels>" + channels, "  </ClassInstance>",
                 "</TRTSpectrumList>"});
}

const std::string kTen = "5,7,11,13,17,19,23,29,31,37</Channels>";
// Each count is right-aligned in 8 characters, eight to a line, and a last line that is not full
// has no line end.
const std::string kTenBlock = "       5       7      11      13      17      19      23      29\r\n"
                              "      31      37";

// `last` is the index of the last channel, already padded to 10 characters: ten channels give 9,
// because the range starts at 0. The live time comes before the real time.
std::string speHeading(const std::string& name, const std::string& measured,
                       const std::string& last) {
    return crlf({"$SPEC_ID:", name, "$DATE_MEA:", measured, "$MEAS_TIM:", "     30000     30500",
                 "$DATA:", "         0" + last});
}

struct Converted {
    std::string path;
    std::string bytes;
};

// The settings must be set on the bench before this call. `renderFile` changes `path` to the name
// of the channel file, so the bytes read afterwards are the output and not the input.
Converted convert(Bench& b, const std::string& content) {
    std::string path = b.file("spec.spx");
    writeBytes(path, content);
    renderFile(renderSpx, decodeSpx, path, b.s);
    return {path, readBytes(path)};
}

TEST(SpxReader, WithoutHeadingTheTimesTakeTheFirstTwoFields) {
    Bench b;
    // A value left from before must give way to the 30500 of the file.
    b.s.RealTime = 999;
    const Converted r = convert(b, spx(kTen));
    EXPECT_EQ(r.path, b.file("spec.dat"));
    // The counts 5 and 7 of the first two channels are lost to the live and the real time; the
    // other eight keep their places.
    EXPECT_EQ(r.bytes, "   30000   30500      11      13      17      19      23      29\r\n"
                       "      31      37");
    EXPECT_EQ(b.s.RealTime, 30500);
}

// This heading has its own line for the times, so channels one and two keep 5 and 7.
TEST(SpxReader, SpeHeadingKeepsAllCounts) {
    Bench b;
    b.s.SPE = true;
    const Converted r = convert(b, spx(kTen));
    EXPECT_EQ(r.path, b.file("spec.spe"));
    EXPECT_EQ(r.bytes, speHeading("Spectrum 1", "17-11-2018  14:05:09", "         9") + kTenBlock);
}

TEST(SpxReader, SpoHeadingKeepsAllCounts) {
    Bench b;
    b.s.SPO = true;
    const Converted r = convert(b, spx(kTen));
    EXPECT_EQ(r.path, b.file("spec.spo"));
    EXPECT_EQ(r.bytes, " 10           0\r\n" + kTenBlock);
}

TEST(SpxReader, LowerCaseTagsAndOtherSpectrumTypes) {
    // Tags, attribute names and the type match in any case, and a prefix other than TRT is
    // accepted too.
    for (const std::string type : {"TRTSpectrum", "XXXSpectrum", "trtspectrum"}) {
        Bench b;
        b.s.SPE = true;
        // The fractional times are rounded to whole numbers: 30500.4 gives 30500 and 29999.5 gives
        // 30000.
        const std::string file = crlf(
            {"<classinstance type=\"" + type + "\" name=\"Ni K\">", "<realtime>30500.4</realtime>",
             "<lifetime>29999.5</lifetime>", "<date>17.11.2018</date>", "<time>14:05:09</time>",
             "<channelcount>2</channelcount>", "<channels>4,5</channels>"});
        EXPECT_EQ(convert(b, file).bytes,
                  speHeading("Ni K", "17-11-2018  14:05:09", "         1") + "       4       5")
            << type;
    }
}

// The spectrum name comes from its ClassInstance line alone: an element of the file that happens
// to be called "name" is one of the file's fields, never the name.
TEST(SpxReader, AnElementCalledNameIsNoSpectrumName) {
    Bench b;
    b.s.SPE = true;
    const std::string file =
        crlf({"<TRTSpectrumList>", "<name>foo</name>", "<RealTime>30500</RealTime>",
              "<LifeTime>30000</LifeTime>", "<Date>17.11.2018</Date>", "<Time>14:05:09</Time>",
              "<ChannelCount>2</ChannelCount>", "<Channels>4,5</Channels>"});
    // The name line of the heading stays in place but empty, so the lines after it do not move up.
    EXPECT_EQ(convert(b, file).bytes,
              speHeading("", "17-11-2018  14:05:09", "         1") + "       4       5");
    const Decoded d = decodeSpx(Source::memory(file, "spec.spx"));
    ASSERT_TRUE(d.fileMeta.find("name"));
    EXPECT_EQ(d.fileMeta.find("name")->text, "foo");
}

TEST(SpxReader, DateAndTimeTexts) {
    // Days and months are padded to two digits, a two-digit year 19 becomes 2019, and a year-first
    // date is turned round. The impossible date still gets dashes for its dots, and an empty one
    // leaves the two blanks before the time.
    const struct {
        std::string date, measured;
    } cases[] = {
        {"17.11.2018", "17-11-2018  14:05:09"},
        {"7.1.19", "07-01-2019  14:05:09"},
        {"2018-11-17", "17-11-2018  14:05:09"},
        {"31.02.2018", "31-02-2018  14:05:09"}, // not a date: kept as it stands
        {"", "  14:05:09"},
    };
    for (const auto& c : cases) {
        Bench b;
        b.s.SPE = true;
        EXPECT_EQ(convert(b, spx(kTen, c.date)).bytes,
                  speHeading("Spectrum 1", c.measured, "         9") + kTenBlock)
            << c.date;
    }
}

TEST(SpxReader, OpenChannelsLineTakesEverySecondField) {
    // Without a closing tag on the line of the opening one, the data are pairs and the first of
    // each pair is dropped. The 99999999999 stands in such a dropped place and so causes no
    // overflow, and the fourth pair lies beyond the count of 3.
    for (const std::string data :
         {"\r\n0,5\r\n1,7\r\n2,11\r\n</Channels>", "99999999999,5,1,7,2,11,3,13"}) {
        Bench b;
        b.s.SPO = true;
        EXPECT_EQ(convert(b, spx(data, "17.11.2018", "3")).bytes,
                  " 3            0\r\n       5       7      11");
    }
}

TEST(SpxReader, Failures) {
    // The same count of 1 would leave no second channel for the real time. The overflow case has
    // 99999999999 in a place that is used, and closes its tag, so each field is a count.
    const struct {
        std::string file;
        bool spe;
        int number;
    } cases[] = {
        {spx(kTen, "17.11.2018", "40"), false, err::PastEnd},  // more channels than fields
        {spx(kTen, "17.11.2018", "1"), false, err::Subscript}, // no room for the two times
        {"", false, err::Subscript},
        {crlf({"<ChannelCount>4</ChannelCount>", "<Data>1,2,3,4</Data>"}), true, err::PastEnd},
        {spx("1,2,99999999999</Channels>", "17.11.2018", "3"), true, err::Overflow},
    };
    for (const auto& c : cases) {
        Bench b;
        b.s.SPE = c.spe;
        try {
            convert(b, c.file);
            ADD_FAILURE() << "no failure for " << c.file.size() << " bytes";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), c.number);
        }
        // a file that fails leaves no channel file behind
        EXPECT_FALSE(std::filesystem::exists(b.file(c.spe ? "spec.spe" : "spec.dat")));
    }
}

TEST(SpxDecoder, HoldsTheFileAsItIs) {
    const std::string file = crlf(
        {"<TRTSpectrumList>", "  <ClassInstance Type=\"TRTSpectrum\" Name=\"Ni K\">",
         "    <RealTime>30500.4</RealTime>", "    <LifeTime>29999</LifeTime>",
         "    <DeadTime>2</DeadTime>", "    <Date>17.11.2018</Date>", "    <Time>14:05:09</Time>",
         "    <ChannelCount>3</ChannelCount>", "    <CalibAbs>-4.7361e-001</CalibAbs>",
         "    <CalibLin>5.0e-003</CalibLin>", "    <DetectorType>XFlash 6|30</DetectorType>",
         "    <Channels>0,4294967296,7</Channels>"});
    const Decoded d = decodeSpx(Source::memory(file, "a.spx"));
    ASSERT_EQ(d.spectra.size(), 1u);
    const Spectrum& sp = d.spectra[0];
    EXPECT_EQ(d.title, "Ni K");
    EXPECT_EQ(sp.name, "Ni K");
    // 4294967296 is 2 to the power 32: the decoder keeps counts in 64 bits, beyond what a 32-bit
    // value could hold.
    EXPECT_EQ(sp.counts, (std::vector<std::int64_t>{0, 4294967296, 7}));
    EXPECT_EQ(sp.y, (std::vector<double>{0, 4294967296, 7}));
    EXPECT_DOUBLE_EQ(*sp.realTime, 30.5004); // milliseconds in the file
    EXPECT_DOUBLE_EQ(*sp.liveTime, 29.999);
    ASSERT_TRUE(sp.start);
    EXPECT_TRUE(sp.start->fromFile);
    EXPECT_EQ(dateAndTime(sp.start->when), "17-11-2018  14:05:09");
    // The absolute term comes first, then the linear one.
    EXPECT_EQ(sp.energyCalibration, (std::vector<double>{-0.47361, 0.005}));
    std::vector<std::string> keys;
    for (const FieldView& f : d.fileMeta)
        keys.push_back(std::string(f.key) + "=" + std::string(f.text));
    // Six entries under the reader's own lower-case keys come first, then the elements under their
    // tags in file order. The times therefore appear twice, with their text unrounded and still in
    // milliseconds, and the channel data are not among the fields.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "name=Ni K", "real time=30500.4", "live time=29999", "date=17.11.2018",
                        "time=14:05:09", "channel count=3", "RealTime=30500.4", "LifeTime=29999",
                        "DeadTime=2", "Date=17.11.2018", "Time=14:05:09", "ChannelCount=3",
                        "CalibAbs=-4.7361e-001", "CalibLin=5.0e-003", "DetectorType=XFlash 6|30"}));
    EXPECT_EQ(d.fileMeta.number("CalibAbs"), -0.47361);
    // A field whose text is not a number as a whole has no numeric value, although this one
    // contains digits.
    EXPECT_FALSE(d.fileMeta.find("DetectorType")->number);
}

TEST(SpxDecoder, FractionalCountsAreNoCountsAndNoDateNoStart) {
    const std::string file = crlf({"<Date>31.02.2018</Date>", "<Time>14:05:09</Time>",
                                   "<ChannelCount>2</ChannelCount>", "<Channels>1.5,2</Channels>"});
    const Decoded d = decodeSpx(Source::memory(file, "a.spx"));
    const Spectrum& sp = d.spectra[0];
    // One fractional value empties the whole list of counts, even though the 2 is whole; `y` still
    // holds both values.
    EXPECT_TRUE(sp.counts.empty());
    EXPECT_EQ(sp.y, (std::vector<double>{1.5, 2}));
    // A valid time is not enough for a start when the date does not exist. The conversion, by
    // contrast, prints such a date as text.
    EXPECT_FALSE(sp.start);
    EXPECT_FALSE(sp.liveTime);
    EXPECT_TRUE(sp.energyCalibration.empty());
}

TEST(SpxReader, RandomBytesEndInAFailureOrAFile) {
    // The fixed seed gives the same damaged files on every run, so a failing round can be
    // repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        std::string file = spx(kTen);
        const std::size_t cut = rng() % file.size();
        file.resize(cut);
        // The cut can be 0, and the check for an empty file then prevents a remainder by zero.
        for (int k = 0; k < 20 && !file.empty(); ++k)
            file[rng() % file.size()] = static_cast<char>(rng());
        Bench b;
        b.s.SPE = round % 2 == 0;
        // Only `Failure` is caught, so an exception of another type fails the test. The content of
        // a file that does convert is not compared with anything.
        try {
            convert(b, file);
        } catch (const Failure&) {
        }
    }
}

} // namespace
} // namespace trelvo::test
