#include "model/source.h"
#include "outputs/mca/mca.h"
#include "readers/mca/mca.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstring>

namespace trelvo {
namespace {

using test::Bench;
using test::crlf;
using test::readBytes;
using test::writeBytes;

constexpr std::uint64_t kTicks = 10'000'000; // 100 ns units in a second

// 17-Nov-2018 14:05:09 in 100 ns units since 17-Nov-1858.
std::uint64_t startTicks() {
    // Day 0 of the day number is 30-Dec-1899, which lies 15018 days after 17-Nov-1858.
    const double days = toDayNumber(fromCalendar(2018, 11, 17, 14, 5, 9)) + 15018.0;
    // The half rounds to whole seconds before the change to 100 ns units. The product, about 5 x
    // 10^16, is beyond what a double holds exactly, so it is formed in integers.
    return static_cast<std::uint64_t>(days * 86400.0 + 0.5) * kTicks;
}

// A CNF file: some leading bytes, the D0 01 marker and the channel count, the time record,
// and the counts as the last 4 x N bytes.
struct CnfFixture {
    // The seven bytes put the marker at an odd offset, so it has to be searched for.
    std::string lead = std::string(7, '\x05');
    std::uint16_t channels = 8;
    std::uint64_t start = startTicks();
    std::uint64_t real = 20 * kTicks;
    std::uint64_t live = 19 * kTicks;
    // between the marker and the time record: the 01 of the marker makes the scan skip 25 bytes
    std::string between = std::string(30, '\x00');
    std::vector<std::int32_t> counts;

