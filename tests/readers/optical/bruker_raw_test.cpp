/*
 * Builds RAW files byte by byte in memory and checks what their conversion leaves behind: the
 * two-column .odf files, the messages, the session values and the error log. Most tests write such
 * a file into the folder of a fresh Bench, call renderFile() with decodeRaw and renderRaw, and
 * compare the whole folder through outputs(). Others call decodeRaw() directly to see the axes,
 * fields and failures, or go through RunBatch() to see the plots and the status text. The builders
 * place each number at a fixed offset, so the expected angles, file names and last read positions
 * follow from the offsets used here.
 */
#include "app/driver.h"
#include "model/source.h"
#include "outputs/optical/optical.h"
#include "readers/optical/optical.h"
#include "runtime/session.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace trelvo {
namespace {

using test::Bench;
using test::putAt;

// A file of `size` zero bytes with a signature at 0 and a tag at 142.
std::string rawFile(const std::string& signature, const std::string& tag, std::size_t size) {
    std::string b(size, '\0');
    b.replace(0, signature.size(), signature);
    // The file has to reach at least offset 142 even when the tag is empty, because replace()
    // throws for a position past the end. A tag that would run over the end makes the file longer
    // than `size`.
    b.replace(142, tag.size(), tag);
    return b;
}

void putSingles(std::string& b, std::size_t pos, const std::vector<float>& v) {
    // The element type makes putAt write four bytes per value; a vector of doubles would need
    // another stride.
    for (std::size_t i = 0; i < v.size(); ++i) putAt(b, pos + 4 * i, v[i]);
}

// The expected lines of a range: the angle padded to 14 characters, then the intensity.
std::string lines(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string out;
    // An angle longer than 14 characters would make the unsigned padding length wrap around, so
    // the expected angles have to stay within that width.
    for (const auto& [x, y] : rows) out += x + std::string(14 - x.size(), ' ') + y + "\r\n";
    return out;
}

// The files of the folder other than the input, by name, with their bytes.
std::map<std::string, std::string> outputs(const Bench& b, const std::string& input) {
    // The error log counts as an output here as well, so a test that expects an exact map also
    // proves that no log was written.
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(b.dir.path()))
        if (e.path().filename() != input)
            files[e.path().filename().string()] = test::readBytes(e.path().string());
    return files;
}

// A number that is not negative carries a blank in the place of its sign, hence ` 187` beside
// `-2`. Most layouts below store start 10, width 0.02 and these three intensities, so they share
// this one expected text.
const std::string kThreeSteps = lines({{" 10", " 187"}, {" 10.02", " 183.5"}, {" 10.04", "-2"}});

// RAW1.01: steps at 716, start at 728, width at 888; the data after the range header (length
// at 712) and the supplementary header (length at 968).
std::string raw101(std::int32_t n, std::size_t extra = 0) {
    // With header lengths of 304 and 40 the data begin at 712 + 304 + 40 = 1056. The intensities
    // stay zero until a test sets them, and so does the range count at 12. `extra` adds bytes
    // behind the range.
    std::string b = rawFile("RAW1.01", "", 1056 + 4 * static_cast<std::size_t>(n) + extra);
    putAt<std::int32_t>(b, 712, 304);
    putAt<std::int32_t>(b, 716, n);
    putAt<double>(b, 728, 10.0);
    putAt<double>(b, 888, 0.02);
    putAt<std::int32_t>(b, 968, 40);
    return b;
}

// A count of one range, or none stored, leaves the bytes after the first range unread.
TEST(BrukerRaw, FirstRangeOfRaw101) {
    for (std::int32_t count : {0, 1, -3}) {
        SCOPED_TRACE(count);
        Bench b;
        // The 12 extra bytes have room for three more Singles, placed at 1056 + 3 * 4 = 1068. If
        // they were read as data, a fourth line or a second file would show up in the outputs.
        std::string raw = raw101(3, 12);
        putAt<std::int32_t>(raw, 12, count);
        putSingles(raw, 1056, {187, 183.5f, -2});
        putSingles(raw, 1068, {7, 8, 9}); // not a range of the file
        const std::string path = b.file("scan.raw");
        test::writeBytes(path, raw);
        std::string name = path;
        renderFile(renderRaw, decodeRaw, name, b.s);
        EXPECT_EQ(name, path);
        EXPECT_EQ(b.s.nCanais, 3);
        EXPECT_TRUE(b.host.messages.empty());
        EXPECT_EQ(outputs(b, "scan.raw"),
                  (std::map<std::string, std::string>{{"scan.odf", kThreeSteps}}));
    }
}

