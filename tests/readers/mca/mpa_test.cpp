/*
 * Tests of the MPA conversion, in which one input holds the data of up to four ADCs. A fixture
 * builds the file's text from a general block, the [ADCn] sections and the data blocks; convert()
 * writes it and runs renderFile, which makes one F<n>run.odf per active ADC. In these outputs
 * channels 0 and 1 hold the rounded live and real time instead of the file's values, while
 * decodeMpa keeps times and values as they were. The data form named in the general block, asc,
 * dat, spe or emsa, decides how the blocks are read. A broken file must fail without leaving an
 * output.
 */
#include "app/driver.h"
#include "model/source.h"
#include "outputs/mca/mca.h"
#include "readers/mca/mca.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>

namespace trelvo {
namespace {

using test::Bench;
using test::readBytes;
using test::writeBytes;

// An MPA file: the general block, the four ADC sections and the data blocks as given, with
// the chosen line end.
struct MpaFixture {
    // Set this before calling lines(): the line end is built into the text it returns, so data
    // made earlier would keep the old one.
    std::string eol = "\r\n";
    // Tests replace entries by position: 1 is the data form and 2 is "sephead".
    std::vector<std::string> general = {"range=8", "mpafmt=asc", "sephead=0"};
    std::array<std::vector<std::string>, 4> adcs;
    // The number of ADC sections text() writes. It is 1 for ".mp" files and is lowered elsewhere
    // to make files with too few sections. It must not exceed the four entries of adcs.
    int sections = 4;
    std::string data; // the data blocks, their own line ends included

    std::string lines(const std::vector<std::string>& ls) const {
        std::string out;
        for (const std::string& l : ls) out += l + eol;
        return out;
    }
    std::string text() const {
        std::string out = lines(general);
        // Sections are numbered from one but data blocks and output files from zero: [ADC3]
        // belongs to [DATA2,...] and F2run.odf.
        for (int a = 0; a < sections; ++a)
            out += "[ADC" + std::to_string(a + 1) + "]" + eol + lines(adcs[a]);
        return out + data;
    }
};

// The real time is passed before the live time, but the output has the live time first: adc("4",
// 1, "9", "8") starts with 8 in channel 0 and 9 in channel 1.
std::vector<std::string> adc(const std::string& range, int active, const std::string& real,
                             const std::string& live) {
    return {"range=" + range,   "cftfak=2580100",   "active=" + std::to_string(active),
            "realtime=" + real, "livetime=" + live, "roimin=0"};
}

// The names include the input, so comparing the whole set also shows outputs that should not
// exist.
std::set<std::string> filesIn(const Bench& b) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(b.dir.path()))
        names.insert(e.path().filename().string());
    return names;
}

// Writes the fixture as run.<ext> and converts it with the batch entry `entry`.
std::string convert(Bench& b, const MpaFixture& f, const std::string& entry = "run.mpa") {
    // The entry serves both as the name of the file on disk and as the batch entry. Tests that
    // need the two to differ call renderFile themselves.
    std::string path = b.file(entry);
    writeBytes(path, f.text());
    renderFile(renderMpa, decodeMpa, path, b.s, entry);
    return path;
}

MpaFixture twoActiveAdcs(const std::string& format, const std::string& eol) {
    MpaFixture f;
    // Set before the caller builds the data blocks with f.lines(), which uses this line end.
    f.eol = eol;
    f.general[1] = "mpafmt=" + format;
    // ADCs 0 and 2 are active with 6 and 4 channels; 1 and 3 are switched off and need no data
    // block. The live times 99.5 and 100.5 are ties, chosen to show rounding to the even number.
    f.adcs[0] = adc("6", 1, "10.4", "99.5");
    f.adcs[1] = adc("8", 0, "1", "1");
    f.adcs[2] = adc("4", 1, "20", "100.5");
    f.adcs[3] = adc("8", 0, "1", "1");
    return f;
}

const char* const kLineEnds[] = {"\r\n", "\n"};

