/*
 * Runs whole batches through RunBatch on real files in a temporary folder and checks what they
 * leave behind. A test writes its inputs, sets options on the Session (SPE, SPO, DsGr,
 * commandLine, specSubtype), adds the paths and starts the batch. Results then come from three
 * places: the bytes of the output files, the Session (lists, status, progress, rejections) and the
 * recording host, which keeps messages, plots and beeps instead of showing them. Options must be
 * set before RunBatch, because the batch reads them as it converts.
 */
#include "app/driver.h"
#include "outputs/iba/iba.h"
#include "readers/iba/iba.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace trelvo {
namespace {

using test::Bench;
using test::crlf;
using test::readBytes;
using test::writeBytes;

// Eight values to a line, each eight characters wide, which is also the layout of the SPO file.
// The same text can therefore serve as input and as part of the expected output.
const std::string kTenValues =
    "     100     102       5       6       7       8       9      10\r\n"
    "      11      12";

TEST(Driver, EmptyBatchAsksForFiles) {
    Bench b;
    RunBatch(b.s);
    EXPECT_EQ(b.s.statusText, "Add files first !");
    EXPECT_EQ(b.s.statusColour, kRed);
    EXPECT_EQ(b.host.beeps, 1);
    EXPECT_TRUE(b.host.messages.empty());
}

TEST(Driver, DatFileWithSpoMakesOdfAndSpo) {
    Bench b;
    // Two dots and an upper-case extension: only the last part, DAT, is replaced, so the outputs
    // are run.1.odf and run.1.spo, and specinNameXlen is 3.
    const std::string dat = b.file("run.1.DAT");
    writeBytes(dat, kTenValues);
    b.s.SPO = true;
    b.add({dat});
    RunBatch(b.s);
    // One row such as " 0  100" with its line end takes 9 characters, so 18 characters hold the
    // first two rows.
    EXPECT_EQ(readBytes(b.file("run.1.odf")).substr(0, 18), " 0  100\r\n 1  102\r\n");
    EXPECT_EQ(readBytes(b.file("run.1.spo")), " 10           0\r\n" + kTenValues + "\r\n");
    EXPECT_EQ(b.s.specinNameXlen, 3);
    EXPECT_EQ(b.s.specinNameSize, static_cast<long>(dat.size()));
    EXPECT_EQ(b.s.statusText, "Finished 1 files");
    EXPECT_EQ(b.s.statusColour, kBlue);
    EXPECT_TRUE(b.s.List1.empty());
    EXPECT_TRUE(b.s.List2.empty());
    EXPECT_EQ(b.s.progress, 0);
}

TEST(Driver, TextInputsSkipTheirHeadingLines) {
    struct Case {
        const char* name;
        std::string content;
        std::string odf;
    };
    // The number of heading lines depends on the extension: 54 for .asc, 12 for .rbs and .sim. One
    // line more or less in the reader would turn an "h" into a value or lose the first count.
    std::string asc;
    for (int i = 0; i < 54; ++i) asc += "h\r\n";
    std::string rbs;
    for (int i = 0; i < 12; ++i) rbs += "h\r\n";
    const Case cases[] = {
        {"a.spe", crlf({"$SPEC_ID:", "x", "$DATA:", "0 2"}) + "4 5 6\r\n$ROI:\r\n",
         crlf({" 0  4", " 1  5", " 2  6"})},
        {"a.asc", asc + "7 8", crlf({" 0  7", " 1  8"})},
        {"a.rbs", rbs + "9", crlf({" 0  9"})},
        {"a.sim", rbs + "1,2", crlf({" 0  1", " 1  2"})},
    };
    for (const Case& c : cases) {
        Bench b;
        writeBytes(b.file(c.name), c.content);
        b.add({b.file(c.name)});
        RunBatch(b.s);
        EXPECT_EQ(readBytes(b.file("a.odf")), c.odf) << c.name;
        EXPECT_TRUE(b.host.messages.empty()) << c.name;
    }
}

// A file without an extension matches no format, so the user is asked. With No, nothing is written
// and the status stays empty, yet the lists are emptied; with Yes, the file is read as plain
// numbers.
TEST(Driver, UnknownFormatQuestion) {
    for (Answer a : {Answer::No, Answer::Yes}) {
        Bench b;
        const std::string plain = b.file("noext");
        writeBytes(plain, "1 2 3");
        b.s.specSubtype = "S35F";
        b.host.answer = a;
        b.add({plain});
        RunBatch(b.s);
        ASSERT_EQ(b.host.messages.size(), 1u);
        EXPECT_EQ(b.host.messages[0].text,
                  "WARNING: format option not recognized! Conversion may be awkward, proceed?");
        EXPECT_EQ(b.host.messages[0].buttons, Buttons::YesNo);
        EXPECT_EQ(b.host.messages[0].icon, Icon::None);
        // The subtype set above belongs to another format and is dropped whichever answer is
        // given.
        EXPECT_EQ(b.s.specSubtype, "");
        EXPECT_EQ(b.s.specinNameXlen, 0);
        EXPECT_TRUE(b.s.List1.empty());
        if (a == Answer::Yes) {
            // There is no extension to replace, so .odf is added to the full name.
            EXPECT_EQ(readBytes(plain + ".odf"), crlf({" 0  1", " 1  2", " 2  3"}));
            EXPECT_EQ(b.s.statusText, "Finished 1 files");
        } else {
            EXPECT_FALSE(std::filesystem::exists(plain + ".odf"));
            EXPECT_EQ(b.s.statusText, "");
        }
    }
}

TEST(Driver, DatModeMessageEndsTheBatchAndKeepsTheLists) {
    Bench b;
    b.s.specSubtype = "-dat";
    // x.abc is never created: the message comes from the subtype alone, before the input matters.
    // The entry stays listed so that the user can set SPE or SPO and start again.
    b.add({b.file("x.abc")});
    RunBatch(b.s);
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(b.host.messages[0].text,
              "Option no longer supported! Set the SPE/SPO appropriate selection and try again!!");
    EXPECT_EQ(b.host.messages[0].icon, Icon::Critical);
    EXPECT_EQ(b.s.List1.size(), 1u);
    EXPECT_EQ(b.s.statusText, "");
}

TEST(Driver, FailureEmptiesTheListsAndNamesTheFolder) {
    Bench b;
    const std::string dat = b.file("x.dat");
    writeBytes(dat, kTenValues);
    std::filesystem::create_directory(b.file("x.odf")); // the two-column file cannot be written
    // The same file is added twice, yet one message and one rejection are expected: the first
    // failure ends the batch and the second entry is not tried.
    b.add({dat, dat});
    // Leaves the bar at a value other than 0, so that its reset after the failure can be seen.
    b.s.setProgress(40);
    RunBatch(b.s);
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(
        b.host.messages[0].text,
        "! CHECK PATH/FOLDER USERS PERMISSIONS !\r\n\r\nError 75 Path/File access error in 'ODF "
        "writing'       "
        "\r\n\r\n" +
            b.dir.path().string() + kSeparator +
            "\r\nPROBABLY LOCKED FOR WRITING\r\n\r\nUNLOCK IT or CHOOSE a DIFFERENT FOLDER!");
    EXPECT_EQ(b.host.messages[0].icon, Icon::Information);
    EXPECT_TRUE(b.s.List1.empty());
    EXPECT_EQ(b.s.progress, 0);
    EXPECT_EQ(b.s.rejections, 1);

    // A failure in the middle of the values: 1 converts, then "two" stops the writing of a file
    // whose name is already taken by an older result.
    Bench c;
    writeBytes(c.file("y.dat"), "1 two 3");
    writeBytes(c.file("y.odf"), "an older two-column file");
    c.add({c.file("y.dat")});
    RunBatch(c.s);
    ASSERT_EQ(c.host.messages.size(), 1u);
    EXPECT_EQ(c.host.messages[0].text, "! CHECK FOR ERROR !\r\n\r\nError 13 Type mismatch: y.dat "
                                       "holds a text where a number belongs in "
                                       "'ODF writing'       ");
    // what was written is dropped: the older file stays as it was, and no temporary is left
    EXPECT_EQ(readBytes(c.file("y.odf")), "an older two-column file");
    // The folder holds y.dat and y.odf and nothing else; a temporary file left behind would make
    // it 3.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(c.dir.path()),
                            std::filesystem::directory_iterator()),
              2);
}

