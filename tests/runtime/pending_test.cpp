// One input, one transaction: the outputs of an input wait under their temporary names until
// the input ends, and take them only when it converted; a failure leaves every older file as
// it was. Appended logs keep their earlier contents, also through a link. An input cut short
// by another program while it is read fails naming it.
#include "app/driver.h"
#include "runtime/bytefile.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/files.h"
#include "runtime/textfile.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace trelvo {
namespace {

namespace fs = std::filesystem;
using test::Bench;
using test::readBytes;
using test::writeBytes;
using Names = std::vector<std::string>;

Names namesIn(const fs::path& folder) {
    Names names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(nameOf(e.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

Failure failureFrom(const std::function<void()>& call) {
    try {
        call();
    } catch (const Failure& f) {
        return f;
    }
    return Failure(0);
}

bool linked(const std::string& target, const std::string& link) {
    std::error_code ec;
    fs::create_symlink(filePath(target), filePath(link), ec);
    return !ec;
}

TEST(PendingOutputs, OutputsWaitUntilTheInputEndsAndAreReadBackAsWritten) {
    test::TempDir dir;
    const std::string dat = dir.file("a.dat"), odf = dir.file("a.odf");
    writeBytes(odf, "older\r\n");
    {
        PendingOutputs outputs;
        TextWriter(dat).line("1 2 3");
        TextWriter(odf).line(" 0  1");
        // nothing has its name yet: the older file stands as it was
        EXPECT_FALSE(fs::exists(filePath(dat)));
        EXPECT_EQ(readBytes(odf), "older\r\n");
        EXPECT_TRUE(outputExists(dat));
        // a step that reads an output back reads what was written
        EXPECT_EQ(TextReader(dat).readLine(), "1 2 3");
        TextReader streamed = TextReader::streamed(odf);
        streamed.readMore();
        EXPECT_EQ(streamed.readLine(), " 0  1");
        EXPECT_EQ(ByteFile(dat).text(0, 5), "1 2 3");
        EXPECT_NO_THROW(fileModified(dat));
        // an append to a waiting output goes on from it; a second writing replaces it
        TextWriter(dat, TextWriter::Mode::Append).line("4");
        TextWriter(odf).line(" 0  2");
        outputs.commit();
    }
    EXPECT_EQ(readBytes(dat), "1 2 3\r\n4\r\n");
    EXPECT_EQ(readBytes(odf), " 0  2\r\n");
    EXPECT_EQ(namesIn(dir.path()), (Names{"a.dat", "a.odf"}));
}

TEST(PendingOutputs, AFailureLeavesEveryOlderFileAsItWasAndNoTemporary) {
    test::TempDir dir;
    const std::string spe = dir.file("a.spe"), odf = dir.file("a.odf"), log = dir.file("Test.txt");
    writeBytes(spe, "good counts\r\n");
    writeBytes(log, "earlier\r\n");
    {
        PendingOutputs outputs;
        TextWriter(spe).line("garbage");
        TextWriter(odf).line("garbage");
        // a log appended to takes its place at once, and keeps it
        TextWriter(log, TextWriter::Mode::Append).line("trace");
        outputs.abandon();
    }
    {
        PendingOutputs outputs; // ended without commit(): as a failure
        TextWriter(spe).line("garbage again");
    }
    EXPECT_EQ(readBytes(spe), "good counts\r\n");
    EXPECT_FALSE(fs::exists(filePath(odf)));
    EXPECT_EQ(readBytes(log), "earlier\r\ntrace\r\n");
    EXPECT_EQ(namesIn(dir.path()), (Names{"Test.txt", "a.spe"}));
    // a discarded output removes what waits, never the older file
    {
        PendingOutputs outputs;
        TextWriter(spe).line("header so far");
        discardOutput(spe);
        outputs.commit();
    }
    EXPECT_EQ(readBytes(spe), "good counts\r\n");
}

TEST(PendingOutputs, AnAppendedLogKeepsItsEarlierContentsThroughALink) {
    test::TempDir dir, elsewhere;
    const std::string target = elsewhere.file("shared.log"), log = dir.file("TrelvoErr.log");
    writeBytes(target, "line 1\r\nline 2\r\n");
    if (!linked(target, log)) GTEST_SKIP() << "no symbolic links here";
    for (const bool inBatch : {false, true}) {
        PendingOutputs* outputs = inBatch ? new PendingOutputs : nullptr;
        TextWriter(log, TextWriter::Mode::Append).line(inBatch ? "in a batch" : "alone");
        delete outputs; // a failed input: the log stays
    }
    EXPECT_EQ(readBytes(log), "line 1\r\nline 2\r\nalone\r\nin a batch\r\n");
    EXPECT_EQ(readBytes(target),
              "line 1\r\nline 2\r\n"); // the link is replaced, not written through
}

TEST(PendingOutputs, AMappedInputCutShortWhileReadFailsNamingIt) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows refuses to cut short a file while a view of it is mapped";
#endif
    test::TempDir dir;
    const std::string path = dir.file("big.spu"), out = dir.file("big.dat");
    writeBytes(path, std::string(9u << 20, '\x55'));
    writeBytes(out, "older\r\n");
    PendingOutputs outputs;
    {
        const ByteFile f(path);
        TextWriter(out).line("zeros");
        fs::resize_file(filePath(path), 1u << 20); // another program cuts it short
        EXPECT_EQ(f.u8(5 << 20), 0);
    }
    const Failure f = failureFrom([&] { outputs.commit(); });
    EXPECT_EQ(f.number(), err::PastEnd);
    EXPECT_EQ(f.cause(), FileCause::Changed);
    EXPECT_EQ(f.path(), path);
    EXPECT_NE(failureMessage(f, "'ODF writing'       ", dir.path().string())
                  .find(path + "\r\nCHANGED WHILE IT WAS READ"),
              std::string::npos);
    EXPECT_EQ(readBytes(out), "older\r\n");
    EXPECT_EQ(namesIn(dir.path()), (Names{"big.dat", "big.spu"}));
}

TEST(PendingOutputs, AStreamedInputCutShortWhileReadFailsNamingIt) {
    test::TempDir dir;
    const std::string path = dir.file("big.dat");
    std::string lines;
    while (lines.size() < (3u << 20)) lines += "12345678\r\n";
    writeBytes(path, lines);
    TextReader in = TextReader::streamed(path);
    in.readMore();
    fs::resize_file(filePath(path), 3u << 19);
    const Failure f = failureFrom([&] {
        while (in.more()) in.readMore();
    });
    EXPECT_EQ(f.cause(), FileCause::Changed);
    EXPECT_EQ(f.path(), path);
}

// The driver: a large channel file that another thread cuts short while the two-column step
// reads it a window at a time. Before, the cut part read as millions of zero channels and the
// batch ended as if all was well.
TEST(PendingOutputs, ABatchInputCutShortByAnotherProgramFailsAndKeepsNoOutput) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows refuses to cut short a file while it is open";
#endif
    Bench b;
    const std::string path = b.file("big.dat");
    std::string line;
    for (int k = 0; k < 8; ++k) line += "       1";
    line += "\r\n";
    std::string bytes;
    bytes.reserve(32u << 20);
    while (bytes.size() < (32u << 20)) bytes += line; // 32 MiB of counts
    writeBytes(path, bytes);
    writeBytes(b.file("big.odf"), "older\r\n");
    b.add({path});
    std::atomic<bool> done{false};
    std::thread other([&] {
        // as soon as the two-column file has its first block, the input is cut to 1 MiB
        while (!done) {
            for (const auto& e : fs::directory_iterator(b.dir.path()))
                if (nameOf(e.path().filename()).rfind(".big.odf.", 0) == 0 &&
                    fs::file_size(e.path()) > 0) {
                    fs::resize_file(filePath(path), 1u << 20);
                    return;
                }
            std::this_thread::yield();
        }
    });
    RunBatch(b.s);
    done = true;
    other.join();
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_NE(b.host.messages[0].text.find(path + "\r\nCHANGED WHILE IT WAS READ"),
              std::string::npos)
        << b.host.messages[0].text;
    EXPECT_EQ(readBytes(b.file("big.odf")), "older\r\n");
    EXPECT_EQ(namesIn(b.dir.path()), (Names{"big.dat", "big.odf"}));
}

// A failure after some outputs of the input were written (the SPO step, after the two-column
// file) keeps none of them; the batch reports it as before.
TEST(PendingOutputs, ABatchFailureAfterTheTwoColumnFileKeepsTheOlderOne) {
    Bench b;
    b.s.SPO = true;
    const std::string dat = b.file("run.dat");
    writeBytes(dat, "5 6 7");
    writeBytes(b.file("run.odf"), "a good older file\r\n");
    fs::create_directory(filePath(b.file("run.spo"))); // the SPO file cannot be written
    b.add({dat});
    RunBatch(b.s);
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_NE(b.host.messages[0].text.find("Error 75"), std::string::npos);
    EXPECT_TRUE(b.s.List1.empty());
    EXPECT_EQ(readBytes(b.file("run.odf")), "a good older file\r\n");
    EXPECT_EQ(namesIn(b.dir.path()), (Names{"run.dat", "run.odf", "run.spo"}));
    // converted again without the obstacle, both take their names
    fs::remove(filePath(b.file("run.spo")));
    b.add({dat});
    RunBatch(b.s);
    EXPECT_EQ(readBytes(b.file("run.odf")), " 0  5\r\n 1  6\r\n 2  7\r\n");
    EXPECT_TRUE(fs::exists(filePath(b.file("run.spo"))));
}

// A CNF file of 8 channels (see the CNF reader's tests for the layout).
std::string cnfBytes() {
    std::string b = std::string("\xD0\x01\x08\x00", 4) + std::string(30, '\0');
    test::putU8(b, 1);
    test::putU64(b, 0);
    test::putU64(b, ~(20ull * 10000000));
    test::putU64(b, ~(19ull * 10000000));
    for (int i = 0; i < 8; ++i) test::putI32(b, 1000 + i);
    return b;
}

// The case of the damaged real files: a good conversion, then the same file damaged (cut in
// its counts, which a CNF file holds at its end: other bytes are read as counts and the
// two-column step fails). The good ".spe" and ".odf" stay, and the trace of "/debug" keeps
// what it traced of both.
TEST(PendingOutputs, ADamagedFileConvertedAgainLeavesTheGoodOutputs) {
    Bench b;
    b.s.SPE = true;
    b.s.commandLine = "/debug";
    b.s.workingFolder = b.dir.path().string();
    const std::string path = b.file("run.cnf");
    writeBytes(path, cnfBytes());
    b.add({path});
    RunBatch(b.s);
    ASSERT_TRUE(b.host.messages.empty());
    const std::string spe = readBytes(b.file("run.spe")), odf = readBytes(b.file("run.odf"));
    const std::string trace = readBytes(b.file("Test.txt"));
    ASSERT_NE(odf.find(" 7  1007"), std::string::npos) << odf;

    writeBytes(path, cnfBytes().substr(0, 34 + 25 + 12)); // three channels of eight
    b.add({path});
    RunBatch(b.s);
    ASSERT_EQ(b.host.messages.size(), 1u);
    // its counts are now taken from other bytes: text that is no number in the channel file
    EXPECT_EQ(b.host.messages[0].text.rfind("! CHECK FOR ERROR !", 0), 0u)
        << b.host.messages[0].text;
    EXPECT_EQ(readBytes(b.file("run.spe")), spe);
    EXPECT_EQ(readBytes(b.file("run.odf")), odf);
    const std::string traced = readBytes(b.file("Test.txt"));
    EXPECT_EQ(traced.rfind(trace, 0), 0u);
    EXPECT_GT(traced.size(), trace.size());
    EXPECT_EQ(namesIn(b.dir.path()), (Names{"Test.txt", "run.cnf", "run.odf", "run.spe"}));
}

} // namespace
} // namespace trelvo