TEST(MpaReader, AscBlocksOfTheActiveAdcsBecomeTwoColumnFiles) {
    for (const char* eol : kLineEnds) {
        Bench b;
        // Turned on first, so that the check below shows the conversion turning it off.
        b.s.DsGr = true;
        MpaFixture f = twoActiveAdcs("asc", eol);
        f.data = f.lines({"[DATA0,6 ]", "9", "8", "10", "11.5", "-3", "1000000", "[DATA2,4 ]", "1",
                          "2", "3", "4"});
        convert(b, f);
        // live 99.5 s and 100.5 s both round to the even 100
        EXPECT_EQ(readBytes(b.file("F0run.odf")),
                  " 0  100 \r\n 1  10 \r\n 2  10 \r\n 3  11.5 \r\n 4 -3 \r\n 5  1000000 \r\n");
        EXPECT_EQ(readBytes(b.file("F2run.odf")), " 0  100 \r\n 1  20 \r\n 2  3 \r\n 3  4 \r\n");
        EXPECT_EQ(filesIn(b), (std::set<std::string>{"run.mpa", "F0run.odf", "F2run.odf"}));
        EXPECT_FALSE(b.s.DsGr);
        EXPECT_TRUE(b.host.messages.empty());
    }
}

// Lines of the file whose keys read like what the decoder notes ("data form", "block") are the
// file's fields: the data form is "mpafmt"'s, and no block is copied for "asc" data.
TEST(MpaReader, LinesOfTheFileNeverStandForItsDataFormOrBlocks) {
    Bench b;
    MpaFixture f = twoActiveAdcs("asc", "\r\n");
    // The data is asc, so taking this line for the data form would make the reader look for $DATA:
    // lines that are not there.
    f.general.push_back("data form=spe");
    f.adcs[0].push_back("block=not a block");
    f.adcs[2].push_back("adc=7");
    f.data =
        f.lines({"[DATA0,6 ]", "9", "8", "10", "11", "12", "13", "[DATA2,4 ]", "1", "2", "3", "4"});
    convert(b, f);
    // An .spe or .sde file in this set would mean that a block had been copied.
    EXPECT_EQ(filesIn(b), (std::set<std::string>{"run.mpa", "F0run.odf", "F2run.odf"}));
    EXPECT_EQ(readBytes(b.file("F0run.odf")),
              " 0  100 \r\n 1  10 \r\n 2  10 \r\n 3  11 \r\n 4  12 \r\n 5  13 \r\n");
}

TEST(MpaReader, DatBlocksAreIntegersRightAfterTheirBlockLine) {
    for (const char* eol : kLineEnds) {
        Bench b;
        MpaFixture f = twoActiveAdcs("dat", eol);
        f.adcs[0] = adc("4", 1, "3", "2");
        f.adcs[2] = adc("3", 0, "1", "1");
        f.adcs[3] = adc("5", 1, "6", "5");
        std::string block0 = "[DATA0,4 ]" + f.eol;
        // The bytes of 0x0D0A0D0A are all CR and LF. Written as 218762506 below, it shows that the
        // block is read as bytes and not split into lines.
        for (std::int32_t v : {111, 222, 0x0D0A0D0A, -7}) test::putI32(block0, v);
        std::string block3 = "[DATA3,5 ]" + f.eol;
        for (std::int32_t v : {1, 2, 3, 2147483647, 0}) test::putI32(block3, v);
        // No line end stands between the blocks: the second block line follows directly on the 16
        // bytes, 4 channels of 4 bytes, of the first.
        f.data = block0 + block3;
        convert(b, f);
        EXPECT_EQ(readBytes(b.file("F0run.odf")),
                  " 0  2 \r\n 1  3 \r\n 2  218762506 \r\n 3 -7 \r\n");
        // The 1 and 2 of the block are replaced by the live time 5 and the real time 6; 2147483647
        // is the largest value of 32 bits with a sign.
        EXPECT_EQ(readBytes(b.file("F3run.odf")),
                  " 0  5 \r\n 1  6 \r\n 2  3 \r\n 3  2147483647 \r\n 4  0 \r\n");
        EXPECT_EQ(filesIn(b), (std::set<std::string>{"run.mpa", "F0run.odf", "F3run.odf"}));
    }
}

