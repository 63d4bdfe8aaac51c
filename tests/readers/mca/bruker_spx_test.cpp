#include "readers/mca/mca.h"

#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace trelvo::test {
namespace {

// An Esprit spectrum file around the given channel data (which starts right after the tag).
std::string spx(const std::string& channels, const std::string& date = "17.11.2018",
                const std::string& count = "10") {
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
const std::string kTenBlock = "       5       7      11      13      17      19      23      29\r\n"
                              "      31      37";

std::string speHeading(const std::string& name, const std::string& measured,
                       const std::string& last) {
    return crlf({"$SPEC_ID:", name, "$DATE_MEA:", measured, "$MEAS_TIM:", "     30000     30500",
                 "$DATA:", "         0" + last});
}

struct Converted {
    std::string path;
    std::string bytes;
};

Converted convert(Bench& b, const std::string& content) {
    std::string path = b.file("spec.spx");
    writeBytes(path, content);
    ConvFileXML(path, b.s);
    return {path, readBytes(path)};
}

TEST(SpxReader, WithoutHeadingTheTimesTakeTheFirstTwoFields) {
    Bench b;
    b.s.RealTime = 999;
    const Converted r = convert(b, spx(kTen));
    EXPECT_EQ(r.path, b.file("spec.dat"));
    EXPECT_EQ(r.bytes, "   30000   30500      11      13      17      19      23      29\r\n"
                       "      31      37");
    EXPECT_EQ(b.s.RealTime, 30500);
}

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
    for (const std::string type : {"TRTSpectrum", "XXXSpectrum", "trtspectrum"}) {
        Bench b;
        b.s.SPE = true;
        const std::string file = crlf(
            {"<classinstance type=\"" + type + "\" name=\"Ni K\">", "<realtime>30500.4</realtime>",
             "<lifetime>29999.5</lifetime>", "<date>17.11.2018</date>", "<time>14:05:09</time>",
             "<channelcount>2</channelcount>", "<channels>4,5</channels>"});
        EXPECT_EQ(convert(b, file).bytes,
                  speHeading("Ni K", "17-11-2018  14:05:09", "         1") + "       4       5")
            << type;
    }
}

TEST(SpxReader, DateAndTimeTexts) {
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
    for (const std::string data :
         {"\r\n0,5\r\n1,7\r\n2,11\r\n</Channels>", "99999999999,5,1,7,2,11,3,13"}) {
        Bench b;
        b.s.SPO = true;
        EXPECT_EQ(convert(b, spx(data, "17.11.2018", "3")).bytes,
                  " 3            0\r\n       5       7      11");
    }
}

TEST(SpxReader, Failures) {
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
    }
}

TEST(SpxReader, RandomBytesEndInAFailureOrAFile) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        std::string file = spx(kTen);
        const std::size_t cut = rng() % file.size();
        file.resize(cut);
        for (int k = 0; k < 20 && !file.empty(); ++k)
            file[rng() % file.size()] = static_cast<char>(rng());
        Bench b;
        b.s.SPE = round % 2 == 0;
        try {
            convert(b, file);
        } catch (const Failure&) {
        }
    }
}

} // namespace
} // namespace trelvo::test
