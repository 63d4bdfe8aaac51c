/*
 * Tests of the CSV conversion at two levels: decodeCsv alone on bytes in memory, and renderFile,
 * which decodes a file on disk and writes column files named after it into the same folder. The
 * heading line sets the layout: n headings make records of n - 1 fields, counted off regardless of
 * line ends, and the first field of a record gets no file. The user is told the number of headings
 * before a column file is created. Failures arrive as Failure exceptions, whose numbers the tests
 * compare.
 */
#include "model/source.h"
#include "outputs/mca/mca.h"
#include "readers/mca/mca.h"

#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

namespace trelvo::test {
namespace {

namespace fs = std::filesystem;

// The fixed name matters: outputs() leaves out exactly "run7.csv", and the expected column files
// are called run7-1.dat, run7-2.dat and so on.
std::string table(Bench& b, const std::string& content) {
    const std::string path = b.file("run7.csv");
    writeBytes(path, content);
    return path;
}

// The files of the bench folder other than the input.
std::vector<std::string> outputs(Bench& b) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(b.dir.path()))
        if (e.path().filename() != "run7.csv") names.push_back(e.path().filename().string());
    // A directory iterator gives names in no particular order, so they are sorted before being
    // compared with a list. The order is that of text: "run7-10.dat" comes before "run7-2.dat".
    std::sort(names.begin(), names.end());
    return names;
}

TEST(CsvReader, OneFilePerColumnAfterTheFirst) {
    Bench b;
    // Five headings make records of four fields, hence three files. The comma in "x,y" is quoted
    // and so does not split the field.
    std::string path =
        table(b, "h1,h2,h3,h4,h5\r\n1,2.5,abc,-3\r\n4,\"x,y\",5,6E20\r\n7,1e999,8,9\r\n");
    renderFile(renderCsv, decodeCsv, path, b.s);
    EXPECT_EQ(path, b.file("run7.csv"));
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(b.host.messages[0].text, "Found 5 arguments");
    EXPECT_EQ(b.host.messages[0].icon, Icon::None);
    EXPECT_EQ(b.host.messages[0].buttons, Buttons::OK);
    EXPECT_EQ(outputs(b), (std::vector<std::string>{"run7-1.dat", "run7-2.dat", "run7-3.dat"}));
    // Numbers are written with a blank after them and, unless negative, one before; texts are
    // written bare. 1e999 does not fit a double, so it comes out as the text it was, while 6E20 in
    // the third file is reformatted as 6E+20.
    EXPECT_EQ(readBytes(b.file("run7-1.dat")), " 2.5 \r\nx,y\r\n1e999\r\n");
    EXPECT_EQ(readBytes(b.file("run7-2.dat")), "abc\r\n 5 \r\n 8 \r\n");
    EXPECT_EQ(readBytes(b.file("run7-3.dat")), "-3 \r\n 6E+20 \r\n 9 \r\n");
}

TEST(CsvReader, RecordsRunAcrossLineEnds) {
    Bench b;
    // With a decimal comma set, the comma must still separate fields and numbers such as 5.5 must
    // still be one field.
    b.s.regional.decimalSeparator = ',';
    std::string path = table(b, "a,b,c\r\n1,2,3\r\n4,5.5,6\r\n");
    renderFile(renderCsv, decodeCsv, path, b.s);
    // records of two fields: (1,2) (3,4) (5.5,6)
    EXPECT_EQ(outputs(b), std::vector<std::string>{"run7-1.dat"});
    EXPECT_EQ(readBytes(b.file("run7-1.dat")), " 2 \r\n 4 \r\n 6 \r\n");
}

TEST(CsvReader, HeadingsOfOneAndTwoFieldsWriteNoFile) {
    // One heading gives records of no fields and two give records of one, which is the field that
    // gets no file. The message appears all the same, even for "abc" with no line end or data.
    for (const std::string content : {"a,b\r\n1\r\n2\r\n", "abc\r\n1\r\n2\r\n", "abc"}) {
        Bench b;
        std::string path = table(b, content);
        renderFile(renderCsv, decodeCsv, path, b.s);
        ASSERT_EQ(b.host.messages.size(), 1u);
        EXPECT_EQ(b.host.messages[0].text,
                  content[1] == ',' ? "Found 2 arguments" : "Found 1 arguments");
        EXPECT_TRUE(outputs(b).empty());
    }
}