TEST(MpaReader, SpeBlocksAreCopiedAndConverted) {
    for (const char* eol : kLineEnds) {
        Bench b;
        MpaFixture f = twoActiveAdcs("spe", eol);
        f.adcs[0] = adc("5", 1, "3", "2");
        f.adcs[2] = adc("4", 1, "9", "8");
        // The first block has lines after its values; the copy of the second must not get them.
        f.data = f.lines({"[DATA0,5 ]", "$SPEC_ID:", "adc 1", "$DATA:", "0 4", "  70  71", "  72",
                          "  73  74", "$ROI:", "0", "[DATA2,4 ]", "$SPEC_ID:", "adc 3",
                          "$DATA:", "0 3", "5,6,7,8"});
        convert(b, f);
        // The copy holds the lines after the block line up to the next block line, the $ROI:
        // section included, and has CR LF ends even when the input has LF alone.
        EXPECT_EQ(readBytes(b.file("F0run.spe")),
                  test::crlf({"$SPEC_ID:", "adc 1", "$DATA:", "0 4", "  70  71", "  72", "  73  74",
                              "$ROI:", "0"}));
        EXPECT_EQ(readBytes(b.file("F0run.odf")),
                  " 0  2 \r\n 1  3 \r\n 2  72 \r\n 3  73 \r\n 4  74 \r\n");
        EXPECT_EQ(readBytes(b.file("F2run.spe")),
                  test::crlf({"$SPEC_ID:", "adc 3", "$DATA:", "0 3", "5,6,7,8"}));
        // Commas separate values as blanks do. 5 and 6 are replaced by the times in the .odf file,
        // but the .spe copy above keeps them.
        EXPECT_EQ(readBytes(b.file("F2run.odf")), " 0  8 \r\n 1  9 \r\n 2  7 \r\n 3  8 \r\n");
    }
}

TEST(MpaReader, EmsaBlocksAreCopiedUpToTheirEndOfDataLine) {
    for (const char* eol : kLineEnds) {
        Bench b;
        MpaFixture f = twoActiveAdcs("emsa", eol);
        f.adcs[0] = adc("4", 1, "3", "2");
        f.adcs[2] = adc("3", 1, "9", "8");
        // The comma after the 4 ends the line without adding a fifth value. The second block has
        // no #NPOINTS line; its three channels are those of the ADC section.
        f.data = f.lines({"[DATA0,4 ]", "#FORMAT      : EMSA/MAS Spectral Data File",
                          "#NPOINTS     : 4", "#SPECTRUM    : Spectral Data Starts Here",
                          "1, 2, 3.25, 4,", "#ENDOFDATA   : End of Data and File", "[DATA2,3 ]",
                          "#SPECTRUM    : Spectral Data Starts Here", "7, 8, 9",
                          "#ENDOFDATA   : End of Data and File"});
        convert(b, f);
        // The #ENDOFDATA line belongs to the copy, and the lines are written with CR LF in both
        // passes.
        EXPECT_EQ(readBytes(b.file("F0run.sde")),
                  test::crlf({"#FORMAT      : EMSA/MAS Spectral Data File", "#NPOINTS     : 4",
                              "#SPECTRUM    : Spectral Data Starts Here", "1, 2, 3.25, 4,",
                              "#ENDOFDATA   : End of Data and File"}));
        EXPECT_EQ(readBytes(b.file("F0run.odf")), " 0  2 \r\n 1  3 \r\n 2  3.25 \r\n 3  4 \r\n");
        EXPECT_EQ(readBytes(b.file("F2run.sde")),
                  test::crlf({"#SPECTRUM    : Spectral Data Starts Here", "7, 8, 9",
                              "#ENDOFDATA   : End of Data and File"}));
        EXPECT_EQ(readBytes(b.file("F2run.odf")), " 0  8 \r\n 1  9 \r\n 2  9 \r\n");
    }
}