// Each layout read from its own places, with the notices of the two layouts that have one.
struct LayoutCase {
    const char* name;
    std::string file;
    std::map<std::string, std::string> expected;
    const char* notice;
};

// Other tests pick cases by position: the driver test takes index 1 as the file of two HRXRD
// ranges, and the decoder test takes the last one as version 2. New cases must keep both places.
// Each file declares three steps, which the test below checks for all of them alike.
std::vector<LayoutCase> layoutCases() {
    const std::vector<float> y{187, 183.5f, -2};
    std::vector<LayoutCase> cases;
    { // RAW4.00 XRD: the data are the last 4n bytes
        std::string f = rawFile("RAW4.00", "XRD01", 1000 + 12);
        putAt<std::int32_t>(f, 588, 3);
        putAt<double>(f, 944, 10.0);
        putAt<double>(f, 580, 0.02);
        putSingles(f, 1000, y);
        cases.push_back({"xrd", f, {{"scan.odf", kThreeSteps}}, nullptr});
    }
    { // HRXRD of exactly two ranges
        // The first range starts at 1950 and its data at 1950 + 1776 = 3726. The second range's
        // data start 1776 + 12 bytes later, at 5514, and end with the file at 5526.
        std::string f = rawFile("RAW4.00", "HRXRD", 1950 + 2 * (1776 + 12));
        putAt<std::int32_t>(f, 1954, 3);
        putAt<double>(f, 2394, 10.0);
        putAt<double>(f, 2030, 0.02);
        putSingles(f, 3726, y);
        // The header of the second range stays zero, yet its expected angles are again 10 to
        // 10.04: steps, start and width come from the first range for both.
        putSingles(f, 3726 + 1776 + 12, {1, 2, 3});
        cases.push_back(
            {"hrxrd two ranges",
             f,
             {{"scan_1.odf", kThreeSteps},
              {"scan_2.odf", lines({{" 10", " 1"}, {" 10.02", " 2"}, {" 10.04", " 3"}})}},
             nullptr});
        // Five bytes behind the first range do not make a second one. The output still carries the
        // number 1, so this layout numbers its files even when there is one range.
        std::string oneAndABit = f.substr(0, 1950 + 1776 + 12 + 5);
        cases.push_back({"hrxrd one range and a few bytes",
                         oneAndABit,
                         {{"scan_1.odf", kThreeSteps}},
                         nullptr});
        // One byte short of a full range gives no file and no message, while the step count still
        // reaches the session.
        cases.push_back({"hrxrd shorter than a range", f.substr(0, 1950 + 1776 + 11), {}, nullptr});
    }
    { // RAW4-00 V2.8.: one range is the last 4n bytes; several follow the file's layout
        // The 4 additional bytes separate the two ways to find the data: counted from the end they
        // begin at 1813 - 12 = 1801, by the file's layout they would begin at 581 + 1216 = 1797.
        // The intensities are put at 1801.
        std::string one = rawFile("RAW4-00", "V2.8.", 581 + 1216 + 12 + 4);
        putAt<std::int32_t>(one, 585, 3);
        putAt<double>(one, 1025, 10.0);
        putAt<double>(one, 661, 0.02);
        putSingles(one, 581 + 1216 + 4, y);
        cases.push_back({"v2.8 one range", one, {{"scan_1.odf", kThreeSteps}}, nullptr});

        std::string two = rawFile("RAW4-00", "V2.8.", 581 + 2 * (1216 + 12));
        putAt<std::int32_t>(two, 585, 3);
        putAt<double>(two, 1025, 10.0);
        putAt<double>(two, 661, 0.02);
        putSingles(two, 1797, y);
        // The second range begins its data at 1797 + 1216 + 12 = 3025. As with HRXRD, its own
        // header is left zero and the angles of the first range are expected for it.
        putSingles(two, 1797 + 1216 + 12, {4, 5, 6});
        cases.push_back(
            {"v2.8 two ranges",
             two,
             {{"scan_1.odf", kThreeSteps},
              {"scan_2.odf", lines({{" 10", " 4"}, {" 10.02", " 5"}, {" 10.04", " 6"}})}},
             nullptr});
    }
    { // RAW4.00 of another variant: the fields count from 201 + Long at 201
        std::string f = rawFile("RAW4.00", "ABCDE", 1000 + 12);
        // The Long of 100 moves the base to 201 + 100 = 301, so steps, start and width are found
        // at 301, 513 and 377.
        putAt<std::int32_t>(f, 201, 100);
        putAt<std::int32_t>(f, 301, 3);
        putAt<double>(f, 301 + 212, 10.0);
        putAt<double>(f, 301 + 76, 0.02);
        putSingles(f, 1000, y);
        cases.push_back({"fallback",
                         f,
                         {{"scan.odf", kThreeSteps}},
                         "Declared as RAW4.00 but not a recognized 4.00 variant\r\n"
                         "Attempting to read based on a Rigaku-DIFFRAC/RAW4.00 variant type"});
    }
    { // version 2: Singles, the data at 156
        // Eight bytes follow the intensities, so data taken from the end of the file instead of
        // from 156 would give wrong values. Start and width are Singles here, and 0.02f must still
        // print as the angles of the layouts that store doubles.
        std::string f = rawFile("RAW 2", "", 156 + 12 + 8);
        putAt<std::int32_t>(f, 4, 3);
        putAt<float>(f, 24, 10.0f);
        putAt<float>(f, 12, 0.02f);
        putSingles(f, 156, y);
        cases.push_back({"version 2",
                         f,
                         {{"scan.odf", kThreeSteps}},
                         "Not a 1st instance recognized RAW data format:\r\n"
                         "   - attempting to read as binary RAW version 2"});
    }
    return cases;
}