// A CNF file of 8 channels (see the CNF reader's tests for the layout).
std::string cnfBytes(std::uint16_t channels) {
    // The layout is a 2-byte mark, the channel count with its low byte first (8 is 08 00), and 30
    // zero bytes. Then come 25 bytes with the times and, at the end, eight 4-byte counts from 1000
    // to 1007. The argument changes only the channel count in the header: eight counts are written
    // whatever it says.
    std::string b = std::string("\xD0\x01", 2);
    test::putU8(b, channels & 0xFF);
    test::putU8(b, channels >> 8);
    b += std::string(30, '\0');
    test::putU8(b, 1);
    // The acquisition start. Zero is the origin of this time scale and comes out as 17-11-1858
    // 00:00:00 in the "/time" test.
    test::putU64(b, 0);
    // Durations are stored as the bitwise complement of a number of 100 ns steps: 20 s is 20 x
    // 10000000 steps. The real time of 20 s comes first, then the live time of 19 s.
    test::putU64(b, ~(20ull * 10000000));
    test::putU64(b, ~(19ull * 10000000));
    for (int i = 0; i < 8; ++i) test::putI32(b, 1000 + i);
    return b;
}

TEST(Driver, CnfWithSpeThenPlot) {
    Bench b;
    const std::string cnf = b.file("Run.1.CNF");
    writeBytes(cnf, cnfBytes(8));
    b.s.SPE = true;
    b.s.DsGr = true;
    b.host.skip = false; // the plot step and the end of the batch each wait a second
    b.add({cnf});
    RunBatch(b.s);
    // Only the ticked format is written next to the two-column file, and "Run.1" keeps its inner
    // dot and its capital.
    EXPECT_TRUE(std::filesystem::exists(b.file("Run.1.spe")));
    EXPECT_FALSE(std::filesystem::exists(b.file("Run.1.spo")));
    // Channels 0 and 1 show 0 here although the file stores 1000 and 1001 for them; the counts
    // proper begin with 1002 in channel 2.
    EXPECT_EQ(readBytes(b.file("Run.1.odf")),
              crlf({" 0  0", " 1  0", " 2  1002", " 3  1003", " 4  1004", " 5  1005", " 6  1006",
                    " 7  1007"}));
    ASSERT_EQ(b.host.plots.size(), 1u);
    // With SPE ticked the plot is named after the SPE file; without it, as in the rejected input
    // test, after the .dat file.
    EXPECT_EQ(b.host.plots[0].title, b.file("Run.1.spe"));
    EXPECT_EQ(b.host.plots[0].values.size(), 8u);
    EXPECT_EQ(b.host.plots[0].yMax, 1007);
    EXPECT_GE(b.clock.readings, 2 * 5); // two waits of more than 1 s in steps of 0.25 s
    EXPECT_EQ(b.s.statusText, "Finished 1 files");
}