TEST(MpaReader, MpFileHasOneAdcAndItsOwnFormatKey) {
    Bench b;
    b.s.DsGr = true;
    MpaFixture f;
    // The two keys disagree on purpose. For an ".mp" file "fmt" counts, so the block is read as
    // lines of text although "mpafmt" says dat.
    f.general = {"mpafmt=dat", "fmt=asc"};
    f.sections = 1;
    f.adcs[0] = adc("3", 1, "4", "3");
    f.data = f.lines({"[DATA0,3 ]", "0", "0", "12"});
    convert(b, f, "single.mp");
    // The output is named after the input, single.mp, and ADC 0.
    EXPECT_EQ(readBytes(b.file("F0single.odf")), " 0  3 \r\n 1  4 \r\n 2  12 \r\n");
    EXPECT_TRUE(b.s.DsGr); // only ".mpa" files turn the plot off
}

TEST(MpaReader, OutputsStayNextToTheInputWhateverTheBatchEntry) {
    // None of these entries is the name of the file. Folder and name of the output must come from
    // the path, so "../elsewhere.mpa" must not move it.
    for (const char* entry : {"../elsewhere.mpa", "other.mpa", ""}) {
        Bench b;
        MpaFixture f = twoActiveAdcs("asc", "\r\n");
        f.adcs[2] = adc("4", 0, "1", "1");
        f.data = f.lines({"[DATA0,6 ]", "0", "0", "1", "2", "3", "4"});
        std::string path = b.file("run.mpa");
        writeBytes(path, f.text());
        renderFile(renderMpa, decodeMpa, path, b.s, entry);
        EXPECT_EQ(filesIn(b), (std::set<std::string>{"run.mpa", "F0run.odf"})) << entry;
    }
}

TEST(MpaReader, InputsThatGiveNothing) {
    struct Case {
        const char* what;
        MpaFixture f;
        std::string entry;
        bool message;
    };
    MpaFixture asc = twoActiveAdcs("asc", "\r\n");
    // Filled in before the copies below are made, so that each of them has complete data and
    // differs from a good file only in the changed lines.
    asc.data =
        asc.lines({"[DATA0,6 ]", "0", "0", "1", "2", "3", "4", "[DATA2,4 ]", "0", "0", "1", "2"});
    MpaFixture separated = asc;
    separated.general[2] = "sephead=1";
    MpaFixture csv = asc;
    csv.general[1] = "mpafmt=csv";
    MpaFixture upper = asc;
    upper.general[1] = "mpafmt=ASC";
    MpaFixture bracketFirst = asc;
    // A bracket in the first line ends the general block before "mpafmt" is read, so no data form
    // is known. With three ADC sections the file still opens four sections in all.
    bracketFirst.general = {"[MPA3]", "mpafmt=asc"};
    bracketFirst.sections = 3;
    const Case cases[] = {
        {"spectra already separated", separated, "run.mpa", true},
        {"two dots in the name", asc, "run.2.mpa", false},
        {"no dot in the name", asc, "run", false},
        {"unknown data form", csv, "run.mpa", false},
        {"data form in capitals", upper, "run.mpa", false},
        {"first line opens a section", bracketFirst, "run.mpa", false},
    };
    for (const Case& c : cases) {
        Bench b;
        convert(b, c.f, c.entry);
        // The input was written under the entry's name, so the set holds that one name when
        // nothing was converted.
        EXPECT_EQ(filesIn(b), (std::set<std::string>{c.entry})) << c.what;
        // Only the separated spectra are explained to the user; the other inputs are passed over
        // without a message or failure.
        if (c.message) {
            ASSERT_EQ(b.host.messages.size(), 1u) << c.what;
            EXPECT_EQ(b.host.messages[0].text, "Spec files already separated...");
            EXPECT_EQ(b.host.messages[0].icon, Icon::None);
            EXPECT_EQ(b.host.messages[0].buttons, Buttons::OK);
        } else {
            EXPECT_TRUE(b.host.messages.empty()) << c.what;
        }
    }
}