TEST(BrukerRaw, EachLayoutFromItsOwnPlaces) {
    for (const LayoutCase& c : layoutCases()) {
        SCOPED_TRACE(c.name);
        Bench b;
        const std::string path = b.file("scan.raw");
        test::writeBytes(path, c.file);
        std::string name = path;
        renderFile(renderRaw, decodeRaw, name, b.s);
        EXPECT_EQ(outputs(b, "scan.raw"), c.expected);
        EXPECT_EQ(b.s.nCanais, 3);
        EXPECT_EQ(b.s.rejections, 0);
        // A null notice means that the layout is read without any message.
        if (c.notice) {
            ASSERT_EQ(b.host.messages.size(), 1u);
            EXPECT_EQ(b.host.messages[0].text, c.notice);
            EXPECT_EQ(b.host.messages[0].icon, Icon::Exclamation);
            EXPECT_EQ(b.host.messages[0].buttons, Buttons::OK);
        } else {
            EXPECT_TRUE(b.host.messages.empty());
        }
    }
}

TEST(BrukerRaw, UnrecognisedFilesAreRejected) {
    // A signature and a tag have to belong together: V2.8. goes with RAW4-00 in the layouts above,
    // and a known tag does not rescue an unknown signature. The last entry passes its length, so
    // the string takes exactly those nine bytes.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"RAW4.00 tagged V2.8.", rawFile("RAW4.00", "V2.8.", 2000)},
        {"another signature", rawFile("RIGAKU1", "XRD01", 2000)},
        {"empty", ""},
        {"random bytes", std::string("\x8f\x13RAW1.0\xff", 9)},
    };
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        Bench b;
        test::writeBytes(b.file("x.raw"), bytes);
        std::string name = b.file("x.raw");
        renderFile(renderRaw, decodeRaw, name, b.s);
        ASSERT_EQ(b.host.messages.size(), 1u);
        EXPECT_EQ(b.host.messages[0].text, "Not a recognized RAW data format or multiple range "
                                           "data the code cannot yet deal with!");
        EXPECT_EQ(b.host.messages[0].icon, Icon::Critical);
        EXPECT_EQ(b.s.rejections, 1);
        EXPECT_TRUE(outputs(b, "x.raw").empty());
    }
}