// "/time" puts the acquisition start after the counts, on the line of the last count when
// their number is not a multiple of 8: the two-column file holds the counts alone.
TEST(Driver, TimeSwitchLineEndsTheValues) {
    for (const std::uint16_t channels : {8, 6}) {
        Bench b;
        // With this switch channels 0 and 1 carry the live and real time, 19 and 20, in place of
        // the zeros seen without it.
        b.s.commandLine = "/time";
        const std::string cnf = b.file("t.cnf");
        std::string bytes = cnfBytes(channels);
        // For 6 channels this cuts 4 x 2 = 8 bytes, the counts 1006 and 1007, so the data again
        // match the header.
        bytes.resize(bytes.size() - 4u * (8 - channels)); // the counts are the last 4 x N bytes
        writeBytes(cnf, bytes);
        b.add({cnf});
        RunBatch(b.s);
        std::vector<std::string> lines = {" 0  19",   " 1  20",   " 2  1002", " 3  1003",
                                          " 4  1004", " 5  1005", " 6  1006", " 7  1007"};
        lines.resize(channels);
        EXPECT_EQ(readBytes(b.file("t.odf")), crlf(lines)) << channels;
        EXPECT_NE(readBytes(b.file("t.dat")).find("Acq_Start_time: 17-11-1858 00:00:00\r\n"),
                  std::string::npos);
        EXPECT_TRUE(b.host.messages.empty());
        EXPECT_EQ(b.s.statusText, "Finished 1 files");
    }
}

// A CNF file without a time record: the notice, then the batch goes on as usual.
TEST(Driver, CnfWithoutTimesGoesOnAfterTheNotice) {
    Bench b;
    const std::string cnf = b.file("n.cnf");
    // The same start as cnfBytes, with 2 channels and without the 25 bytes of times: the counts
    // follow the header directly.
    std::string bytes = std::string("\xD0\x01\x02\x00", 4) + std::string(30, '\0');
    test::putI32(bytes, 5);
    test::putI32(bytes, 6);
    writeBytes(cnf, bytes);
    b.add({cnf});
    RunBatch(b.s);
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(b.host.messages[0].text,
              "No acquisition times found in " + cnf + ": live and real time set to 0");
    EXPECT_EQ(readBytes(b.file("n.odf")), crlf({" 0  0", " 1  0"}));
    EXPECT_EQ(b.s.statusText, "Finished 1 files");
}