TEST(MpaReader, BrokenFilesFail) {
    struct Case {
        const char* what;
        MpaFixture f;
        int failure;
    };
    MpaFixture noSection;
    // The general block ends at the first section line, so a file without sections has no end to
    // it.
    noSection.sections = 0;
    MpaFixture fewSections = twoActiveAdcs("asc", "\r\n");
    fewSections.sections = 2;
    MpaFixture ascShort = twoActiveAdcs("asc", "\r\n");
    // Three of six values. The next case has all six, with a word at channel 3; words in channels
    // 0 and 1 would not show this, as their values are not needed.
    ascShort.data = ascShort.lines({"[DATA0,6 ]", "0", "0", "1"});
    MpaFixture ascText = twoActiveAdcs("asc", "\r\n");
    ascText.data = ascText.lines({"[DATA0,6 ]", "0", "0", "1", "lots", "3", "4"});
    MpaFixture noData = twoActiveAdcs("spe", "\r\n");
    noData.data = noData.lines({"[DATA0,6 ]", "$SPEC_ID:", "no data here"});
    MpaFixture noSpectrum = twoActiveAdcs("emsa", "\r\n");
    noSpectrum.data = noSpectrum.lines({"[DATA0,6 ]", "#FORMAT : EMSA", "#ENDOFDATA"});
    MpaFixture tinyRange = twoActiveAdcs("dat", "\r\n");
    // Channels 0 and 1 take the two times, so a range of 1 has no place for the second.
    tinyRange.adcs[0] = adc("1", 1, "1", "1");
    tinyRange.data = "[DATA0,1 ]\r\n\x05\x00\x00\x00";
    MpaFixture cutShort = twoActiveAdcs("dat", "\r\n");
    // 23 bytes are one short of the 24 that six channels of 4 bytes need.
    cutShort.data = "[DATA0,6 ]\r\n" + std::string(23, '\x01');
    MpaFixture noBlock = twoActiveAdcs("dat", "\r\n");
    noBlock.adcs[0] = adc("1024", 1, "1", "1");
    noBlock.data = "[DATA0,1024 ]\r\n";
    MpaFixture hugeRange = twoActiveAdcs("asc", "\r\n");
    // 40000 is above 32767, the largest 16-bit integer with a sign. The fixture has no data block,
    // yet the failure is Overflow and not PastEnd, so the range is converted before data is looked
    // for.
    hugeRange.adcs[0] = adc("40000", 1, "1", "1");
    const Case cases[] = {
        {"general block never ends", noSection, err::PastEnd},
        {"too few ADC sections", fewSections, err::PastEnd},
        {"asc block cut short", ascShort, err::PastEnd},
        {"asc value that is not a number", ascText, err::TypeMismatch},
        {"spe block without $DATA:", noData, err::PastEnd},
        {"emsa block without #SPECTRUM", noSpectrum, err::PastEnd},
        {"dat range below 2", tinyRange, err::Subscript},
        {"dat block cut short", cutShort, err::PastEnd},
        {"dat block missing", noBlock, err::PastEnd},
        {"range beyond 16 bits", hugeRange, err::Overflow},
    };
    for (const Case& c : cases) {
        Bench b;
        try {
            convert(b, c.f);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), c.failure) << c.what;
        }
    }
}

