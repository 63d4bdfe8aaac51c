// A batch that no one watches file by file writes each input's outputs on a thread of its own
// while the next input is converted (on one processor, as each input ends): the same files as a
// batch that writes them at once, and a failure to write them ends the batch as the failure of
// the input that made them.
#include "app/driver.h"
#include "runtime/files.h"
#include "runtime/session.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace trelvo {
namespace {

namespace fs = std::filesystem;
using test::Bench;
using test::readBytes;
using test::writeBytes;

// A SpecTech .spu file: the channel count, then the counts as 32-bit integers.
std::string spu(std::uint32_t channels, std::uint32_t seed) {
    std::string bytes;
    test::putAt(bytes, 0, channels);
    for (std::uint32_t c = 0; c < channels; ++c)
        test::putI32(bytes, static_cast<std::int32_t>((c * 7919u + seed) % 100003u));
    return bytes;
}

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

// A JCAMP-DX file of a table of whole ordinates, `extra` lines after the table's points.
std::string jcamp(int points, const std::string& extra = "") {
    std::string text = "##TITLE= t\r\n##JCAMP-DX= 4.24\r\n##XFACTOR= 1\r\n##YFACTOR= 1\r\n"
                       "##DELTAX= 1\r\n##NPOINTS= " +
                       std::to_string(points) + "\r\n##XYDATA= (X++(Y..Y))\r\n";
    for (int p = 0; p < points; p += 4) {
        text += std::to_string(p + 1);
        for (int k = p; k < p + 4 && k < points; ++k) text += " " + std::to_string(k * 37 % 1000);
        text += "\r\n";
    }
    return text + extra + "##END=\r\n";
}

// The files a batch of `inputs` (name, bytes) leaves, written behind or at once; `messages`
// gets what it showed.
std::vector<std::string> converted(const std::vector<std::pair<std::string, std::string>>& inputs,
                                   bool behind, std::vector<std::string>* written = nullptr,
                                   std::vector<std::string>* messages = nullptr) {
    Bench b;
    b.host.skip = behind; // a batch whose waits no one watches writes behind
    std::vector<std::string> paths;
    for (const auto& [name, bytes] : inputs) {
        paths.push_back(b.file(name));
        writeBytes(paths.back(), bytes);
    }
    b.add(paths);
    RunBatch(b.s);
    if (messages)
        for (const test::Message& m : b.host.messages) messages->push_back(m.text);
    else
        EXPECT_TRUE(b.host.messages.empty());
    std::vector<std::string> out;
    for (const std::string& name : namesIn(nameOf(b.dir.path())))
        out.push_back(name + "\n" + readBytes(b.file(name)));
    if (written)
        for (const std::string& w : b.s.written)
            written->push_back(fs::path(w).filename().string());
    return out;
}

TEST(WritingBehind, WritesWhatABatchWritingAtOnceWrites) {
    if (!WritingBehind::available()) GTEST_SKIP() << "this system holds no output in memory";
    // small outputs held in memory, and outputs past the size held (over 4 MiB each) that go on
    // in their temporary files; the channel file of each is read back for its two-column file
    const std::vector<std::pair<std::string, std::string>> inputs = {
        {"a.spu", spu(100, 1)}, {"b.spu", spu(700000, 2)}, {"c.spu", spu(5, 3)}};
    std::vector<std::string> behind, atOnce;
    const std::vector<std::string> files = converted(inputs, true, &behind);
    EXPECT_EQ(files, converted(inputs, false, &atOnce));
    EXPECT_EQ(files.size(), 9u); // the inputs, and a channel file and a two-column file each
    EXPECT_EQ(behind, atOnce);
    EXPECT_EQ(behind,
              (std::vector<std::string>{"a.dat", "a.odf", "b.dat", "b.odf", "c.dat", "c.odf"}));
}

// The next JCAMP-DX input is decoded while the one before converts: the same files and the
// same messages, in the same order, as a batch that decodes each when it comes to it.
TEST(WritingBehind, InputsDecodedAheadGiveWhatTheyGiveInTheirTurn) {
    if (!WritingBehind::available()) GTEST_SKIP() << "this system holds no output in memory";
    const std::vector<std::pair<std::string, std::string>> inputs = {
        {"a.jdx", jcamp(9)},
        {"b.jdx", jcamp(2, "3 7 8\r\n")}, // more points than declared: a message
        {"c.spu", spu(3, 1)},
        {"d.jdx", jcamp(40)},
        {"e.jdx", "##TITLE= no table\r\n##END=\r\n"}}; // a failure that ends the batch
    std::vector<std::string> behindMessages, atOnceMessages;
    const std::vector<std::string> files = converted(inputs, true, nullptr, &behindMessages);
    EXPECT_EQ(files, converted(inputs, false, nullptr, &atOnceMessages));
    EXPECT_EQ(behindMessages, atOnceMessages);
    ASSERT_EQ(behindMessages.size(), 2u);
    EXPECT_EQ(behindMessages[0], "The data hold 4 points, more than ##NPOINTS= 2: all are written");
    EXPECT_NE(behindMessages[1].find("e.jdx ends before the data it declares"), std::string::npos);
    EXPECT_EQ(files.size(), 5u + 4 * 2);
}

TEST(WritingBehind, ALaterInputWritingTheSameNamesReplacesTheEarlierOnes) {
    if (!WritingBehind::available()) GTEST_SKIP() << "this system holds no output in memory";
    for (const bool behind : {true, false}) {
        Bench b;
        b.host.skip = behind;
        fs::create_directories(b.file("one"));
        fs::create_directories(b.file("two"));
        fs::create_directories(b.file("out"));
        writeBytes(b.file("one/x.spu"), spu(4, 1));
        writeBytes(b.file("two/x.spu"), spu(2, 5));
        b.s.outputFolder = b.file("out");
        b.add({b.file("one/x.spu"), b.file("two/x.spu")});
        RunBatch(b.s);
        EXPECT_TRUE(b.host.messages.empty());
        EXPECT_EQ(readBytes(b.file("out/x.dat")), "       5    7924"); // the second input's
        EXPECT_EQ(b.s.written.size(), 4u);
        EXPECT_EQ(namesIn(b.file("out")), (std::set<std::string>{"x.dat", "x.odf"}));
    }
}

// On one processor the outputs held are written and named as each input ends, on the batch's
// thread: the same files, names and messages as where a thread of their own writes them.
TEST(WritingBehind, OnOneProcessorEachInputsOutputsAreWrittenAsItEnds) {
    if (!WritingBehind::available()) GTEST_SKIP() << "this system holds no output in memory";
    const std::vector<std::pair<std::string, std::string>> inputs = {
        {"a.spu", spu(100, 1)},
        {"b.spu", spu(700000, 2)}, // past the size held: goes on in its temporary files
        {"c.jdx", jcamp(2, "3 7 8\r\n")},
        {"d.jdx", jcamp(40)}};
    std::vector<std::string> written, messages;
    const std::vector<std::string> files = converted(inputs, true, &written, &messages);
    const test::OneProcessor one;
    if (!one.pinned()) GTEST_SKIP() << "this system does not let a test pin a thread";
    std::vector<std::string> writtenOnOne, messagesOnOne;
    EXPECT_EQ(converted(inputs, true, &writtenOnOne, &messagesOnOne), files);
    EXPECT_EQ(writtenOnOne, written);
    EXPECT_EQ(messagesOnOne, messages);
    EXPECT_EQ(files.size(), 4u + 4 * 2);
}

TEST(WritingBehind, AFailureToWriteIsTheFailureOfItsInputAndEndsTheBatch) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit of a file's size to stand for a full disk";
#endif
    if (!WritingBehind::available()) GTEST_SKIP() << "this system holds no output in memory";
    for (const bool oneProcessor : {false, true}) {
        SCOPED_TRACE(oneProcessor ? "one processor" : "all processors");
        std::optional<test::OneProcessor> one;
        if (oneProcessor) {
            one.emplace();
            if (!one->pinned()) continue; // this system does not let a test pin a thread
        }
        Bench b;
        const std::string first = b.file("first.spu"), second = b.file("second.spu");
        writeBytes(first, spu(3000, 1)); // outputs past the limit
        writeBytes(second, spu(3, 2));
        writeBytes(b.file("first.odf"), "older");
        b.add({first, second});
        {
            const test::FileSizeLimit full(20000);
            RunBatch(b.s);
        }
        // the failure of the first input's channel file, as the batch reports a file it cannot
        // write
        ASSERT_EQ(b.host.messages.size(), 1u);
        EXPECT_EQ(b.host.messages[0].text,
                  "! CHECK FOR ERROR !\r\n\r\nError 57 Device I/O error in 'ODF writing'       ");
        EXPECT_EQ(b.s.batchEntry, 0u); // the message is the first input's
        EXPECT_TRUE(b.s.written.empty());
        EXPECT_TRUE(b.s.List1.empty());
        // nothing of either input took a name, the older file stands, no temporary file is left
        EXPECT_EQ(namesIn(nameOf(b.dir.path())),
                  (std::set<std::string>{"first.spu", "second.spu", "first.odf"}));
        EXPECT_EQ(readBytes(b.file("first.odf")), "older");
    }
}

} // namespace
} // namespace trelvo