TEST(CsvReader, FieldsAsATableProgramReadsThem) {
    Bench b;
    // blanks around fields dropped, a comma before the line end leaves an empty field, blank
    // lines hold no field, "" in quotes is one quote, a quoted number stays text, LF ends lines
    std::string path =
        table(b, "h,a,b,c\n 1 , 2 ,\n\n   \n3,\"say \"\"hi\"\"\" ,\"7\"\r\n  \r\n\r\n");
    renderFile(renderCsv, decodeCsv, path, b.s);
    EXPECT_EQ(readBytes(b.file("run7-1.dat")), " 2 \r\nsay \"hi\"\r\n");
    // The first record is 1, 2 and an empty field, the second 3, say "hi" and 7. The 7 has no
    // blanks around it because its quotes made it a text.
    EXPECT_EQ(readBytes(b.file("run7-2.dat")), "\r\n7\r\n");
}

TEST(CsvReader, QuotedFieldHoldsLineEnds) {
    Bench b;
    std::string path = table(b, "h,a,b,c\r\n1,\"two\r\nlines\",3\r\n");
    renderFile(renderCsv, decodeCsv, path, b.s);
    EXPECT_EQ(readBytes(b.file("run7-1.dat")), "two\r\nlines\r\n");
}

TEST(CsvReader, FieldsEndingInsideARecord) {
    Bench b;
    // Four headings make records of three fields, so the five fields fill one record and leave 4
    // and 5 without a third.
    std::string path = table(b, "a,b,c,d\r\n1,2,3\r\n4,5\r\n");
    try {
        renderFile(renderCsv, decodeCsv, path, b.s);
        // FAIL records the failure and returns from the test; it throws nothing, so the handler
        // below cannot hide it.
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::PastEnd);
    }
    // the user has been told the count; no column file is left behind
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(b.host.messages[0].text, "Found 4 arguments");
    EXPECT_TRUE(outputs(b).empty());
}

// Unlike the rendering, the decoder keeps the first field of the record as a spectrum and does not
// fail on an incomplete last record: it reports the number of fields left over.
TEST(CsvDecoder, OneSpectrumPerFieldOfTheRecordWithItsTexts) {
    const Decoded d = decodeCsv(
        Source::memory("h1,h2,h3,h4\r\n1,2.5,abc\r\n4,\"7\",-3\r\n9,1e999,\r\n8,1\r\n", "t.csv"));
    EXPECT_EQ(d.fileMeta.text("heading"), "h1,h2,h3,h4");
    EXPECT_EQ(d.fileMeta.number("columns"), 4);
    EXPECT_EQ(d.fileMeta.number("fields left over"), 2); // "8,1" ends inside a record
    ASSERT_EQ(d.spectra.size(), 3u);
    // Three complete records give three values per spectrum; the 8 of the cut record is not among
    // them.
    EXPECT_EQ(d.spectra[0].y, (std::vector<double>{1, 4, 9}));
    EXPECT_TRUE(d.spectra[0].meta.empty());
    const Spectrum& second = d.spectra[1];
    ASSERT_EQ(second.y.size(), 3u);
    EXPECT_EQ(second.y[0], 2.5);
    EXPECT_TRUE(std::isnan(second.y[1])); // a quoted number is a text
    EXPECT_TRUE(std::isnan(second.y[2])); // beyond a double
    ASSERT_EQ(second.meta.size(), 2u);
    // The key is the number of the record, counted from one: the text "7" stands in the second
    // record, where y[1] is NaN. Each text thus stays tied to its gap in y.
    EXPECT_EQ(second.meta[0].key, "2");
    EXPECT_EQ(second.meta[0].text, "7");
    EXPECT_EQ(second.meta[1].text, "1e999");
    EXPECT_EQ(d.spectra[2].meta[0].text, "abc");
    EXPECT_EQ(d.spectra[2].meta[1].text, ""); // the empty field before a line end
    EXPECT_EQ(d.spectra[2].y[1], -3);
}