TEST(MpaDecoder, OneSpectrumPerActiveAdcWithItsTimesAndEveryChannel) {
    MpaFixture f = twoActiveAdcs("asc", "\r\n");
    f.data = f.lines(
        {"[DATA0,6 ]", "9", "8", "10", "11", "-3", "4294967296", "[DATA2,4 ]", "1", "2", "3", "4"});
    const Decoded d = decodeMpa(Source::memory(f.text(), "run.mpa"));
    EXPECT_EQ(d.format, "mpa");
    ASSERT_EQ(d.spectra.size(), 2u);
    const Spectrum& a0 = d.spectra[0];
    EXPECT_EQ(a0.name, "ADC1");
    // The decoder keeps channels 0 and 1 as the file has them, 9 and 8. Putting the times there is
    // left to the rendering. 4294967296 needs more than 32 bits.
    EXPECT_EQ(a0.counts, (std::vector<std::int64_t>{9, 8, 10, 11, -3, 4294967296}));
    EXPECT_EQ(a0.liveTime, 99.5); // unrounded, as the section holds it
    EXPECT_EQ(a0.realTime, 10.4);
    // An empty x means that the values start at channel 0 without a gap.
    EXPECT_TRUE(a0.x.empty());
    EXPECT_EQ(a0.meta.text("cftfak"), "2580100");
    EXPECT_EQ(d.spectra[1].name, "ADC3");
    EXPECT_EQ(d.spectra[1].counts, (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(d.spectra[1].liveTime, 100.5);
    EXPECT_EQ(d.fileMeta.text("mpafmt"), "asc");
    EXPECT_EQ(d.fileMeta.number("range"), 8);

    // an ".mp" file: one ADC, its own format key; channels 0 and 1 that hold no numbers
    MpaFixture mp;
    mp.general = {"mpafmt=dat", "fmt=asc"};
    mp.sections = 1;
    mp.adcs[0] = adc("4", 1, "4", "3");
    // The x and y stand in the two channels whose values may be unreadable. They are left out, so
    // x lists the channels that remain, 2 and 3, and 13.5 puts the values into y instead of
    // counts.
    mp.data = mp.lines({"[DATA0,4 ]", "x", "y", "12", "13.5"});
    const Decoded one = decodeMpa(Source::memory(mp.text(), "single.mp"));
    ASSERT_EQ(one.spectra.size(), 1u);
    EXPECT_EQ(one.spectra[0].x, (std::vector<double>{2, 3}));
    EXPECT_EQ(one.spectra[0].y, (std::vector<double>{12, 13.5}));
    EXPECT_TRUE(one.spectra[0].counts.empty());

    // separate spectra and names that are no MPA name give the general block alone
    MpaFixture separated = f;
    separated.general[2] = "sephead=1";
    EXPECT_TRUE(decodeMpa(Source::memory(separated.text(), "run.mpa")).spectra.empty());
    // The decoder judges the source's name too: a second dot gives no spectra although the bytes
    // are those decoded above.
    EXPECT_TRUE(decodeMpa(Source::memory(f.text(), "run.2.mpa")).spectra.empty());
}

TEST(MpaReader, BrokenFileLeavesNoOutputOfAnyAdc) {
    Bench b;
    MpaFixture f = twoActiveAdcs("asc", "\r\n");
    // The block of ADC 0 is complete and that of ADC 2 has three of four values. F0run.odf must
    // not remain just because its own data was good.
    f.data = f.lines({"[DATA0,6 ]", "0", "0", "1", "2", "3", "4", "[DATA2,4 ]", "0", "0", "1"});
    b.s.DsGr = true;
    try {
        convert(b, f);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& e) {
        EXPECT_EQ(e.number(), err::PastEnd);
    }
    EXPECT_EQ(filesIn(b), (std::set<std::string>{"run.mpa"}));
    // The plot is turned off even though the conversion fails.
    EXPECT_FALSE(b.s.DsGr);
}

TEST(MpaReader, BatchShowsNoPlotForMpaFiles) {
    Bench b;
    b.s.DsGr = true;
    MpaFixture f = twoActiveAdcs("asc", "\r\n");
    f.data =
        f.lines({"[DATA0,6 ]", "0", "0", "1", "2", "3", "4", "[DATA2,4 ]", "0", "0", "1", "2"});
    const std::string path = b.file("run.mpa");
    writeBytes(path, f.text());
    // The same through the batch: the plot flag is on at the start, yet neither a message nor a
    // plot may reach the host, and the column files are written as usual.
    b.add({path});
    RunBatch(b.s);
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_TRUE(b.host.plots.empty());
    EXPECT_EQ(readBytes(b.file("F2run.odf")), " 0  100 \r\n 1  20 \r\n 2  1 \r\n 3  2 \r\n");
    EXPECT_EQ(b.s.statusText, "Finished 1 files");
}

} // namespace
} // namespace trelvo