// The EVT count file is written with the regional separator; the two-column file reads it
// back the same under either setting. Other channel files keep the comma as a delimiter.
TEST(Driver, EvtUnderADecimalComma) {
    std::string bytes;
    // The values cover the number format: a negative, one below 1 that loses its leading zero
    // (.5), a whole number, both exponent signs, and a third cut to 15 digits.
    for (const double v : {-1.5, 0.5, 3.0, 1e20, 1.0 / 3, -2.5e-7}) test::putF64(bytes, v);
    const std::string odf =
        crlf({" 0 -1.5", " 1  .5", " 2  3", " 3  1E+20", " 4  .333333333333333", " 5 -2.5E-07"});
    for (const char separator : {'.', ','}) {
        Bench b;
        b.s.regional.decimalSeparator = separator;
        const std::string evt = b.file("e.evt");
        writeBytes(evt, bytes);
        const std::string dat = b.file("d.dat");
        // Here the comma parts two values, so three rows are expected even when the regional
        // setting makes it the decimal sign.
        writeBytes(dat, "1,2 3");
        b.add({evt, dat});
        RunBatch(b.s);
        EXPECT_TRUE(b.host.messages.empty()) << separator;
        EXPECT_EQ(readBytes(b.file("e.odf")), odf) << separator;
        EXPECT_EQ(readBytes(b.file("d.odf")), crlf({" 0  1", " 1  2", " 2  3"})) << separator;
    }
    // Renders the count file without the batch, to see the text the two-column step has to read
    // back. A number that is not negative has a blank in place of the sign, and a blank ends each
    // number, which keeps ",5" and "3" apart.
    Bench b;
    b.s.regional.decimalSeparator = ',';
    std::string evt = b.file("e.evt");
    writeBytes(evt, bytes);
    renderFile(renderEvt, decodeEvt, evt, b.s);
    EXPECT_EQ(readBytes(evt), "-1,5  ,5  3  1E+20  ,333333333333333 -2,5E-07 ");

    // the SPE file takes the first two values as the live and the real time either way
    bytes.clear();
    // 10.5 becomes the live time and 20 the real time, so their two channels are written as 0 and
    // only -1.5 stays a value. The times in $MEAS_TIM keep the point under both settings, while
    // the count follows the regional one.
    for (const double v : {10.5, 20.0, -1.5}) test::putF64(bytes, v);
    for (const char separator : {'.', ','}) {
        Bench c;
        c.s.regional.decimalSeparator = separator;
        c.s.SPE = true;
        const std::string e = c.file("e.evt");
        writeBytes(e, bytes);
        c.add({e});
        RunBatch(c.s);
        EXPECT_EQ(c.s.RealTime, 20) << separator;
        const std::string spe = readBytes(c.file("e.spe"));
        const std::string block = std::string("    0   0 -1") + separator + "5 \r\n";
        EXPECT_EQ(spe.substr(spe.find("$MEAS_TIM:")),
                  crlf({"$MEAS_TIM:", "      10.5        20", "$DATA:", "         0         2"}) +
                      block)
            << separator;
    }
}

TEST(Driver, CnfFailureEndsTheBatchAsIfComplete) {
    Bench b;
    const std::string dat = b.file("a.dat");
    writeBytes(dat, kTenValues);
    const std::string bad = b.file("b.cnf");
    // Zero channels make the reader fail after the first file is done. The batch then skips the
    // third file but closes in the usual way: errFlag is back to 0, and the status gives the 3
    // files listed, not the 1 converted.
    writeBytes(bad, cnfBytes(0)); // no channels: the reader reports it and sets errFlag 1
    const std::string third = b.file("c.dat");
    writeBytes(third, kTenValues);
    b.add({dat, bad, third});
    RunBatch(b.s);
    EXPECT_TRUE(std::filesystem::exists(b.file("a.odf")));
    EXPECT_FALSE(std::filesystem::exists(b.file("c.odf")));
    EXPECT_EQ(b.s.errFlag, 0);
    EXPECT_EQ(b.s.statusText, "Finished 3 files");
    EXPECT_TRUE(b.s.List1.empty());
    EXPECT_EQ(b.host.messages.size(), 1u);
}

