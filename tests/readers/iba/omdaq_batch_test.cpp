// Ion-beam-analysis files in a batch: how the driver goes on after each outcome of the readers.
#include "app/driver.h"

#include "odf_fixture.h"
#include "omdaq_fixture.h"
#include "runtime/session.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace trelvo {
namespace {

using test::Bench;
using test::OmdaqFields;
using test::readBytes;
using test::writeBytes;

// Ten channels are announced and forty bytes follow the header, four for each, so the data are
// taken as plain Longs and not as the compact code.
std::string goodOmdaq() {
    return test::omdaqHeader(OmdaqFields{}) + test::kTenCounts;
}

// The header is whole and its signature is right. Only the radiation code 11 has no name, so the
// reader gets past the signature before it fails.
std::string badRadiation() {
    OmdaqFields f;
    f.radiation = 11;
    return test::omdaqHeader(f) + test::kTenCounts;
}

// One input leaves both a channel file with a heading, which begins with the channel number 10,
// and a two-column file numbered from 0. The list of inputs is empty after the batch.
TEST(OmdaqBatch, ConvertsToTheChannelAndTwoColumnFiles) {
    Bench b;
    writeBytes(b.file("a._"), goodOmdaq());
    b.add({b.file("a._")});
    b.s.SPO = true;
    RunBatch(b.s);
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(b.s.statusText, "Finished 1 files");
    EXPECT_TRUE(b.s.List1.empty());
    EXPECT_EQ(readBytes(b.file("a.spo")).substr(0, 17), " 10           0\r\n");
    EXPECT_EQ(readBytes(b.file("a.odf")),
              test::crlf({" 0  5", " 1  0", " 2  7", " 3  100", " 4  12345678", " 5  3", " 6  2",
                          " 7  1", " 8  9", " 9  10"}));
}

// A bad radiation code ends the whole batch: the good second file is not converted, both lists are
// cleared and no plot is drawn, even with the plot option on. The outcome must be the same with
// and without SPE.
TEST(OmdaqBatch, FailurePathEndsTheBatchQuietly) {
    for (const bool spe : {false, true}) {
        SCOPED_TRACE(spe);
        Bench b;
        writeBytes(b.file("a._"), badRadiation());
        writeBytes(b.file("b._"), goodOmdaq());
        b.add({b.file("a._"), b.file("b._")});
        b.s.SPE = spe;
        b.s.DsGr = true;
        RunBatch(b.s);
        ASSERT_EQ(b.host.messages.size(), 1u); // the reader's own, nothing after it
        EXPECT_EQ(b.host.messages[0].text.substr(0, 28), "! CONTENTS TYPE NOT OMDAQ! !");
        EXPECT_TRUE(b.s.List1.empty());
        EXPECT_TRUE(b.s.List2.empty());
        EXPECT_EQ(b.s.progress, 0);
        EXPECT_NE(b.s.statusText, "Finished 2 files");
        EXPECT_TRUE(b.host.plots.empty());
        EXPECT_FALSE(std::filesystem::exists(b.file("a.odf")));
        EXPECT_FALSE(std::filesystem::exists(b.file("b.hdr")));
    }
}

// A wrong signature also stops the batch before the second file, but here both names stay in the
// list, unlike after a bad radiation code, where it is cleared.
TEST(OmdaqBatch, HaltStopsAtOnceAndKeepsTheLists) {
    Bench b;
    std::string bad = goodOmdaq();
    // Byte 1 of the header is the signature, 0x42 in a good file.
    bad[1] = 'M';
    writeBytes(b.file("a._"), bad);
    writeBytes(b.file("b._"), goodOmdaq());
    b.add({b.file("a._"), b.file("b._")});
    RunBatch(b.s);
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(b.s.errFlag, 0);
    EXPECT_EQ(b.s.List1.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(b.file("b.hdr")));
    EXPECT_FALSE(std::filesystem::exists(b.file("a.odf")));
}

TEST(OmdaqBatch, OmdaqSubformatForAFileWithoutExtension) {
    Bench b;
    writeBytes(b.file("run7"), goodOmdaq());
    b.add({b.file("run7")});
    // Without an extension the name says nothing about the format, so the subtype has to choose
    // the reader. The outputs then add their extensions to the bare name.
    b.s.specSubtype = "OMD";
    RunBatch(b.s);
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(readBytes(b.file("run7.dat")), test::kTenCountsBlock);
    EXPECT_TRUE(std::filesystem::exists(b.file("run7.hdr")));
    EXPECT_TRUE(std::filesystem::exists(b.file("run7.odf")));
}

TEST(OmdaqBatch, TwoColumnFilesToOmdaqAndDxp) {
    Bench b;
    test::writeOdf(b.file("x.odf"), {10, 20, 30});
    test::writeOdf(b.file("y.odf"), {10, 20, 30});
    b.add({b.file("x.odf")});
    b.s.cOMDAQ = true;
    RunBatch(b.s);
    // 3798 is the length of a version 4 header, and 4096 bytes hold 1024 Longs, so the three
    // points are padded with zero channels.
    EXPECT_EQ(readBytes(b.file("x._")).size(), 3798u + 4096u);
    b.add({b.file("y.odf")});
    b.s.cOMDAQ = false;
    b.s.cDXP = true;
    RunBatch(b.s);
    // Counts below 4096 have shift 0, so 10, 20 and 30 appear as plain words with the low byte
    // first.
    EXPECT_EQ(readBytes(b.file("y.dxp")).substr(0, 6), std::string("\x0A\x00\x14\x00\x1E\x00", 6));
    EXPECT_EQ(readBytes(b.file("y.4xp")).size(), 4096u);
    EXPECT_TRUE(b.host.messages.empty());
    // The number of finished files starts anew with each batch: the second run reports 1, not 2.
    EXPECT_EQ(b.s.statusText, "Finished 1 files");
}

TEST(OmdaqBatch, DxpAndEvtFilesGoOnToTheTwoColumnStep) {
    Bench b;
    std::string dxp(8192, '\0');
    // 8192 bytes mean two per channel, so byte 2 is the low byte of channel 1, and 0x7B gives the
    // 123 expected there.
    dxp[2] = 0x7B;
    writeBytes(b.file("d.dxp"), dxp);
    std::string evt;
    test::putF64(evt, 2.5);
    test::putF64(evt, -1);
    writeBytes(b.file("e.evt"), evt);
    b.add({b.file("d.dxp"), b.file("e.evt")});
    RunBatch(b.s);
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(readBytes(b.file("d.odf")).substr(0, 16), " 0  0\r\n 1  123\r\n");
    EXPECT_EQ(readBytes(b.file("e.odf")), " 0  2.5\r\n 1 -1\r\n");
    EXPECT_EQ(b.s.statusText, "Finished 2 files");
}

} // namespace
} // namespace trelvo