    // Joins the parts in file order. The two count bytes and the 30 zeros put the record 33 bytes
    // after the 01 of the marker, so the 25-byte skip ends in the zeros and the record is still
    // found. Shortening between to fewer than 22 bytes would hide it.
    std::string bytes() const {
        std::string b = lead;
        b += "\xD0\x01";
        test::putU8(b, channels & 0xFF);
        test::putU8(b, channels >> 8);
        b += between;
        test::putU8(b, 1);
        test::putU64(b, start);
        // Both durations are stored as their bitwise complement, so a reader has to invert them,
        // while the start is stored as it is.
        test::putU64(b, ~real);
        test::putU64(b, ~live);
        b += std::string(3, '\x00');
        // Nothing may be added after the counts, as they are located from the end of the file.
        for (std::int32_t c : counts) test::putI32(b, c);
        return b;
    }
};

std::vector<std::int32_t> iota(int n, std::int32_t from) {
    std::vector<std::int32_t> v(n);
    for (int i = 0; i < n; ++i) v[i] = from + i;
    return v;
}

// The live time 19 and the real time 20 replace the counts 100 and 101. RealTime holds seconds
// after this conversion, not stored ticks.
TEST(CnfReader, DatFileHoldsTheTimesInChannelsOneAndTwo) {
    Bench b;
    CnfFixture f;
    f.channels = 10;
    f.counts = iota(10, 100);
    f.counts[2] = -5;
    f.counts[3] = 123456789;
    std::string path = b.file("spec.cnf");
    writeBytes(path, f.bytes());
    renderFile(renderCnf, decodeCnf, path, b.s);
    EXPECT_EQ(path, b.file("spec.dat"));
    EXPECT_EQ(b.s.nCanais, 10);
    EXPECT_EQ(b.s.RealTime, 20);
    EXPECT_EQ(readBytes(path),
              "      19      20      -5 123456789     104     105     106     107\r\n"
              "     108     109");
    EXPECT_TRUE(b.host.messages.empty());
}

// The times stand in the heading here, and channels one and two are set to 0 instead of keeping
// the counts 100 and 101. The line after "$SPEC_ID:" stays empty.
TEST(CnfReader, SpeHeadingWithStartDateAndZeroedTimes) {
    Bench b;
    b.s.SPE = true;
    CnfFixture f;
    f.channels = 10;
    f.counts = iota(10, 100);
    std::string path = b.file("spec.cnf");
    writeBytes(path, f.bytes());
    renderFile(renderCnf, decodeCnf, path, b.s);
    EXPECT_EQ(path, b.file("spec.spe"));
    EXPECT_EQ(readBytes(path),
              crlf({"$SPEC_ID:", "", "$DATE_MEA:", "17-11-2018  14:05:09",
                    "$MEAS_TIM:", "        19        20", "$DATA:", "         0         9"}) +
                  "       0       0     102     103     104     105     106     107\r\n"
                  "     108     109");
}

// Under the SPO heading the times do go into channels one and two. The /time switch adds the start
// directly after the last count, without a line end between them when the row is unfinished.
TEST(CnfReader, SpoHeadingAndTimeSwitch) {
    Bench b;
    b.s.SPO = true;
    b.s.commandLine = "/time";
    CnfFixture f;
    f.channels = 10;
    f.counts = iota(10, 1);
    std::string path = b.file("spec.cnf");
    writeBytes(path, f.bytes());
    renderFile(renderCnf, decodeCnf, path, b.s);
    EXPECT_EQ(readBytes(b.file("spec.spo")),
              " 10           0\r\n"
              "      19      20       3       4       5       6       7       8\r\n"
              "       9      10Acq_Start_time: 17-11-2018 14:05:09\r\n");
}

// The live time 3.5 s rounds to 4 and the real time 2.5 s to 2, so both go to the even neighbour.
// Eight channels fill the row, which therefore ends with a line end.
TEST(CnfReader, HalfSecondsRoundToEven) {
    Bench b;
    CnfFixture f;
    f.real = 25 * kTicks / 10; // 2.5 s
    f.live = 35 * kTicks / 10; // 3.5 s
    f.counts = iota(8, 0);
    std::string path = b.file("h.cnf");
    writeBytes(path, f.bytes());
    renderFile(renderCnf, decodeCnf, path, b.s);
    EXPECT_EQ(readBytes(path),
              "       4       2       2       3       4       5       6       7\r\n");
}

TEST(CnfReader, FirstMarkerCountsAndFailedRecordIsSkippedWith24Bytes) {
    Bench b;
    CnfFixture f;
    f.channels = 8;
    // a second marker later in the file must not count; a byte 01 whose record fails the test
    // hides a true record that starts 5 bytes later
    std::string fake = "\x01";
    fake += std::string(4, '\x00');
    CnfFixture hidden;
    hidden.real = 99 * kTicks;
    std::string hiddenRecord =
        hidden.bytes().substr(hidden.lead.size() + 4 + hidden.between.size(), 25);
    // The scan fails at the false 01 and goes on 25 bytes later, 20 bytes into the hidden record
    // and so past its 01. The second marker names 20 hex, or 32 channels; the zeros after it leave
    // room for the skip that its own 01 causes, so the true record is still reached.
    f.between = std::string(30, '\x00') + fake + hiddenRecord + std::string("\xD0\x01\x20\x00", 4) +
                std::string(30, '\x00');
    f.counts = iota(8, 0);
    std::string path = b.file("m.cnf");
    writeBytes(path, f.bytes());
    renderFile(renderCnf, decodeCnf, path, b.s);
    // 8 from the first marker, not 32 from the second.
    EXPECT_EQ(b.s.nCanais, 8);
    EXPECT_EQ(b.s.RealTime, 20); // the hidden record (99 s) was not found
}

// With the times switched off, the value left by an earlier file must be cleared, not kept. The
// start is zero too, which prints as the first day of the time scale, and channels one and two
// hold 0 in both output forms.
TEST(CnfReader, NoTimeSwitchReadsNoTimes) {
    Bench b;
    b.s.SPE = true;
    b.s.commandLine = "/noTime";
    b.s.RealTime = 777; // from an earlier file
    CnfFixture f;
    f.counts = iota(8, 10);
    std::string path = b.file("t.cnf");
    writeBytes(path, f.bytes());
    renderFile(renderCnf, decodeCnf, path, b.s);
    EXPECT_EQ(b.s.RealTime, 0);
    EXPECT_EQ(readBytes(path),
              crlf({"$SPEC_ID:", "", "$DATE_MEA:", "17-11-1858  00:00:00",
                    "$MEAS_TIM:", "         0         0", "$DATA:", "         0         7",
                    "       0       0      12      13      14      15      16      17"}));
    b.s.SPE = false;
    // The first run left the .spe name in path, so the input name has to be set again.
    path = b.file("t.cnf");
    renderFile(renderCnf, decodeCnf, path, b.s);
    EXPECT_EQ(readBytes(path),
              "       0       0      12      13      14      15      16      17\r\n");
}

// Newer acquisition versions hold no time record that the scan finds: the counts are
// converted, both times and the start are zero, and a notice says so.
TEST(CnfReader, FileWithoutTimeRecordConvertsWithZeroTimes) {
    // The explicit length keeps the zero byte of the channel count 000A hex, at which a plain
    // literal would end. The filler has no byte 01; the first count supplies one, but what follows
    // it is no valid time record.
    std::string bytes = std::string("\xD0\x01\x0A\x00", 4) + std::string(40, '\x02');
    for (std::int32_t c : iota(10, 1)) test::putI32(bytes, c);
    struct Case {
        bool spe;
        const char* commandLine;
        std::string channelFile;
        bool notice;
    } cases[] = {
        {false, "",
         "       0       0       3       4       5       6       7       8\r\n"
         "       9      10",
         true},
        {true, "/time",
         crlf({"$SPEC_ID:", "", "$DATE_MEA:", "17-11-1858  00:00:00",
               "$MEAS_TIM:", "         0         0", "$DATA:", "         0         9"}) +
             "       0       0       3       4       5       6       7       8\r\n"
             "       9      10Acq_Start_time: 17-11-1858 00:00:00\r\n",
         true},
        // times not looked for: nothing to tell
        {false, "/noTime",
         "       0       0       3       4       5       6       7       8\r\n"
         "       9      10",
         false},
    };
    for (const Case& c : cases) {
        Bench b;
        b.s.SPE = c.spe;
        b.s.commandLine = c.commandLine;
        b.s.RealTime = 777; // from an earlier file
        std::string path = b.file("new.cnf");
        writeBytes(path, bytes);
        renderFile(renderCnf, decodeCnf, path, b.s);
        EXPECT_EQ(readBytes(path), c.channelFile) << c.commandLine;
        EXPECT_EQ(b.s.nCanais, 10);
        EXPECT_EQ(b.s.RealTime, 0);
        EXPECT_EQ(b.s.errFlag, 0);
        EXPECT_EQ(b.s.rejections, 0); // the driver goes on to the two-column step
        // A fatal check, since the lines below read the first message and there must be one.
        ASSERT_EQ(b.host.messages.size(), c.notice ? 1u : 0u) << c.commandLine;
        if (c.notice) {
            EXPECT_EQ(b.host.messages[0].text, "No acquisition times found in " +
                                                   b.file("new.cnf") +
                                                   ": live and real time set to 0");
            EXPECT_EQ(b.host.messages[0].icon, Icon::Information);
            EXPECT_EQ(b.host.messages[0].buttons, Buttons::OK);
        }
    }
}

// The switch may be shortened to "/deb" or "/d", but text after it or a capital letter leaves the
// trace off. An empty result from Test.txt counts as no trace.
TEST(CnfReader, DebugTraceOnlyForTheWholeSwitch) {
    for (const char* cmd : {"/debug", "/deb", "/d", "/debug x", "/Debug", ""}) {
        Bench b;
        b.s.commandLine = cmd;
        CnfFixture f;
        f.counts = iota(8, 0);
        std::string path = b.file("d.cnf");
        writeBytes(path, f.bytes());
        renderFile(renderCnf, decodeCnf, path, b.s);
        const std::string trace = readBytes(b.file("Test.txt"));
        const bool on =
            std::string(cmd) == "/debug" || std::string(cmd) == "/deb" || std::string(cmd) == "/d";
        EXPECT_EQ(!trace.empty(), on) << cmd;
        if (on) {
            // Twenty underscores and a line end make the 22 characters compared.
            EXPECT_EQ(trace.substr(0, 22), std::string(20, '_') + "\r\n");
            EXPECT_NE(trace.find("Opened file " + b.file("d.cnf") +
                                 " on the 17-11-2018at 14:05:09\r\n\r\n"),
                      std::string::npos);
            EXPECT_NE(trace.find(" Tempo/s = 20 RealTime/s = 20 \r\n\r\n"), std::string::npos);
            // 190000000 units of 100 ns are the 19 s of the fixture, so the trace shows the live
            // time after its complement has been undone.
            EXPECT_NE(trace.find("Tempo/100 ns = 190000000  Tempo/s = 19 LiveTime/s = 19 \r\n\r\n"),
                      std::string::npos);
            EXPECT_NE(trace.find("s, ou 17-11-2018 14:05:09\r\n\r\n"), std::string::npos);
        }
    }
}

// These failures do not reach the caller: the conversion sets errFlag and shows one message with
// the error number and text. The cases in bare are raw bytes without a usable time record, and the
// others are built from the fixture with a good one.
TEST(CnfReader, CaughtFailuresSetErrFlag) {
    struct Case {
        const char* what;
        std::uint16_t channels;
        std::size_t countsInFile;
        const char* expected;
    };
    const Case cases[] = {
        {"no marker", 0, 8,
         "! CHECK FOR ERROR !\r\n\r\nError 9 Subscript out of range: the file holds no channel "
         "count in 'CNF convFile'       "},
        {"counts beyond the file", 30000, 8,
         "! CHECK FOR ERROR !\r\n\r\nError 63 Bad record number: the file is shorter than its "
         "30000 channels in 'CNF convFile'       "},
    };
    // without a time record the failure is the only message: no notice on the missing times
    const struct {
        const char* what;
        std::string bytes;
        const char* expected;
    } bare[] = {
        {"empty file", "",
         "! CHECK FOR ERROR !\r\n\r\nError 9 Subscript out of range: the file holds no channel "
         "count in 'CNF convFile'       "},
        {"truncated record", std::string("\xD0\x01\x08\x00\x01", 5) + std::string(20, '\xFF'),
         "! CHECK FOR ERROR !\r\n\r\nError 63 Bad record number: the file is shorter than its 8 "
         "channels in 'CNF convFile'       "},
    };
    for (const auto& c : bare) {
        Bench b;
        std::string path = b.file("f.cnf");
        writeBytes(path, c.bytes);
        renderFile(renderCnf, decodeCnf, path, b.s);
        EXPECT_EQ(b.s.errFlag, 1) << c.what;
        ASSERT_EQ(b.host.messages.size(), 1u) << c.what;
        EXPECT_EQ(b.host.messages[0].text, c.expected);
    }
    for (const Case& c : cases) {
        Bench b;
        CnfFixture f;
        f.channels = c.channels;
        f.counts = iota(static_cast<int>(c.countsInFile), 0);
        std::string bytes = f.bytes();
        // Wipes the D0 01 marker so that no channel count can be found. The length 2 is needed
        // because the replacement consists of zero bytes, which would otherwise end the text at
        // once.
        if (c.channels == 0) bytes.replace(f.lead.size(), 2, "\x00\x00", 2);
        std::string path = b.file("f.cnf");
        writeBytes(path, bytes);
        renderFile(renderCnf, decodeCnf, path, b.s);
        EXPECT_EQ(b.s.errFlag, 1) << c.what;
        // The name has already changed to the output when the failure is caught, and that file
        // holds no counts.
        EXPECT_EQ(path, b.file("f.dat"));
        ASSERT_EQ(b.host.messages.size(), 1u) << c.what;
        EXPECT_EQ(b.host.messages[0].text, c.expected);
        EXPECT_EQ(b.host.messages[0].icon, Icon::Information);
        EXPECT_EQ(readBytes(path), "");
    }
}

TEST(CnfReader, LockedChannelFileGivesThePermissionsMessage) {
    Bench b;
    CnfFixture f;
    f.counts = iota(8, 0);
    std::string path = b.file("l.cnf");
    writeBytes(path, f.bytes());
    // A directory with the name of the output makes opening it for writing fail, without depending
    // on the rights of the user who runs the tests.
    std::filesystem::create_directory(b.file("l.dat")); // a channel file that cannot be created
    renderFile(renderCnf, decodeCnf, path, b.s);
    EXPECT_EQ(b.s.errFlag, 1);
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(
        b.host.messages[0].text,
        "! CHECK PATH/FOLDER USERS PERMISSIONS !\r\n\r\nError 75 Path/File access error in 'CNF "
        "convFile'       "
        "\r\n\r\n" +
            b.dir.path().string() + kSeparator +
            "\r\nPROBABLY LOCKED FOR WRITING\r\n\r\nUNLOCK IT or CHOOSE a DIFFERENT FOLDER!");
}

// 40000 is more than 32767, the largest signed 16-bit number. This failure is passed on to the
// caller, and path still names the input afterwards.
TEST(CnfReader, UncaughtFailuresReachTheCaller) {
    struct Case {
        const char* what;
        std::string bytes;
        int number;
    };
    CnfFixture big;
    big.channels = 40000;
    const Case cases[] = {
        {"count of 32768 or more", big.bytes(), 6},
    };
    for (const Case& c : cases) {
        Bench b;
        std::string path = b.file("u.cnf");
        writeBytes(path, c.bytes);
        EXPECT_EQ(test::failureOf([&] { renderFile(renderCnf, decodeCnf, path, b.s); }), c.number)
            << c.what;
        EXPECT_EQ(path, b.file("u.cnf"));
    }
}

} // namespace
} // namespace trelvo