TEST(CsvReader, EmptyInputHasNoHeading) {
    Bench b;
    std::string path = table(b, "");
    try {
        renderFile(renderCsv, decodeCsv, path, b.s);
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::PastEnd);
    }
    // The failure comes before the message, since without a heading there is no count to tell.
    EXPECT_TRUE(b.host.messages.empty());
}

TEST(CsvReader, ColumnFileThatCannotBeCreated) {
    Bench b;
    std::string path = table(b, "a,b,c\r\n1,2\r\n");
    // A folder that already has the column file's name makes creating that file fail.
    fs::create_directory(b.file("run7-1.dat"));
    try {
        renderFile(renderCsv, decodeCsv, path, b.s);
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::PathAccess);
    }
}

// The message is shown before any column file exists.
class FileWatchingHost : public RecordingHost {
  public:
    std::string watched;
    // Starts as true so that the test also fails if no message is ever shown.
    bool existedAtMessage = true;
    Answer messageBox(const std::string& text, Icon icon, Buttons buttons,
                      const std::string& title) override {
        existedAtMessage = fs::exists(watched);
        return RecordingHost::messageBox(text, icon, buttons, title);
    }
};

TEST(CsvReader, MessageComesBeforeTheFiles) {
    TempDir dir;
    FileWatchingHost host;
    SteppingClock clock;
    Session s(host, clock);
    std::string path = dir.file("x.csv");
    writeBytes(path, "a,b,c\r\n1,2\r\n");
    // Must be set before the conversion, because the host looks for this file at the moment of the
    // message.
    host.watched = dir.file("x-1.dat");
    renderFile(renderCsv, decodeCsv, path, s);
    EXPECT_FALSE(host.existedAtMessage);
    EXPECT_EQ(readBytes(dir.file("x-1.dat")), " 2 \r\n");
}

TEST(CsvReader, ManyColumnsAndRandomInput) {
    Bench b;
    // 2999 commas separate 3000 empty headings, so a record has 2999 fields and 2998 of them get
    // files. The row holds 0 to 2998, which puts the value 2998 into file 2998.
    std::string heading(2999, ',');
    std::string row;
    for (int k = 0; k < 2999; ++k) row += (k ? "," : "") + std::to_string(k);
    std::string path = table(b, heading + "\r\n" + row + "\r\n" + row + "\r\n");
    renderFile(renderCsv, decodeCsv, path, b.s);
    EXPECT_EQ(b.host.messages[0].text, "Found 3000 arguments");
    EXPECT_EQ(outputs(b).size(), 2998u);
    EXPECT_EQ(readBytes(b.file("run7-2998.dat")), " 2998 \r\n 2998 \r\n");

    Bench wide;
    // 70000 commas are 70001 headings, above the limit of 65538. This is a rejection with a second
    // message, not a Failure, and no file is written.
    std::string widePath = table(wide, std::string(70000, ',') + "\r\n1\r\n");
    renderFile(renderCsv, decodeCsv, widePath, wide.s);
    ASSERT_EQ(wide.host.messages.size(), 2u);
    EXPECT_EQ(wide.host.messages[1].text, "Too many columns: at most 65538 can be split");
    EXPECT_EQ(wide.s.rejections, 1);
    EXPECT_TRUE(outputs(wide).empty());

    // The fixed seed makes the 100 inputs the same in each run. An input may convert or fail with
    // PastEnd; another failure number is an error.
    std::mt19937 rng(11);
    for (int round = 0; round < 100; ++round) {
        Bench r;
        std::string bytes = "a,b,\"c\",d\r\n";
        // The literal has seven characters, so index 7 picks its terminating zero and the input
        // also contains zero bytes.
        for (int k = 0; k < 200; ++k) bytes += "\",\r\n 1x"[rng() % 8];
        std::string p = table(r, bytes);
        try {
            renderFile(renderCsv, decodeCsv, p, r.s);
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::PastEnd);
        }
    }
}

} // namespace
} // namespace trelvo::test