TEST(Driver, OutputsNeverReplaceAnInputOfTheBatch) {
    struct Case {
        std::vector<std::string> batch; // the first writes an output named like the second
        const char* where;
    } cases[] = {
        {{"a.cnf", "a.dat"}, "'CNF convFile'       "},
        {{"a.dat", "a.odf"}, "'ODF writing'       "},
        {{"p.odf", "p.dat"}, "'ODF writing'       "},
    };
    // In each pair the first file's output has the name of the second: a.cnf makes a.dat, a.dat
    // makes a.odf, p.odf makes p.dat. The check must come before the write, since the second input
    // would otherwise be lost before its turn.
    for (const Case& c : cases) {
        Bench b;
        const std::string first = b.file(c.batch[0]), second = b.file(c.batch[1]);
        // The first file gets content that is valid for its type, so the failure can only come
        // from the output name.
        writeBytes(first, c.batch[0] == "a.cnf"   ? cnfBytes(8)
                          : c.batch[0] == "a.dat" ? kTenValues
                                                  : crlf({"0 5", "1 6"}));
        writeBytes(second, "an input");
        b.add({first, second});
        RunBatch(b.s);
        EXPECT_EQ(readBytes(second), "an input") << c.batch[0];
        ASSERT_FALSE(b.host.messages.empty());
        EXPECT_EQ(b.host.messages[0].text,
                  std::string("! CHECK FOR ERROR !\r\n\r\nError 75 Path/File access error in ") +
                      c.where + "\r\n\r\n" + second +
                      "\r\nIS AN INPUT OF THIS BATCH AND IS NOT OVERWRITTEN\r\n\r\nRENAME IT and "
                      "CONVERT AGAIN!");
    }

    // an output name that is a link to an input of the batch
    Bench b;
    writeBytes(b.file("a.dat"), kTenValues);
    writeBytes(b.file("b.dat"), kTenValues);
    std::error_code noLinks; // Windows grants links to administrators only, Wine to no one
    // a.odf points to b.dat, so writing to it would change b.dat although the two names differ.
    // Comparing names alone would miss this.
    std::filesystem::create_symlink(filePath(b.file("b.dat")), filePath(b.file("a.odf")), noLinks);
    // Only the link part is skipped; the three pairs above have already been checked by then.
    if (noLinks) GTEST_SKIP() << "no symbolic links here";
    b.add({b.file("a.dat"), b.file("b.dat")});
    RunBatch(b.s);
    EXPECT_EQ(readBytes(b.file("b.dat")), kTenValues);
    EXPECT_EQ(b.s.rejections, 1);
}

TEST(Driver, MessagesNameTheWorkingFolderAndInputsThatAreNoFiles) {
    Bench b;
    // A second folder apart from the inputs' one, so the message shows which of the two it names:
    // the trace belongs to the working folder, and so does the failure.
    test::TempDir work;
    std::filesystem::create_directory(work.file("Test.txt")); // the trace cannot be written
    b.s.workingFolder = work.path().string();
    b.s.commandLine = "/debug";
    writeBytes(b.file("a.cnf"), cnfBytes(8));
    b.add({b.file("a.cnf")});
    RunBatch(b.s);
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_NE(b.host.messages[0].text.find("\r\n\r\n" + work.path().string() + kSeparator +
                                           "\r\nPROBABLY LOCKED FOR WRITING"),
              std::string::npos)
        << b.host.messages[0].text;

    // The reverse case: the input itself is a folder with a format's extension. The message names
    // that path and gives the kind of thing it is instead of suggesting a write lock.
    Bench c;
    std::filesystem::create_directory(c.file("d.cnf"));
    c.add({c.file("d.cnf")});
    RunBatch(c.s);
    ASSERT_EQ(c.host.messages.size(), 1u);
    EXPECT_EQ(c.host.messages[0].text,
              "! CHECK FOR ERROR !\r\n\r\nError 75 Path/File access error in 'ODF writing'       "
              "\r\n\r\n" +
                  c.file("d.cnf") +
                  "\r\nIS NOT A FILE (A FOLDER, A DEVICE, A PIPE OR A SOCKET)\r\n\r\nCHOOSE a "
                  "FILE!");
}