namespace trelvo {
namespace {

// A CNF file of blocks: the directory at 70 hex names the acquisition parameters (with the
// time record and a calibration) and the spectrum, and a further block follows the spectrum.
// `otherBlocks` entries of other blocks come first in the directory, as in Genie 2000's own
// files. `notFF` (16 or 24), where set, makes that marker byte of the time record the
// parameters place 00; a true record (20 s real, 19 s live) then starts the block after the
// spectrum.
struct BlockFileShape {
    int otherBlocks = 0;
    int notFF = 0;
};
std::string blockFile(const std::vector<std::int32_t>& counts, BlockFileShape shape = {}) {
    std::string b(0x70, '\0');
    b[0] = '\xD0'; // the channel count marker D0 01, then N
    b[1] = '\x01';
    b[2] = static_cast<char>(counts.size() & 0xFF);
    b[3] = static_cast<char>(counts.size() >> 8);
    const auto entry = [&](std::uint32_t type, std::uint32_t offset) {
        std::string e(48, '\0');
        std::memcpy(e.data(), &type, 4);
        std::memcpy(e.data() + 10, &offset, 4);
        b += e;
    };
    // the first block after the directory, at a multiple of 512 bytes
    const auto acq =
        static_cast<std::uint32_t>((0x70 + 48 * (shape.otherBlocks + 4) + 511) / 512 * 512);
    const std::uint32_t spectrum = acq + 0x200;
    for (int i = 0; i < shape.otherBlocks; ++i)
        entry(0x12010 + static_cast<std::uint32_t>(i), 0); // blocks the reader does not need
    entry(0x12000, acq);
    entry(0x12005, spectrum);
    entry(0x12001, spectrum + 512 + 4 * static_cast<std::uint32_t>(counts.size()));
    b += std::string(4, '\0'); // the zero type that ends the directory
    b.resize(acq, '\0');
    std::string block(48, '\0');
    const std::uint16_t calibration = 40, times = 200;
    std::memcpy(block.data() + 34, &calibration, 2);
    std::memcpy(block.data() + 36, &times, 2);
    block.resize(48 + 40 + 68, '\0');
    for (const float v : {0.5f, 0.25f}) { // PDP-11 singles: halves swapped, four times the value
        float f4 = 4 * v;
        std::uint32_t w;
        std::memcpy(&w, &f4, 4);
        w = (w >> 16) | (w << 16);
        test::putI32(block, static_cast<std::int32_t>(w));
    }
    block.resize(48 + times, '\0');
    test::putU8(block, 1);
    test::putU64(block, startTicks());
    test::putU64(block, ~(std::uint64_t{8414200000}));
    test::putU64(block, ~(std::uint64_t{8000000000}));
    if (shape.notFF) block[48 + times + shape.notFF] = '\0';
    b += block;
    b.resize(spectrum + 512, '\0');
    for (const std::int32_t c : counts) test::putI32(b, c);
    std::string after(300, '\x07'); // a block after the spectrum
    if (shape.notFF) {
        std::string record;
        test::putU8(record, 1);
        test::putU64(record, startTicks());
        test::putU64(record, ~(20 * kTicks));
        test::putU64(record, ~(19 * kTicks));
        after.replace(0, record.size(), record);
    }
    return b + after;
}

TEST(CnfReader, BlocksTheDirectoryNamesGiveCountsTimesAndCalibration) {
    Bench b;
    std::string path = b.file("blocks.cnf");
    writeBytes(path, blockFile({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const Decoded d = decodeCnf(Source::file(path));
    ASSERT_EQ(d.spectra.size(), 1u);
    const Spectrum& sp = d.spectra[0];
    EXPECT_EQ(sp.counts, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The decoded time keeps its fraction; rounding to 841 happens only when the channel text is
    // written.
    EXPECT_EQ(sp.realTime, 841.42);
    EXPECT_EQ(sp.liveTime, 800.0);
    ASSERT_TRUE(sp.start);
    EXPECT_EQ(dateAndTime(sp.start->when), "17-11-2018  14:05:09");
    EXPECT_EQ(sp.energyCalibration, (std::vector<double>{0.5, 0.25}));

    // Decodes the same file again, so the rendered text also shows that the 300 bytes after the
    // spectrum are not taken for counts.
    renderFile(renderCnf, decodeCnf, path, b.s);
    EXPECT_EQ(readBytes(path),
              "     800     841       3       4       5       6       7       8\r\n"
              "       9");
    EXPECT_TRUE(b.host.messages.empty());
}

// The directory is read to its end: Genie 2000 files name ten blocks and more, the spectrum
// among the last.
TEST(CnfReader, BlocksNamedAfterManyOthersAreFound) {
    for (const int others : {4, 8, 30}) {
        SCOPED_TRACE(others);
        Bench b;
        std::string path = b.file("many.cnf");
        writeBytes(path, blockFile({1, 2, 3, 4, 5, 6, 7, 8, 9}, {others, 0}));
        const Decoded d = decodeCnf(Source::file(path));
        const Spectrum& sp = d.spectra.at(0);
        EXPECT_EQ(sp.counts, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(sp.realTime, 841.42);
        EXPECT_EQ(sp.energyCalibration, (std::vector<double>{0.5, 0.25}));
        renderFile(renderCnf, decodeCnf, path, b.s);
        EXPECT_EQ(readBytes(path),
                  "     800     841       3       4       5       6       7       8\r\n"
                  "       9");
    }
}

// A time record has FF at both its offsets 16 and 24: a record with only one of them is not
// one, neither where the parameter block places it nor where the scan meets it.
TEST(CnfReader, TimeRecordNeedsFFAtBothMarkerBytes) {
    for (const int notFF : {16, 24}) {
        SCOPED_TRACE(notFF);
        { // placed by the parameter block: the scan finds the true record after the spectrum
            const Decoded d =
                decodeCnf(Source::memory(blockFile({1, 2, 3, 4, 5, 6, 7, 8}, {0, notFF}), "p.cnf"));
            EXPECT_EQ(d.spectra.at(0).realTime, 20);
            EXPECT_EQ(d.spectra.at(0).liveTime, 19);
        }
        { // met by the scan: skipped with the 24 bytes after it
            CnfFixture f;
            f.counts = iota(8, 0);
            std::string fake(25, '\0');
            fake[0] = '\x01';
            fake[16] = fake[24] = '\xFF';
            fake[static_cast<std::size_t>(notFF)] = '\0';
            f.between += fake;
            Bench b;
            std::string path = b.file("s.cnf");
            writeBytes(path, f.bytes());
            renderFile(renderCnf, decodeCnf, path, b.s);
            EXPECT_EQ(b.s.RealTime, 20);
            EXPECT_EQ(readBytes(path),
                      "      19      20       2       3       4       5       6       7\r\n");
        }
    }
}

} // namespace
} // namespace trelvo