std::string expectedLog(const std::string& path, int number, const std::string& description,
                        const std::string& lastRead) {
    std::string stamp = "Error > " + description + ". Time stamp: ";
    // A short description takes the padding: `Path/File access error` gives 8 + 22 + 14 = 44
    // characters, filled up to 49 so that the date starts in column 50. The descriptions that name
    // the file are longer and take the other branch.
    if (stamp.size() < 50)
        stamp.resize(49, ' ');
    else // the date still begins in column 50, on the next line
        stamp += "\r\n" + std::string(49, ' ');
    // 17-11-2018 ends in column 59; the time begins at the next print zone, column 71
    return "Error " + std::to_string(number) + " while reading/attempting to read file " + path +
           ".\r\n" + stamp + "17-11-2018" + std::string(11, ' ') + "14:05:09\r\n" +
           "Last known good record read:  " + lastRead + " \r\n";
}

// A RAW1.01 file of several ranges, each range header (304 bytes, with its own steps, start
// and width) followed by a supplementary header and the range's intensities.
struct Raw101Range {
    double start, width;
    std::vector<float> y;
    std::int32_t supplementary = 0;
};
// `count` is stored as given and need not match the number of ranges, which lets a test announce a
// range that the file lacks. Each header's fields sit at the same distances as in raw101(): for
// the first range at 712, steps land at 716, start at 728, width at 888 and the supplementary
// length at 968.
std::string raw101Ranges(const std::vector<Raw101Range>& ranges, std::int32_t count) {
    std::string b = rawFile("RAW1.01", "", 712);
    putAt<std::int32_t>(b, 12, count);
    for (const Raw101Range& r : ranges) {
        // The start of the range is taken before the string grows, since the offsets below count
        // from it.
        const std::size_t at = b.size();
        b.resize(at + 304 + static_cast<std::size_t>(r.supplementary) + 4 * r.y.size(), '\0');
        putAt<std::int32_t>(b, at, 304);
        putAt<std::int32_t>(b, at + 4, static_cast<std::int32_t>(r.y.size()));
        putAt<double>(b, at + 16, r.start);
        putAt<double>(b, at + 176, r.width);
        putAt<std::int32_t>(b, at + 256, r.supplementary);
        putSingles(b, at + 304 + static_cast<std::size_t>(r.supplementary), r.y);
    }
    return b;
}

TEST(BrukerRaw, EveryRangeOfRaw101) {
    Bench b;
    const std::string path = b.file("scan.raw");
    test::writeBytes(path, raw101Ranges({{10, 0.02, {187, 183.5f, -2}, 40},
                                         {20, 0.5, {1, 2}},
                                         {30.25, -0.25, {5, 6, 7, 8}, 8}},
                                        3));
    std::string name = path;
    renderFile(renderRaw, decodeRaw, name, b.s);
    EXPECT_EQ(name, path);
    EXPECT_EQ(b.s.nCanais, 3); // the first range's steps
    EXPECT_TRUE(b.host.messages.empty());
    // In this layout the first range keeps the plain name and numbers begin with the second,
    // unlike the HRXRD files. The third range has a negative width, so its angles fall from 30.25
    // to 29.5, and a supplementary header of another length than the first.
    EXPECT_EQ(outputs(b, "scan.raw"),
              (std::map<std::string, std::string>{
                  {"scan.odf", kThreeSteps},
                  {"scan_2.odf", lines({{" 20", " 1"}, {" 20.5", " 2"}})},
                  {"scan_3.odf",
                   lines({{" 30.25", " 5"}, {" 30", " 6"}, {" 29.75", " 7"}, {" 29.5", " 8"}})}}));
}