TEST(Driver, ProgressAndStatusPerFile) {
    // Copies the status and progress at each notification, because the Session keeps only the
    // latest. Both callbacks read through s, so it has to be set before the batch starts.
    struct ProgressHost : test::RecordingHost {
        Session* s = nullptr;
        std::vector<std::string> statuses;
        std::vector<double> progress;
        void statusChanged() override { statuses.push_back(s->statusText); }
        void progressChanged() override { progress.push_back(s->progress); }
    };
    ProgressHost host;
    test::SteppingClock clock;
    test::TempDir dir;
    Session s(host, clock);
    host.s = &s;
    for (const char* n : {"a.dat", "b.dat", "c.dat"}) {
        writeBytes(dir.file(n), "1 2");
        s.List1.push_back(n);
        s.List2.push_back(dir.file(n));
    }
    RunBatch(s);
    EXPECT_EQ(host.statuses.front(), dir.file("a.odf") + " done");
    EXPECT_EQ(host.statuses.back(), "Finished 3 files");
    // One report per file, at a third, two thirds and the whole, and a fourth that puts the bar
    // back to 0.
    ASSERT_EQ(host.progress.size(), 4u);
    EXPECT_FLOAT_EQ(host.progress[0], 100.0f / 3.0f);
    EXPECT_FLOAT_EQ(host.progress[2], 100.0f);
    EXPECT_EQ(host.progress[3], 0);
}

TEST(Driver, OdfInputBecomesAChannelFile) {
    Bench b;
    const std::string odf = b.file("p.odf");
    writeBytes(odf, crlf({"0 5", "1 6", "2 7"}));
    b.add({odf});
    RunBatch(b.s);
    // Only the second column goes into the channel file, eight characters to a value and with no
    // line end after the last.
    EXPECT_EQ(readBytes(b.file("p.dat")), "       5       6       7");
}

TEST(Driver, GraphOptionUntickedAfterDicom) {
    Bench b;
    b.s.DsGr = true;
    writeBytes(b.file("img.dcm"), "");
    // A two-column file is put there in advance, so the lack of a plot cannot be explained by a
    // missing file.
    writeBytes(b.file("img.odf"), "0 1\r\n");
    b.add({b.file("img.dcm")});
    RunBatch(b.s);
    EXPECT_FALSE(b.s.DsGr);
    EXPECT_TRUE(b.host.plots.empty());
}

TEST(Driver, ListsEmptiedByAReaderEndTheBatch) {
    // the CSV reader ends the batch at once and keeps the lists
    Bench b;
    writeBytes(b.file("t.csv"), "a,b\r\n1,2\r\n");
    // Two entries show that the batch ends within the first one: both remain listed and no
    // "Finished" status is set.
    b.add({b.file("t.csv"), b.file("t.csv")});
    RunBatch(b.s);
    EXPECT_EQ(b.s.List1.size(), 2u);
    EXPECT_EQ(b.s.statusText, "");
}

TEST(Driver, RejectedInputIsNeitherConvertedNorPlotted) {
    Bench b;
    b.s.DsGr = true;
    b.s.specSubtype = "Shim_SPC";
    writeBytes(b.file("x.spc"), "not converted yet");
    writeBytes(b.file("x.odf"), "0 99\r\n"); // from an earlier conversion: not shown again
    writeBytes(b.file("y.dat"), "1 2");
    b.add({b.file("x.spc"), b.file("y.dat")});
    RunBatch(b.s);
    ASSERT_EQ(b.host.messages.size(), 1u);
    ASSERT_EQ(b.host.plots.size(), 1u);
    // The one plot belongs to the second file. The rejected first one still counts in "Finished 2
    // files", and DsGr stays ticked for the files after it.
    EXPECT_EQ(b.host.plots[0].title, b.file("y.dat"));
    EXPECT_TRUE(b.s.DsGr);
    EXPECT_EQ(b.s.statusText, "Finished 2 files");
}

TEST(Driver, NoPlotWhereTheReaderNamedItsOwnOutputs) {
    // an MPA file writes one file per ADC (F0name.odf ...), none under the batch's own name
    Bench b;
    b.s.DsGr = true;
    writeBytes(b.file("a.mp"), crlf({"fmt=asc", "[ADC1]", "range=4", "active=1", "realtime=2",
                                     "livetime=1", "[DATA0,4 ]", "0", "0", "5", "6"}));
    b.add({b.file("a.mp")});
    RunBatch(b.s);
    // The counts are 0, 0, 5 and 6, but the first two rows show 1 and 2: the live time and the
    // real time take channels 0 and 1.
    EXPECT_EQ(readBytes(b.file("F0a.odf")), crlf({" 0  1 ", " 1  2 ", " 2  5 ", " 3  6 "}));
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_TRUE(b.host.plots.empty());
    EXPECT_EQ(b.s.statusText, "Finished 1 files");
}

} // namespace
} // namespace trelvo