// A range that the count announces but the file does not hold in full: nothing is written, the
// user is told and the log says where reading stopped.
TEST(BrukerRaw, Raw101RangeMissingOrCutShortIsLogged) {
    // The first range ends at 712 + 304 + 12 = 1028 and the second at 1028 + 304 + 8 = 1340, where
    // the announced third would begin. A failure inside the second range reports 1288 instead, the
    // end of its supplementary length at 1028 + 256.
    std::string twoRanges = raw101Ranges({{10, 0.02, {187, 183.5f, -2}}, {20, 0.5, {1, 2}}}, 3);
    std::string shortHeader = twoRanges;
    putAt<std::int32_t>(shortHeader, 712 + 304 + 12, 100); // the second range's header length
    struct Case {
        const char* what;
        std::string file;
        int number;
        const char* description;
        const char* lastRead;
    };
    const Case cases[] = {
        {"third range missing", twoRanges, 63,
         "Bad record number: scan.raw names a record that it does not hold", "1340"},
        {"second range cut short", twoRanges.substr(0, twoRanges.size() - 1), 62,
         "Input past end of file: scan.raw ends before the data it declares", "1288"},
        {"second range header too short", shortHeader, 63,
         "Bad record number: scan.raw names a record that it does not hold", "1288"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bench b;
        const std::string path = b.file("scan.raw");
        test::writeBytes(path, c.file);
        std::string name = path;
        renderFile(renderRaw, decodeRaw, name, b.s);
        ASSERT_EQ(b.host.messages.size(), 1u);
        EXPECT_EQ(b.host.messages[0].text, "Unknown error while reading/attempting to read file " +
                                               path + ". Error " + std::to_string(c.number) +
                                               " > " + c.description + ". See error log file!");
        EXPECT_EQ(test::readBytes(b.file("TrelvoErr.log")),
                  expectedLog(path, c.number, c.description, c.lastRead));
        // The first range is complete in each of these files, yet it is not written either: the
        // ranges are decoded before any output is made.
        EXPECT_FALSE(std::filesystem::exists(b.file("scan.odf")));
        EXPECT_FALSE(std::filesystem::exists(b.file("scan_2.odf")));
    }
}

// Failures after the layout is known: a message, three lines appended to the log, no crash.
TEST(BrukerRaw, FailuresAreLoggedAndTheReaderReturns) {
    struct Case {
        const char* what;
        std::string file;
        int number;
        const char* description;
        const char* lastRead;
    };
    std::string hugeTail = rawFile("RAW4.00", "XRD01", 1012);
    // Counted back from the end, 4 * 0x7fffffff bytes lead far before the start of a file of 1012
    // bytes, which is reported as a bad record number and not as an end of file.
    putAt<std::int32_t>(hugeTail, 588, 0x7fffffff);
    std::string farData = raw101(3);
    putAt<std::int32_t>(farData, 968, 0x40000000);
    std::string behind = raw101(3);
    // The data would begin at 712 - 2000 + 40 = -1248, before the file.
    putAt<std::int32_t>(behind, 712, -2000);
    std::string farAngle = raw101(3);
    // 1e300 fits the stored double but not a Single, whose limit is about 3.4e38. The intensities
    // have been read by then, so the last position is 1056 + 12 = 1068 and not 972, the end of the
    // supplementary length.
    putAt<double>(farAngle, 728, 1e300);
    const std::vector<Case> cases = {
        {"no steps", raw101(0), 9,
         "Subscript out of range: bad.raw declares a count or a place that its data do not hold",
         "972"},
        {"negative steps", raw101(-5), 9,
         "Subscript out of range: bad.raw declares a count or a place that its data do not hold",
         "972"},
        {"truncated range", raw101(3).substr(0, 1063), 62,
         "Input past end of file: bad.raw ends before the data it declares", "972"},
        {"data beyond the file", farData, 62,
         "Input past end of file: bad.raw ends before the data it declares", "972"},
        {"data before the file", behind, 63,
         "Bad record number: bad.raw names a record that it does not hold", "972"},
        {"more steps than the file holds", hugeTail, 63,
         "Bad record number: bad.raw names a record that it does not hold", "588"},
        {"angle beyond single precision", farAngle, 6,
         "Overflow: bad.raw holds a value beyond the range it is read into", "1068"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bench b;
        const std::string path = b.file("bad.raw");
        test::writeBytes(path, c.file);
        // Earlier text in the log has to survive, which proves that the failure is appended and
        // does not replace the file.
        test::writeBytes(b.file("TrelvoErr.log"), "earlier\r\n");
        std::string name = path;
        renderFile(renderRaw, decodeRaw, name, b.s);
        ASSERT_EQ(b.host.messages.size(), 1u);
        EXPECT_EQ(b.host.messages[0].text, "Unknown error while reading/attempting to read file " +
                                               path + ". Error " + std::to_string(c.number) +
                                               " > " + c.description + ". See error log file!");
        // A failure inside a known layout has no icon, whereas an unrecognised file is reported
        // with the critical one. Both count as one rejection.
        EXPECT_EQ(b.host.messages[0].icon, Icon::None);
        EXPECT_EQ(b.s.rejections, 1);
        EXPECT_EQ(test::readBytes(b.file("TrelvoErr.log")),
                  "earlier\r\n" + expectedLog(path, c.number, c.description, c.lastRead));
        EXPECT_FALSE(std::filesystem::exists(b.file("bad.odf")));
    }
}

TEST(BrukerRaw, OutputThatCannotBeCreatedIsLogged) {
    Bench b;
    std::string raw = raw101(3);
    putSingles(raw, 1056, {187, 183.5f, -2});
    const std::string path = b.file("scan.raw");
    test::writeBytes(path, raw);
    // A directory under the output's name makes its creation fail without relying on file
    // permissions, which a privileged user would bypass. Decoding succeeds first, so the log names
    // the end of the data, 1056 + 12 = 1068.
    std::filesystem::create_directory(b.file("scan.odf"));
    std::string name = path;
    renderFile(renderRaw, decodeRaw, name, b.s);
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(b.host.messages[0].text,
              "Unknown error while reading/attempting to read file " + path +
                  ". Error 75 > Path/File access error. See error log file!");
    EXPECT_EQ(test::readBytes(b.file("TrelvoErr.log")),
              expectedLog(path, 75, "Path/File access error", "1068"));
}

// An output of a later range that cannot be created names the end of that range's data as the
// last record read; the files of the ranges before it were written.
TEST(BrukerRaw, LaterRangeThatCannotBeWrittenLogsItsOwnEnd) {
    Bench b;
    const std::string path = b.file("scan.raw");
    test::writeBytes(path, raw101Ranges({{10, 0.02, {187, 183.5f, -2}, 40}, {20, 0.5, {1, 2}}}, 2));
    // Blocks the second output while scan.odf stays free, so the failure arises while the second
    // range is being written.
    std::filesystem::create_directory(b.file("scan_2.odf"));
    std::string name = path;
    renderFile(renderRaw, decodeRaw, name, b.s);
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(b.host.messages[0].text,
              "Unknown error while reading/attempting to read file " + path +
                  ". Error 75 > Path/File access error. See error log file!");
    // the second range's data begin at 712 + 304 + 40 + 12 + 304 and hold two Singles
    EXPECT_EQ(test::readBytes(b.file("TrelvoErr.log")),
              expectedLog(path, 75, "Path/File access error", "1380"));
}

TEST(BrukerRaw, DecoderGivesEachRangeWithItsAxisAndFields) {
    const Decoded d = decodeRaw(Source::memory(
        raw101Ranges({{10, 0.02, {187, 183.5f, -2}, 40}, {20, 0.5, {1, 2}}}, 2), "m.raw"));
    EXPECT_EQ(d.format, "raw");
    EXPECT_EQ(d.fileMeta.text("signature"), "RAW1.01");
    EXPECT_EQ(d.fileMeta.text("layout"), "RAW1.01");
    EXPECT_EQ(d.fileMeta.number("ranges"), 2);
    ASSERT_EQ(d.spectra.size(), 2u);
    const Spectrum& first = d.spectra[0];
    EXPECT_EQ(first.y, (std::vector<double>{187, 183.5, -2}));
    // The doubles are compared exactly, so each angle has to be computed as start plus index times
    // width; adding the width step by step could differ in the last bits.
    EXPECT_EQ(first.x, (std::vector<double>{10, 10 + 0.02, 10 + 2 * 0.02}));
    std::vector<std::string> fields;
    // Collected in the order of iteration, so the test fixes the order of the fields as well as
    // their text.
    for (const FieldView& f : first.meta)
        fields.push_back(std::string(f.key) + "=" + std::string(f.text));
    EXPECT_EQ(fields, (std::vector<std::string>{"steps=3", "start angle=10", "step width=0.02",
                                                "range header length=304",
                                                "supplementary header length=40", "data at=1056"}));
    EXPECT_EQ(d.spectra[1].x, (std::vector<double>{20, 20.5}));
    EXPECT_EQ(d.spectra[1].meta.number("data at"), 712 + 304 + 40 + 12 + 304);

    // version 2 keeps its Singles; a file of no known layout and a bad range are RawFailures
    const Decoded v2 = decodeRaw(Source::memory(layoutCases().back().file, "v.raw"));
    EXPECT_EQ(v2.fileMeta.text("layout"), kRawVersion2Layout);
    // The Single nearest to 0.02 is a slightly different double than 0.02 itself. The cast on the
    // expected side keeps that difference, so a value rounded to decimals on the way would fail.
    EXPECT_EQ(v2.spectra.at(0).meta.number("step width"), static_cast<double>(0.02f));
    try {
        decodeRaw(Source::memory(rawFile("RIGAKU1", "", 200), "x.raw"));
        ADD_FAILURE() << "no failure";
    } catch (const RawFailure& f) {
        // An empty layout marks a file that was not recognised; once the layout is known, the
        // failure names it, as the next check shows.
        EXPECT_EQ(f.layout, "");
    }
    try {
        decodeRaw(Source::memory(raw101(0), "x.raw"));
        ADD_FAILURE() << "no failure";
    } catch (const RawFailure& f) {
        EXPECT_EQ(f.number(), err::Subscript);
        EXPECT_EQ(f.layout, "RAW1.01");
        EXPECT_EQ(f.lastRead, 972);
    }
}

// RAW4.00 of DIFFRAC.SUITE: file-level records from 61 up to a type of 0, then each range a
// 160-byte header, its own records and its Singles. `rangeType`: the Long that starts each
// range header, which ends the file-level records as a type (0 or 160).
std::string raw4(const std::string& tag, const std::vector<std::vector<float>>& ranges,
                 std::uint32_t rangeType = 0) {
    std::string b = "RAW4.00" + std::string(54, '\0');
    auto put32 = [&b](std::uint32_t v) { test::putI32(b, static_cast<std::int32_t>(v)); };
    // Type 10 and length 90 make a record from 61 to 151, which is why the string is then extended
    // to 151 and the first range starts there.
    put32(10), put32(90); // a record that holds the tag at 142
    b.resize(151, '\0');
    b.replace(142, tag.size(), tag);
    double start = 10;
    for (const std::vector<float>& y : ranges) {
        const std::size_t at = b.size();
        // The 8 bytes after the 160-byte header stand for the range's own records, and their
        // length is stored at 140 below. Both have to change together, or the Singles would be
        // looked for in the wrong place.
        b.resize(at + 160 + 8, '\0');
        putAt<std::uint32_t>(b, at, rangeType);
        b.replace(at + 32, 14, "Locked Coupled");
        putAt<double>(b, at + 72, start);
        putAt<double>(b, at + 80, 0.02);
        putAt<std::int32_t>(b, at + 88, static_cast<std::int32_t>(y.size()));
        putAt<std::int32_t>(b, at + 140, 8);
        for (float v : y) test::putF32(b, v);
        // Each range starts 10 further on, so that two ranges can be told apart by their angles:
        // 10 and 20.
        start += 10;
    }
    return b;
}

TEST(BrukerRaw, Raw400OfDiffracSuite) {
    struct Case {
        const char* what;
        std::string file;
        std::map<std::string, std::string> expected;
    };
    // One range gives the plain name, while several are numbered from 1. The tag V2.8. is rejected
    // with RAW4.00 in the earlier test, where the bytes from 61 on hold no ranges; here the
    // records are found and the tag does not matter.
    const Case cases[] = {
        {"one range", raw4("i\n\0\0\0", {{187, 183.5f, -2}}), {{"scan.odf", kThreeSteps}}},
        {"two ranges, tagged as a layout that cannot read them",
         raw4("V2.8.", {{187, 183.5f, -2}, {1, 2}}),
         {{"scan_1.odf", kThreeSteps}, {"scan_2.odf", lines({{" 20", " 1"}, {" 20.02", " 2"}})}}},
        {"file records ended by a range header of type 160",
         raw4("i\n\0\0\0", {{187, 183.5f, -2}}, 160),
         {{"scan.odf", kThreeSteps}}},
        {"two ranges of type 160",
         raw4("V2.8.", {{187, 183.5f, -2}, {1, 2}}, 160),
         {{"scan_1.odf", kThreeSteps}, {"scan_2.odf", lines({{" 20", " 1"}, {" 20.02", " 2"}})}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bench b;
        const std::string path = b.file("scan.raw");
        test::writeBytes(path, c.file);
        std::string name = path;
        renderFile(renderRaw, decodeRaw, name, b.s);
        EXPECT_EQ(outputs(b, "scan.raw"), c.expected);
        EXPECT_TRUE(b.host.messages.empty());
        EXPECT_EQ(b.s.nCanais, 3);
    }
    // Refers to the second case by its index, the one with two ranges; keep its place when adding
    // cases.
    const Decoded d = decodeRaw(Source::memory(cases[1].file, "m.raw"));
    EXPECT_EQ(d.fileMeta.text("layout"), kRawVersion4Layout);
    ASSERT_EQ(d.spectra.size(), 2u);
    EXPECT_EQ(d.spectra[1].name, "Locked Coupled");
    EXPECT_EQ(d.spectra[1].x, (std::vector<double>{20, 20.02}));
    // The first range takes 168 bytes of header and records plus 12 of data, and the second has
    // its own 168 before its data: 151 + 168 + 12 + 168 = 499.
    EXPECT_EQ(d.spectra[1].meta.number("data at"), 151 + 2 * 168 + 12);

    // a range cut short: the layout does not hold, and the older one's failure is reported
    Bench b;
    std::string cut = raw4("i\n\0\0\0", {{187, 183.5f, -2}});
    // One missing byte is enough for the last Single to be incomplete.
    cut.pop_back();
    const std::string path = b.file("cut.raw");
    test::writeBytes(path, cut);
    std::string name = path;
    renderFile(renderRaw, decodeRaw, name, b.s);
    ASSERT_EQ(b.host.messages.size(), 2u); // the older layout's notice, then its failure
    EXPECT_NE(b.host.messages[1].text.find("Error 9 > Subscript out of range"), std::string::npos);
    EXPECT_TRUE(outputs(b, "cut.raw").count("TrelvoErr.log"));
}

TEST(BrukerRaw, DriverKeepsSpeOffAndPlotsTheRange) {
    Bench b;
    std::string raw = raw101(3);
    putSingles(raw, 1056, {187, 183.5f, -2});
    const std::string path = b.file("scan.raw");
    test::writeBytes(path, raw);
    b.add({path});
    b.s.SPE = true;
    b.s.DsGr = true;
    RunBatch(b.s);
    // The batch must hand back the user's SPE setting unchanged although it writes no .spe file
    // for this one.
    EXPECT_TRUE(b.s.SPE);
    EXPECT_EQ(test::readBytes(b.file("scan.odf")), kThreeSteps);
    EXPECT_FALSE(std::filesystem::exists(b.file("scan.spe")));
    ASSERT_EQ(b.host.plots.size(), 1u);
    EXPECT_EQ(b.host.plots[0].labels.size(), 3u);
    EXPECT_EQ(b.s.statusText, "Finished 1 files");
}

// Files of several ranges and rejected files leave no file under the two-column path: the
// batch goes on to the next file without a plot for them.
TEST(BrukerRaw, DriverGoesOnWithoutPlotWhereNoSingleFileIsWritten) {
    Bench b;
    std::string raw = raw101(3);
    putSingles(raw, 1056, {187, 183.5f, -2});
    test::writeBytes(b.file("a.raw"), rawFile("RAW4.00", "V2.8.", 2000));
    // Relies on the order in layoutCases(), where index 1 holds two complete ranges. They are
    // written as b_1.odf and b_2.odf, so nothing exists under b.odf to plot.
    test::writeBytes(b.file("b.raw"), layoutCases()[1].file); // two HRXRD ranges
    test::writeBytes(b.file("c.raw"), raw);
    b.add({b.file("a.raw"), b.file("b.raw"), b.file("c.raw")});
    b.s.DsGr = true;
    RunBatch(b.s);
    ASSERT_EQ(b.host.messages.size(), 1u); // the rejection of a.raw
    EXPECT_EQ(b.host.messages[0].icon, Icon::Critical);
    EXPECT_TRUE(std::filesystem::exists(b.file("b_2.odf")));
    ASSERT_EQ(b.host.plots.size(), 1u);
    EXPECT_EQ(b.host.plots[0].title, b.file("c.raw"));
    // The count covers the whole batch, including the rejected file and the one without a plot.
    EXPECT_EQ(b.s.statusText, "Finished 3 files");
}

} // namespace
} // namespace trelvo
